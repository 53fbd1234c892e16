/*
 * Spins the coin and switches it off at a trigger: the "Player" collider first earns a sound, one
 * coin and a burst, while "Respawn" earns nothing. Switching off is also what lets GameManager1's
 * pool hand the coin out again.
 */
#include "games/path-runner/CoinController.h"

#include "games/path-runner/CoinManager.h"
#include "games/path-runner/GameManager1.h"
#include "games/path-runner/SoundManager.h"
#include "platform/physics3d/Collider.h"

namespace path_runner {

using namespace platform;

void CoinController::Update() { transform()->Rotate(Vector3(0, 200 * Time::deltaTime(), 0)); }

void CoinController::OnTriggerEnter(Collider* other) {
    // A coin already taken is inactive, so a second trigger arriving in the same step cannot pay
    // again.
    if (!other || !gameObject()->activeInHierarchy()) return;
    if (other->CompareTag("Player")) {
        if (auto* sound = VarnelGames::SoundManager::Instance.get()) sound->PlaySound(sound->coin, true, 1);
        if (auto* coins = VarnelGames::CoinManager::Instance.get()) coins->AddCoins(1);
        if (auto* gm = GameManager1::Instance.get()) gm->PlayCoinExplode(transform()->position());
        gameObject()->SetActive(false);
    } else if (other->CompareTag("Respawn")) {
        gameObject()->SetActive(false);
    }
}

}  // namespace path_runner
