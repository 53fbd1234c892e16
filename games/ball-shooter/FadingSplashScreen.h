#pragma once
#include <memory>

#include "platform/Engine.h"

namespace platform {
class SpriteRenderer;
}

namespace ball_shooter {

// Cross-fades two backgrounds, fades a logo in, and opens the scene at build index 1 once loaded.
class FadingSplashScreen : public platform::Behaviour {
public:
    platform::Color color1 = platform::Color::white(), color2 = platform::Color::white();
    platform::Ref<platform::SpriteRenderer> screen1, screen2, logo;
    std::shared_ptr<platform::AsyncOperation> async;
    float fadeTime = 2;
    float minWaitTimeBeforeChangeScene = 5;
    platform::Color logoColor = platform::Color::white();

    void Start() override;

private:
    platform::Routine LoadLevelAsync();
    platform::Routine FadingScreenEffect();
    platform::Routine SymbolFadeFromAlpha();
    platform::Routine StartGame();
};

}  // namespace ball_shooter
