/*
 * Polls the stored "lamp" each frame, a missing value counting as 0, and writes the text only when
 * it differs.
 */
#include "games/jump-splash/LampLabel.h"

#include "platform/store/Store.h"
#include "platform/ui/UI.h"

namespace jump_splash {

using namespace platform;

void LampLabel::Update() {
    auto* text = GetComponent<Text>();
    if (!text) return;
    const char* want = Store::GetInt("lamp", 0) != 0 ? "日" : "夜";
    if (text->text != want) text->text = want;
}

}  // namespace jump_splash
