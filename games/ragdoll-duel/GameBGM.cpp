/*
 * Keeps one music object alive across scene loads and sets its volume by the active scene's name,
 * so Music has to be called again after each load to take effect.
 */
#include "games/ragdoll-duel/GameBGM.h"

#include "platform/audio/Audio.h"

namespace ragdoll_duel {

using namespace platform;

void GameBGM::Awake() { KeepFirstAcrossLoads(instance, this); }

void GameBGM::DeclareMethods(Methods& m) { m.Add("Music", &GameBGM::Music); }

void GameBGM::Music() {
    auto* source = GetComponent<AudioSource>();
    if (!source) return;
    const std::string scene = SceneManager::GetActiveScene().name;
    bool menu = scene == "PombleMainMenu" || scene == "1PlayerModeMenu" || scene == "2PlayerModeMenu";
    source->setVolume(menu ? 1.0f : 0.0f);
}

}  // namespace ragdoll_duel
