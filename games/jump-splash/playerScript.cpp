/*
 * Runs the ball as a loop between collisions and frames. Land sets the bounce, arms one slam and,
 * on a tile tagged "splash", scores and raises spawnObjeState; the next Update spends the slam on
 * a tap, grows the path and places a coin. A tile's name carries the direction to its successor,
 * so the same table drives both the ball and the path. The running score is mirrored into Store,
 * where the result screen reads it after Fall has removed the ball.
 */
#include "games/jump-splash/playerScript.h"

#include "games/jump-splash/choseLevel.h"
#include "games/jump-splash/followCamera.h"
#include "games/jump-splash/gameOver.h"
#include "platform/anim/Animator.h"
#include "platform/core/IntMath.h"
#include "platform/input/Input.h"
#include "platform/physics3d/Collider.h"
#include "platform/render/Camera.h"
#include "platform/store/Store.h"

namespace jump_splash {

using namespace platform;

// Row order must match spawnObjeName and the indices in NoReversal, since one drawn number selects
// from all three. Landing and slam share their horizontal part, so a slam changes only the
// vertical speed: "right" goes from (3.5, 12, 0) to (3.5, -12, 0).
const std::array<playerScript::TileDirection, 4> playerScript::kDirections{{
    {"forward", {0, 12, 3.5f}, -90, {0, -12, 3.5f}, {0, 0, 1}, {-90, -180, 0}},
    {"back", {0, 12, -3.5f}, 90, {0, -12, -3.5f}, {0, 0, -1}, {-90, 0, 0}},
    {"right", {3.5f, 12, 0}, 0, {3.5f, -12, 0}, {1, 0, 0}, {-90, 90, 0}},
    {"left", {-3.5f, 12, 0}, 180, {-3.5f, -12, 0}, {-1, 0, 0}, {-90, -90, 0}},
}};

const playerScript::TileDirection* playerScript::Direction(const std::string& name) {
    for (const TileDirection& d : kDirections)
        if (name == d.name) return &d;
    return nullptr;
}

int playerScript::NoReversal(const std::string& lastName, int drawn) {
    // A left drawn after right turns into back (not forward), so back comes up twice as often there.
    if (lastName == "right" && drawn == 3) return 1;
    if (lastName == "left" && drawn == 2) return 3;
    if (lastName == "forward" && drawn == 1) return 0;
    if (lastName == "back" && drawn == 0) return 1;
    return drawn;
}

Rigidbody* playerScript::Body() const { return GetComponent<Rigidbody>(); }

// A missing camera, source or clip, or an index past the end of sounds, gives silence instead of
// an error.
void playerScript::PlayOnCamera(size_t sound) const {
    Camera* cam = Camera::main();
    AudioSource* src = cam ? cam->GetComponent<AudioSource>() : nullptr;
    if (src && sound < sounds.size() && sounds[sound]) src->PlayOneShot(sounds[sound]);
}

void playerScript::Start() {
    spawnScale = 0.7f;
    minRan = 1.7f;
    maxRan = 2.3f;
    spawnScaleInt = 0;
    ColorRandom = 0;
    coinRandom = 0;
    playerState = false;
    spawnObjeState = false;
    xForce = zForce = 0;
    scoreInt = 0;
    Time::setTimeScale(0.8f);
    // The upper bound is exclusive, so the first difficulty step comes at the fifth to eighth
    // spawn.
    spawnScaleRandom = Random::Range(5, 9);
    Store::SetInt("score", 0);
}

void playerScript::OnCollisionEnter(const Collision& c) {
    if (c.gameObject) Land(c.gameObject);
}

void playerScript::OnCollisionStay(const Collision& c) {
    // A slam in the frame of a landing drives the ball down into the tile it stands on: no new contact
    // begins and the ball would rest there for good, deaf to taps. Resting on a tile, it bounces again.
    if (playerState || !c.gameObject || !Direction(c.gameObject->name())) return;
    // A ball rising faster than 0.1 is already leaving the tile and must not be landed a second
    // time.
    if (Rigidbody* body = Body(); body && body->velocity().y <= 0.1f) Land(c.gameObject);
}

// The bounce depends on the tile's name and the scoring on its tag, so a tile that has already
// been scored still throws the ball but gives no second point.
void playerScript::Land(GameObject* tile) {
    if (const TileDirection* d = Direction(tile->name())) {
        if (Rigidbody* body = Body()) body->setVelocity(d->landing);
        transform()->setEulerAngles(Vector3(0, d->yaw, 0));
        xForce = d->slam.x;
        zForce = d->slam.z;
        playerState = true;
    }
    if (!tile->CompareTag("splash")) return;

    PlayOnCamera(0);
    // Saturating addition holds the score at the largest int instead of wrapping to a negative
    // number.
    scoreInt = platform::AddSaturated(scoreInt, 1);
    if (score) score->text = std::to_string(scoreInt);
    Store::SetInt("score", scoreInt);

    if (auto* anim = tile->GetComponent<Animator>()) {
        anim->setEnabled(true);
        anim->Play("splash");
    }
    // Only the draw happens here; SpawnTile later corrects it against the name of the path's last
    // tile.
    random = Random::Range(0, 4);
    spawnObjeState = true;

    spawnTextureScale = Random::Range(0.8f, 1.1f);
    if (splashTexture) {
        Vector3 at = tile->transform()->position();
        GameObject* decal = Instantiate(splashTexture.get(), Vector3(at.x, -1.4f, at.z), Quat::Euler(90, 0, 0));
        decal->transform()->setLocalScale(Vector3(spawnTextureScale, spawnTextureScale, spawnTextureScale));
        Camera* cam = Camera::main();
        if (auto* chose = cam ? cam->GetComponent<choseLevel>() : nullptr) chose->randomColor(decal, ColorRandom);
    }
    Time::setTimeScale(0.8f);
    // The tile stays for another second, so the tag has to change now to keep a repeated landing
    // from scoring again.
    tile->setTag("destroy");
    Destroy(tile, 1.0f);
}

void playerScript::DifficultyStep() {
    spawnScaleRandom = Random::Range(6, 9);
    // Without a floor the tiles would reach size 0 after 14 steps and turn negative after; the run
    // keeps its hardest tiles and gaps from there on.
    if (spawnScale - 0.05f >= kMinSpawnScale - 1e-4f) {
        spawnScale -= 0.05f;
        minRan -= 0.1f;
        maxRan -= 0.1f;
    }
    spawnScaleInt = 0;
    ColorRandom = Random::Range(0, 4);
}

void playerScript::SpawnTile() {
    coinRandom = Random::Range(0, 10);
    spawnScaleInt += 1;
    // The step runs before the gap is drawn and the scale applied, so the tile that completes the
    // count is already the smaller one: 0.65 after the first step.
    if (spawnScaleInt == spawnScaleRandom) DifficultyStep();
    spawnSpace = Random::Range(minRan, maxRan);

    lastGameObje = nullptr;
    // Scored tiles are destroyed but their entries stay in the list, so the search runs backwards
    // past dead references to the newest living tile.
    for (auto it = spawnedObje.rbegin(); it != spawnedObje.rend() && !lastGameObje; ++it) lastGameObje = *it;
    const TileDirection* last = lastGameObje ? Direction(lastGameObje->name()) : nullptr;
    if (!last || !Splash) return;
    random = NoReversal(lastGameObje->name(), random);

    // The old tile's name sets the direction and the new draw only names the new tile: "forward"
    // at z 20 with a gap of 2 puts the next tile at z 22, whatever was drawn.
    Vector3 at = lastGameObje->transform()->position() + last->step * spawnSpace;
    at.y = -1;
    const TileDirection& next = kDirections[static_cast<size_t>(random)];
    GameObject* tile = Instantiate(Splash.get(), at, Quat::Euler(next.rotation));
    tile->setName(spawnObjeName[static_cast<size_t>(random)]);
    tile->transform()->setLocalScale(Vector3(spawnScale, spawnScale, 1.5f));
    if (auto* anim = tile->GetComponent<Animator>()) {
        anim->setEnabled(true);
        anim->Play("splashDown");
    }
    spawnedObje.emplace_back(tile);
    spawnObje = tile;
}

void playerScript::Update() {
    // playerState is set by a landing and cleared here, so further taps in the same flight do
    // nothing.
    if (playerState && Input::GetMouseButtonDown(0)) {
        PlayOnCamera(1);
        Time::setTimeScale(1.2f);
        if (Rigidbody* body = Body()) body->setVelocity(Vector3(xForce, -12, zForce));
        playerState = false;
    }
    if (spawnObjeState) {
        SpawnTile();
        spawnObjeState = false;
    }
    // One value in ten places a coin. This follows the spawn so that spawnObje is the new tile,
    // and the reset keeps the next frame from adding another coin.
    if (coinRandom == 3) {
        if (coin && spawnObje) {
            Vector3 at = spawnObje->transform()->position();
            GameObject* c = Instantiate(coin.get(), Vector3(at.x, -0.4f, at.z), Quat::Euler(0, 0, 0));
            c->setName("coin");
        }
        coinRandom = 0;
    }
    // The limit itself counts as a fall: y = -0.88 plays on, y = -0.89 ends the run.
    if (transform()->position().y <= kFallY) Fall();
}

void playerScript::Fall() {
    Camera* cam = Camera::main();
    if (auto* follow = cam ? cam->GetComponent<followCamera>() : nullptr) follow->setEnabled(false);
    // Disabling the script keeps Update from starting a second Fall while the ball awaits
    // destruction.
    setEnabled(false);
    Vector3 at = transform()->position();
    if (gameTexture) Instantiate(gameTexture.get(), Vector3(at.x, -1.4f, at.z), Quat::Euler(90, 0, 0));
    Destroy(gameObject());
    if (gameMenu) gameMenu->SetActive(false);
    if (gameOverMenu) gameOverMenu->SetActive(true);
    if (auto* over = cam ? cam->GetComponent<gameOver>() : nullptr) over->gameOverVoid();
}

// Touching a coin removes it and saves the store; neither the score nor a coin count changes.
void playerScript::OnTriggerEnter(Collider* other) {
    if (!other || other->gameObject()->name() != "coin") return;
    Destroy(other->gameObject());
    Store::Save();
}

}  // namespace jump_splash
