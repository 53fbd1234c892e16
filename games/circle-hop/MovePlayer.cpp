/*
 * Turns taps into hops and physics contacts into game events. Update reads input and calls
 * Movement, while the collision and trigger callbacks raise an event, play a sound or go on to
 * CircleCross or GameOver. The side from which a hoop was entered is kept in BallFlyTo between two
 * trigger calls. GameOver leaves the body hidden, kinematic, weightless and closed to taps;
 * SetUpInitProperties undoes this with the start values that Awake stored.
 */
#include "games/circle-hop/MovePlayer.h"

#include "games/circle-hop/AudioManager.h"
#include "games/circle-hop/Circle.h"
#include "games/circle-hop/GameManager.h"
#include "games/circle-hop/MenuManager.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "shell/Service.h"

namespace circle_hop::Pellory {

using namespace platform;

namespace {
bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
}  // namespace

void MovePlayer::Awake() {
    // Position and gravity are stored before the first run changes them; SetUpInitProperties
    // restores from these copies.
    initPlayerPos = transform()->position();
    rigidPlayer = GetComponent<Rigidbody2D>();
    spriteRenPlayer = GetComponent<SpriteRenderer>();
    circleCollPlayer = GetComponent<CircleCollider2D>();
    if (rigidPlayer) gravityInit = rigidPlayer->gravityScale();
}

void MovePlayer::Start() {
    gameManager = GameManager::instance.get();
    if (gameManager && gameManager->hurtsEffect) {
        spriteRenHurtsEff = gameManager->hurtsEffect->GetComponent<SpriteRenderer>();
        animHurtsEff = gameManager->hurtsEffect->GetComponent<Animator>();
    }
    SetUpInitProperties();
}

// Readies the body for a run: it hangs kinematic, so it does not fall before the first tap, and
// gets back the gravity that GameOver set to 0. Start calls it last because it uses the effect
// components found there.
void MovePlayer::SetUpInitProperties() {
    if (spriteRenHurtsEff) spriteRenHurtsEff->setEnabled(false);
    if (animHurtsEff) animHurtsEff->SetBool("IsHurt", false);
    if (circleCollPlayer) circleCollPlayer->setEnabled(true);
    if (spriteRenPlayer) spriteRenPlayer->setEnabled(true);
    if (rigidPlayer) {
        rigidPlayer->setIsKinematic(true);
        rigidPlayer->setGravityScale(gravityInit);
    }
    BallFlyTo = Direction::None;
    canPlay = true;
    tapCount = 0;
    // The body is placed relative to the camera, which may have moved on; with the camera at x 30
    // and a Delta of 2 it stands at 28. Without a camera the first position is used.
    float camX = initPlayerPos.x;
    if (gameManager && gameManager->mainCamera)
        camX = gameManager->mainCamera->transform()->position().x - gameManager->Delta;
    transform()->setPosition(Vector3(camX, initPlayerPos.y, initPlayerPos.z));
    transform()->setRotation(Quaternion(1, 0, 0, 0));
    targetRotation = Quaternion(1, 0, 0, 0);
}

bool MovePlayer::IsPointerOverUIObject(Vector2 screenPosition) {
    return !EventSystem::RaycastAll(screenPosition).empty();
}

void MovePlayer::Update() {
    if (!canPlay || !gameManager || gameManager->IsGameOver) return;
    bool tap = Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::D);
    // Touches go through the UI test so that pressing a button does not also hop; keys skip it.
    if (!tap && Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began) {
        Vector3 p = Input::mousePosition();
        tap = !IsPointerOverUIObject(Vector2(p.x, p.y));
    }
    if (tap) Movement();
}

void MovePlayer::Movement() {
    // The first tap of a run hides the menu hints and releases the body to physics.
    if (tapCount == 0) {
        if (MenuManager* menu = MenuManager::instance.get()) {
            if (menu->backButton) menu->backButton->SetActive(false);
            if (menu->tapToJump) menu->tapToJump->SetActive(false);
        }
        if (rigidPlayer) rigidPlayer->setIsKinematic(false);
    }
    // Velocity is set, not added, so a hop is equally strong whether the body was rising or
    // falling.
    if (rigidPlayer) rigidPlayer->setVelocity(Vector2(velocityX, velocityY));
    // The tilt counts from the angle reached so far, not from the old target: a tap at 20 degrees
    // aims at -14.
    targetRotation = Quat::Euler(0, 0, transform()->eulerAngles().z - 34.0f);
    OnHop.Invoke();
    if (AudioManager* audio = AudioManager::instance.get()) audio->PlayHop();
    ++tapCount;
}

