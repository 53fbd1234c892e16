/*
 * Plays the bounce sound when an object tagged Player hits the floor, through the game manager
 * that Start finds by name.
 */
#include "games/glass-ball/FloorCollision.h"

#include "games/glass-ball/BallManager.h"
#include "games/glass-ball/ButtonCanvas.h"
#include "games/glass-ball/GameManager3.h"
#include "platform/physics2d/Collider2D.h"

namespace glass_ball {

using namespace platform;

void FloorCollision::Start() {
    if (GameObject* g = GameObject::Find("ButtonCanvas")) buttonScript = g->GetComponent<ButtonCanvas>();
    if (GameObject* g = GameObject::Find("GameManager")) gm = g->GetComponent<GameManager3>();
    if (GameObject* g = GameObject::Find("Balls")) bm = g->GetComponent<BallManager>();
}

void FloorCollision::OnCollisionEnter2D(const Collision2D& c) {
    // Other objects, and a collision without a collider, make no sound here.
    if (!c.collider || !c.collider->CompareTag("Player")) return;
    if (GameManager3* g = gm.get()) g->PlayOn(g->ballBounce);
}

}  // namespace glass_ball
