/*
 * Sets up one run when the scene loads: Awake publishes the shared instance, zeroes the score and
 * reads the stored acorns, and Start records the camera's x lead over the player for later
 * following.
 */
#include "games/circle-hop/GameManager.h"

#include <cmath>

#include "games/circle-hop/CharactersCtrl.h"
#include "platform/store/Store.h"
#include "shell/StoreHelper.h"

namespace circle_hop::Pellory {

using namespace platform;

void GameManager::Awake() {
    if (!instance) instance = this;
    Score = 0;
    ClassKeeper = gameObject();
    CharacterCtrlSc = GetComponent<CharactersCtrl>();
    AcornQty = Store::GetInt(strAcorn, 0);
    // A stored count of 0 means a first run; only then is sound switched on here.
    if (Store::GetInt(strSessionCount, 0) == 0) {
        Store::SetInt(strSessionCount, 1);
        shell::StoreHelper::SetBool(strIsSoundOn, true);
    }
}

void GameManager::Start() {
    Application::setTargetFrameRate(60);
    IsGameOver = false;
    if (mainCamera && Player) Delta = mainCamera->transform()->position().x - Player->transform()->position().x;
}

bool GameManager::SameColor32(const Color& a, const Color& b) {
    // Rounding to bytes lets near-equal floats match: 0.5 and 0.501 both become 128.
    auto byte = [](float v) { return static_cast<int>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return byte(a.r) == byte(b.r) && byte(a.g) == byte(b.g) && byte(a.b) == byte(b.b) && byte(a.a) == byte(b.a);
}

}  // namespace circle_hop::Pellory