void MovePlayer::LateUpdate() {
    if (gameManager && !gameManager->IsGameOver && gameManager->hurtsEffect)
        gameManager->hurtsEffect->transform()->setPosition(transform()->position());
    // The target's z is 0 until the first hop, so the body is not turned before then. Afterwards
    // each frame covers a share of the remaining turn, a tenth at 0.02 s.
    if (!Mathf::Approximately(targetRotation.z, 0.0f))
        transform()->setRotation(Quat::Lerp(transform()->rotation(), targetRotation, Time::deltaTime() * 5.0f));
}

void MovePlayer::OnCollisionEnter2D(const Collision2D& c) {
    if (!c.gameObject) return;
    const std::string& name = c.gameObject->name();
    // The first letter is the Cyrillic U+0421, not a Latin C; retyping it in Latin would stop the
    // match and the bounce sound.
    if (name == "\u0421irclePartDown") {
        if (AudioManager* audio = AudioManager::instance.get()) audio->PlayBounce();
    } else if (Contains(name, "Line")) {
        GameOver();
    }
}

void MovePlayer::OnTriggerEnter2D(Collider2D* other) {
    // Nothing is read once the run is over (a character chosen on the end panel stands in the course).
    if (!other || !other->gameObject() || !gameManager || gameManager->IsGameOver) return;
    GameObject* obj = other->gameObject();
    const std::string& name = obj->name();
    if (name == "CameraEdge") {
        GameOver();
    } else if (Contains(name, "LoopColliderItems")) {
        OnLoopItemps.Invoke();
    } else if (Contains(name, "Acorn")) {
        obj->SetActive(false);
        if (AudioManager* audio = AudioManager::instance.get()) audio->PlayAcornPickup();
        OnScoreUp.Invoke(1, obj);
    } else if (name == "AboveCircle") {
        // A crossing takes both zones. The first one entered sets the direction, and the opposite
        // one completes it: under then above scores 3, above then under scores 2. Entering the
        // same zone again changes nothing.
        if (BallFlyTo == Direction::Up) CircleCross(3, obj);
        else if (BallFlyTo == Direction::None) BallFlyTo = Direction::Down;
    } else if (name == "UnderCircle") {
        if (BallFlyTo == Direction::Down) CircleCross(2, obj);
        else if (BallFlyTo == Direction::None) BallFlyTo = Direction::Up;
    }
}

void MovePlayer::CircleCross(int scoresToAdd, GameObject* circleObj) {
    Ref<GameObject> zone(circleObj);
    OnScoreUp.Invoke(scoresToAdd, circleObj);
    OnEyeInCircle.Invoke();
    if (AudioManager* audio = AudioManager::instance.get()) audio->PlayInCircle();
    // Looked up after the handlers have run, hence the new test of zone; the Circle sits on the
    // zone's parent.
    Transform* parent = zone ? zone->transform()->parent() : nullptr;
    if (Circle* circle = parent ? parent->gameObject()->GetComponent<Circle>() : nullptr) {
        circle->Hide();
        circle->CirleColorChange();
    }
    canPlay = true;
    BallFlyTo = Direction::None;
}

void MovePlayer::GameOver() {
    // One end per run: a line and the camera edge touched in one step end it once.
    if (!gameManager || gameManager->IsGameOver) return;
    // Set before the handlers run, so a second contact or a nested call returns at the check
    // above.
    gameManager->IsGameOver = true;
    canPlay = false;
    if (circleCollPlayer) circleCollPlayer->setEnabled(false);
    if (rigidPlayer) {
        rigidPlayer->setGravityScale(0);
        rigidPlayer->setIsKinematic(true);
    }
    if (spriteRenPlayer) spriteRenPlayer->setEnabled(false);
    if (spriteRenHurtsEff) spriteRenHurtsEff->setEnabled(true);
    if (animHurtsEff) animHurtsEff->SetBool("IsHurt", true);
    if (AudioManager* audio = AudioManager::instance.get()) audio->PlayGameOver();
    OnGameOver.Invoke();
    GameObject* cam = gameManager ? gameManager->mainCamera.get() : nullptr;
    if (auto* service = cam ? cam->GetComponent<shell::Service>() : nullptr) service->CallShowAds();
}

}  // namespace circle_hop::Pellory
