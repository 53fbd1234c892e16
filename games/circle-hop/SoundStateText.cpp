/*
 * Polls the sound state each frame, from AudioManager if present and otherwise from the stored
 * flag, which defaults to off, and rewrites the caption only on a change.
 */
#include "games/circle-hop/SoundStateText.h"

#include "games/circle-hop/AudioManager.h"
#include "platform/ui/Text.h"
#include "shell/StoreHelper.h"

namespace circle_hop::Pellory {

void SoundStateText::Update() {
    auto* text = GetComponent<platform::Text>();
    if (!text) return;
    AudioManager* audio = AudioManager::instance.get();
    const bool on = audio ? audio->SoundOn() : shell::StoreHelper::GetBool("IsSoundOn", false);
    const std::string& want = on ? onText : offText;
    if (text->text != want) text->text = want;
}

}  // namespace circle_hop::Pellory
