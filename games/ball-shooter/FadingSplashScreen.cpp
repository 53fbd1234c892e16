/*
 * Runs the splash as four routines started together: the scene load, the background cross-fade,
 * the logo fade and a minimum wait. The load is held back by allowSceneActivation until
 * StartGame() has waited, so the next scene can't open early.
 */
#include "games/ball-shooter/FadingSplashScreen.h"

#include "platform/render/SpriteRenderer.h"

namespace ball_shooter {

using namespace platform;

void FadingSplashScreen::Start() {
    if (screen1) color1 = screen1->color;
    if (screen2) color2 = screen2->color;
    StartRoutine(LoadLevelAsync());
    // Each background starts with the other's colour and fades back to its own.
    if (screen1) screen1->color = color2;
    if (screen2) screen2->color = color1;
    if (logo) {
        logoColor = logo->color;
        logoColor.a = 0;
        logo->color = logoColor;
    }
    StartRoutine(FadingScreenEffect());
    StartRoutine(SymbolFadeFromAlpha());
    StartRoutine(StartGame());
}

Routine FadingSplashScreen::LoadLevelAsync() {
    Log::Warn("an asynchronous scene load has started");
    async = SceneManager::LoadSceneAsync(1);
    if (!async) co_return;
    async->allowSceneActivation = false;
    // This copy keeps the operation alive for the wait, even if the member is changed.
    std::shared_ptr<AsyncOperation> op = async;
    auto done = [op] { return op->isDone; };
    co_await WaitUntil{done};
}

Routine FadingSplashScreen::FadingScreenEffect() {
    float t = 0;
    while (true) {
        // With fadeTime 2, a frame of 0.02 s adds 0.01, so the fade takes about 100 frames.
        t += Time::deltaTime() / fadeTime;
        if (screen1) screen1->color = Color::Lerp(color2, color1, t);
        if (screen2) screen2->color = Color::Lerp(color1, color2, t);
        co_await WaitForEndOfFrame{};
        if (t >= 1) break;
    }
    co_await NextFrame{};
}

Routine FadingSplashScreen::SymbolFadeFromAlpha() {
    float t = 0;
    while (t < 1) {
        t += Time::deltaTime() / fadeTime;
        logoColor.a = Mathf::Clamp01(t);
        if (logo) logo->color = logoColor;
        co_await WaitForEndOfFrame{};
    }
}

Routine FadingSplashScreen::StartGame() {
    co_await WaitForSeconds{minWaitTimeBeforeChangeScene};
    // If no load was started, async is null and the splash stays.
    if (async) async->allowSceneActivation = true;
}

}  // namespace ball_shooter
