/*
 * Settles the stored best score first and fills the labels from the store afterwards, so a new
 * best is already in place when it is shown.
 */
#include "games/jump-splash/gameOver.h"

#include <string>

#include "platform/render/Camera.h"
#include "platform/store/Store.h"
#include "shell/Service.h"

namespace jump_splash {

using namespace platform;

void gameOver::gameOverVoid() {
    // A missing key reads as 0, and a tie writes nothing: best 7 with score 3 stays 7, best 2
    // becomes 3.
    if (Store::GetInt("highScore", 0) < Store::GetInt("score", 0)) {
        Store::SetInt("highScore", Store::GetInt("score", 0));
        Store::Save();
    }
    if (score) score->text = std::to_string(Store::GetInt("score", 0));
    if (Hscore) Hscore->text = std::to_string(Store::GetInt("highScore", 0));
    Camera* cam = Camera::main();
    if (auto* service = cam ? cam->GetComponent<shell::Service>() : nullptr) service->CallShowAds();
}

void gameOver::DeclareMethods(Methods& m) { m.Add("gameOverVoid", &gameOver::gameOverVoid); }

}  // namespace jump_splash
