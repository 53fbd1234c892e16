/*
 * Plays a sound effect through the shared source; a missing clip leaves the current sound running.
 */
#include "games/glass-ball/GameManager3.h"

namespace glass_ball {

using namespace platform;

void GameManager3::PlayOn(const ClipPtr& clip) {
    AudioSource* src = audioManager.get();
    if (!src || !clip) return;
    src->setClip(clip);
    src->Play();
}

}  // namespace glass_ball
