/*
 * Plays one-shot clips by index; the static Play lets other code do so without holding a
 * reference, and does nothing before an instance has woken.
 */
#include "games/toss-climb/PombleGameMusic.h"

#include "platform/audio/Audio.h"

namespace toss_climb {

using namespace platform;

void PombleGameMusic::Awake() {
    _instance = this;
    audioMusic = GetComponent<AudioSource>();
}

void PombleGameMusic::DeclareMethods(Methods& m) { m.Add("Music", &PombleGameMusic::Music); }

void PombleGameMusic::Music(int i) {
    // An index outside the clip list is ignored, so a short list only leaves sounds out.
    if (!audioMusic || i < 0 || i >= static_cast<int>(GameMusic.size())) return;
    if (ClipPtr clip = AudioClips::Get(GameMusic[i])) audioMusic->PlayOneShot(clip);
}

void PombleGameMusic::Play(int i) {
    if (_instance) _instance->Music(i);
}

}  // namespace toss_climb
