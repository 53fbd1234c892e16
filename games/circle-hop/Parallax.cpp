/*
 * Moves the cloud and mountain layers left each frame and, in two slow routines, puts pieces left
 * behind back in front. Awake measures the piece widths that the routines started in Start use as
 * their spacing.
 */
#include "games/circle-hop/Parallax.h"

#include <cmath>

#include "games/circle-hop/GameManager.h"
#include "games/circle-hop/Looper.h"
#include "platform/physics2d/BoxCollider2D.h"

namespace circle_hop::Pellory {

using namespace platform;

namespace {
// The first piece stands for its whole layer: a box 10 wide at scale 2 gives 20. Without a piece
// or box it gives 0.
float Width(const Parallax::List& list) {
    if (list.empty() || !list[0]) return 0;
    auto* box = list[0]->gameObject()->GetComponent<BoxCollider2D>();
    return box ? box->size().x * list[0]->localScale().x : 0;
}
}  // namespace

void Parallax::Awake() {
    mountainWidth = Width(mountains);
    cloudBlockWidth = Width(clouds);
}

void Parallax::Start() {
    gameManager = GameManager::instance.get();
    rigidPlayer = gameManager && gameManager->Player ? gameManager->Player->GetComponent<Rigidbody2D>() : nullptr;
    looper = GetComponent<Looper>();
    StartRoutine(Check(8, ParallaxedObj::Cloud));
    StartRoutine(Check(13, ParallaxedObj::Mountain));
}

void Parallax::Update() {
    const float dt = Time::deltaTime();
    for (auto& c : clouds)
        if (c) c->Translate(Vector3(-speedClouds * dt, 0, 0));
    // Mountains drift only while the body moves right; clouds always do.
    if (rigidPlayer && rigidPlayer->velocity().x > 0)
        for (auto& m : mountains)
            if (m) m->Translate(Vector3(-speedMountains * dt, 0, 0));
}

Routine Parallax::Check(float waitTime, ParallaxedObj pObj) {
    // A loop does what restarting the routine after each wait would.
    for (;;) {
        // Mountains stop being recycled when the run ends, clouds go on.
        if (pObj == ParallaxedObj::Mountain) {
            if (gameManager && !gameManager->IsGameOver) RePlace(mountains, mountainWidth);
        } else {
            RePlace(clouds, cloudBlockWidth);
        }
        co_await WaitForSeconds{waitTime};
    }
}

// Finds the ends anew for each step, so one call can move several pieces. With width 10, pieces at
// 0, 10 and 20 and the player at 25, the first two go to 30 and 40, and the third stays.
void Parallax::RePlace(List& list, float xOffset) {
    const float px = gameManager && gameManager->Player ? gameManager->Player->transform()->position().x : 0.0f;
    for (size_t n = 0; n < list.size(); ++n) {
        auto ends = Looper::DefineLastFirst(list);
        if (!ends[0] || !ends[1]) return;
        if (std::fabs(px - ends[0]->position().x) > xOffset) {
            const Vector3 own = ends[0]->position();
            ends[0]->setPosition(Vector3(ends[1]->position().x + xOffset, own.y, own.z));
        }
    }
}

}  // namespace circle_hop::Pellory
