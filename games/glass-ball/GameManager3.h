#pragma once
#include <vector>

#include "platform/Engine.h"
#include "platform/audio/Audio.h"

namespace glass_ball {

// The level's glasses and its sounds; every effect plays on the one source.
class GameManager3 : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::GameObject>> glasses;  // a broken glass leaves the list
    platform::ClipPtr glassbreak, ballBounce, winsound;
    platform::Ref<platform::AudioSource> audioManager;

    // Sets the clip of `audioManager` and plays it, cutting off whatever it was playing.
    void PlayOn(const platform::ClipPtr& clip);
};

}  // namespace glass_ball
