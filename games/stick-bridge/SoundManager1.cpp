/*
 * Plays and stops the stick sounds behind one switch, read from the store in Awake. The play
 * methods go through PlayIf and the stop methods through StopIt, and both skip a source that isn't
 * set. DeclareMethods makes them callable by name.
 */
#include "games/stick-bridge/SoundManager1.h"

#include "platform/store/Store.h"

namespace stick_bridge {

using platform::AudioSource;
using platform::Ref;

namespace {
void PlayIf(const Ref<AudioSource>& s, bool on) {
    if (on && s) s->Play();
}
// Does not look at isSound, so a sound started while the switch was on can still be stopped after
// it goes off.
void StopIt(const Ref<AudioSource>& s) {
    if (s) s->Stop();
}
}  // namespace

void SoundManager1::Awake() {
    Instance = this;
    // A missing key counts as on; a stored value other than 1 is off. Later changes to the key are
    // not picked up here.
    isSound = platform::Store::GetInt("IsSound", 1) == 1;
}

void SoundManager1::PlayInGamePlaySound() { PlayIf(inGamePlaySound, isSound); }
void SoundManager1::PlayMenuMusic() { PlayIf(menuMusic, isSound); }
void SoundManager1::PlayCollectionSound() { PlayIf(collectableSound, isSound); }
void SoundManager1::PlayLineIncreaseSound() { PlayIf(lineIncreaseSound, isSound); }
void SoundManager1::PlayPlayerFallDown() { PlayIf(playerfall, isSound); }
void SoundManager1::PlayMidPointSound() { PlayIf(midPointSound, isSound); }
void SoundManager1::StopInGamePlaySound() { StopIt(inGamePlaySound); }
void SoundManager1::StopMenuMusic() { StopIt(menuMusic); }
void SoundManager1::StopLineIncreaseSound() { StopIt(lineIncreaseSound); }

void SoundManager1::DeclareMethods(platform::Methods& m) {
    m.Add("PlayInGamePlaySound", &SoundManager1::PlayInGamePlaySound);
    m.Add("PlayMenuMusic", &SoundManager1::PlayMenuMusic);
    m.Add("PlayCollectionSound", &SoundManager1::PlayCollectionSound);
    m.Add("PlayLineIncreaseSound", &SoundManager1::PlayLineIncreaseSound);
    m.Add("PlayPlayerFallDown", &SoundManager1::PlayPlayerFallDown);
    m.Add("PlayMidPointSound", &SoundManager1::PlayMidPointSound);
    m.Add("StopInGamePlaySound", &SoundManager1::StopInGamePlaySound);
    m.Add("StopMenuMusic", &SoundManager1::StopMenuMusic);
    m.Add("StopLineIncreaseSound", &SoundManager1::StopLineIncreaseSound);
}

}  // namespace stick_bridge
