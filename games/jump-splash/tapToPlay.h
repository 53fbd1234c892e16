#pragma once
#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Text.h"

namespace jump_splash {

// The start screen: prepares the screens, picks the camera side once, and launches the ball on the
// first press that is not on a button.
class tapToPlay : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> gameMenu, mainMenu, gameOverMenu;
    platform::Ref<platform::GameObject> gameObje;  // the ball
    bool randomState = true;
    int random = 0;
    platform::ClipPtr sound;
    platform::Ref<platform::GameObject> backgame;
    platform::Ref<platform::Text> gameName;

    void Start() override;
    void Update() override;

private:
    void PickCameraSide();
    void Launch();
};

}  // namespace jump_splash
