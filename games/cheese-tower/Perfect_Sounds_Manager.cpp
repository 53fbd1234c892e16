#include "games/cheese-tower/Perfect_Sounds_Manager.h"

#include "games/cheese-tower/Player_Controller.h"

namespace cheese_tower {

using namespace platform;

void Perfect_Sounds_Manager::Update() {
    if (playPerfectSoundTrigger) {
        PlayPerfectSound(Player_Controller::cheeseCombo);
        playPerfectSoundTrigger = false;
    }
}

int Perfect_Sounds_Manager::SoundFor(int combo, int count) {
    if (count <= 0 || combo <= 0) return -1;
    // Combo c plays sound c - 1 up to the second last; from n - 1 on the last one. Sound n - 2 is skipped.
    return combo < count - 1 ? combo - 1 : count - 1;
}

void Perfect_Sounds_Manager::PlayPerfectSound(int soundIndex) {
    const int n = static_cast<int>(perfectSounds.size());
    const int i = SoundFor(soundIndex, n);
    if (i < 0) {
        // An empty list is a content error; combo 0 (a landing before the request was served) has no sound.
        if (n == 0) Log::Warn("Perfect_Sounds_Manager: no combo sounds");
        else Log::Info("Perfect_Sounds_Manager: no sound for combo ", soundIndex);
        return;
    }
    if (auto& s = perfectSounds[static_cast<size_t>(i)]) s->Play();
}

void Perfect_Sounds_Manager::DeclareMethods(Methods& m) {
    m.Add("PlayPerfectSound", &Perfect_Sounds_Manager::PlayPerfectSound);
}

}  // namespace cheese_tower
