/*
 * Runs a level in which the player draws lines that become solid bodies. Update follows the
 * pointer: a press creates an empty line, Held adds points and collider segments and spends ink,
 * and Released turns the result into one body or discards it. allowDrawing and stopHolding carry
 * the outcome of a press over to its later frames. The end of the first stroke also sets the level
 * going, through LineEnd. Apart from this, a countdown started by TimeOnOver reloads the scene
 * unless isTimel is set.
 */
#include "games/water-glass/GameManager2.h"

#include <algorithm>
#include <cmath>

#include "games/water-glass/ParticleGenerator.h"
#include "games/water-glass/TrignometricRotation.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/UI.h"

namespace water_glass {

using namespace platform;

namespace {
// Gives 0 for a scene whose name is not a plain number of at most nine digits, the length that
// always fits an int.
int SceneNumber() {
    const std::string name = SceneManager::GetActiveScene().name;
    if (name.empty() || name.size() > 9 || !std::all_of(name.begin(), name.end(), ::isdigit)) return 0;
    return std::stoi(name);
}
void SetBodies(const std::vector<Ref<GameObject>>& objects, RigidbodyType2D type) {
    for (auto& o : objects)
        if (GameObject* g = o.get())
            if (auto* rb = g->GetComponent<Rigidbody2D>()) rb->setBodyType(type);
}
}  // namespace

void GameManager2::DeclareMethods(Methods& m) {
    m.Add("TimeOutOver", &GameManager2::TimeOutOver);
    m.Add("TimeOnOver", &GameManager2::TimeOnOver);
    m.Add("StopAllPhysics", &GameManager2::StopAllPhysics);
}

void GameManager2::Awake() { Instance = this; }

void GameManager2::Start() {
    SetPencil(false);
    waterTap.clear();
    for (GameObject* g : GameObject::FindGameObjectsWithTag("Interactive")) waterTap.emplace_back(g);
    Glass = GameObject::FindWithTag("GlassParent");
    Hint.clear();
    for (GameObject* g : GameObject::FindGameObjectsWithTag("Hint")) Hint.emplace_back(g);
    Obs.clear();
    for (GameObject* g : GameObject::FindGameObjectsWithTag("Obstacle")) Obs.emplace_back(g);
    // The glass and the obstacles are held still while the first line is drawn; LineEnd makes them
    // dynamic.
    if (GameObject* g = Glass.get())
        if (auto* rb = g->GetComponent<Rigidbody2D>()) rb->setBodyType(RigidbodyType2D::Static);
    SetBodies(Obs, RigidbodyType2D::Static);
    // Level 1 shows its hints from the start. Elsewhere they are hidden, but the list keeps hold
    // of them so that ButtonManager::showInterstitial can switch them on.
    bool first = SceneNumber() == 1;
    for (auto& h : Hint)
        if (GameObject* g = h.get()) g->SetActive(first);
    if (lineMaterial) lineMaterial->SetColor("_Color", lineColor);
}

float GameManager2::Ink() const {
    Slider* s = PenCapacity.get();
    return s ? s->value() : 0.0f;
}

// Rounds down, so 0.749 counts as 74 and already falls under the first star limit in Held.
int GameManager2::InkPercent() const { return static_cast<int>(std::floor(Ink() * 100)); }

Vector3 GameManager2::PointerWorld() const {
    Camera* cam = Camera::main();
    Vector3 screen = Input::mousePosition();
    if (!cam) return Vector3(screen.x, screen.y, 0);
    Vector3 w = cam->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0));
    return Vector3(w.x, w.y, 0);
}

void GameManager2::SetPencil(bool visible) {
    if (Transform* p = Pencil.get()) p->gameObject()->SetActive(visible);
}

// Puts off the start of the countdown by five seconds; isTimel is looked at only when they are
// over.
void GameManager2::TimeOutOver() { Invoke("TimeOnOver", 5); }

void GameManager2::TimeOnOver() {
    if (isTimel) return;
    if (Text* t = timeOutText.get()) t->gameObject()->SetActive(true);
    relifeTimer = 3;
}

void GameManager2::StopAllPhysics() {
    // Covers finished lines only: one still being drawn is not in the list and has no body yet.
    for (auto& l : listLine)
        if (GameObject* g = l.get())
            if (auto* rb = g->GetComponent<Rigidbody2D>()) {
                rb->setIsKinematic(true);
                rb->setSimulated(false);
            }
}

void GameManager2::CreateLine(Vector3) {
    GameObject* line = GameObject::Create("Line");
    auto* lr = line->AddComponent<LineRenderer>();
    // Points in local space let the drawn line move with its object once that has a body.
    lr->useWorldSpace = false;
    if (lineMaterial) lr->setSharedMaterial(lineMaterial);
    lr->setWidth(0.05f);
    lr->setColor(lineColor);
    lr->sortingOrder = 2;
    currentLine = line;
    currentLineRenderer = lr;
    currentColliderObject = nullptr;
    currentBoxCollider2D = nullptr;
}

void GameManager2::Countdown() {
    // A timer of -1 means no countdown. The text shows started seconds: 2.4 left reads 3, and 0.5
    // reads 1. The frame that takes the timer below zero still passes here; the next one hides the
    // text, resets the timer and reloads the scene.
    if (relifeTimer >= 0) {
        relifeTimer -= Time::deltaTime();
        if (Text* t = timeOutText.get()) {
            t->gameObject()->SetActive(true);
            t->text = std::to_string(static_cast<int>(relifeTimer + 1));
        }
    } else if (relifeTimer != -1) {
        if (Text* t = timeOutText.get()) t->gameObject()->SetActive(false);
        relifeTimer = -1;
        if (!isTimel) SceneManager::LoadScene(SceneManager::GetActiveScene().name);
    }
}

void GameManager2::Update() {
    Countdown();
    if (Ink() <= 0.01f || !Input::GetMouseButton(0)) SetPencil(false);

    if (Input::GetMouseButtonDown(0)) {
        if (EventSystem::IsPointerOverUI(0)) {
            // Holds for the whole press, so a drag that begins on a button draws nothing even
            // after leaving it.
            allowDrawing = false;
        } else {
            stopHolding = false;
            allowDrawing = true;
            listPoint.clear();
            CreateLine(PointerWorld());
        }
    } else if (Input::GetMouseButton(0)) {
        // With the ink used up the line stops growing, but letting go still finishes it.
        if (!stopHolding && allowDrawing && Ink() > 0) Held();
    }
    if (Input::GetMouseButtonUp(0) && !stopHolding && allowDrawing) Released();
    // Must come after Held, which measures the movement against the previous frame's position.
    LastMosPos = PointerWorld();
}

void GameManager2::Held() {
    Vector3 W = PointerWorld();
    auto* wobble = Pencil ? Pencil->gameObject()->GetComponent<TrignometricRotation>() : nullptr;
    if (W != LastMosPos) {
        float d = glm::length(Vector2(W) - Vector2(LastMosPos));
        if (Transform* p = Pencil.get()) {
            p->setPosition({LastMosPos.x, LastMosPos.y, 0});
            p->gameObject()->SetActive(true);
        }
        if (wobble) wobble->setEnabled(true);
        // Ink is spent by distance. From 0.80, a drag of 0.095 times kInkLength leaves 0.705,
        // shown as 70 %, and Star3 goes out.
        if (Slider* s = PenCapacity.get()) s->setValue(s->value() - d / kInkLength);
        int p = InkPercent();
        if (Text* t = PenPercent.get()) t->text = std::to_string(p) + " %";
        if (p <= 74)
            if (Image* s = Star3.get()) s->gameObject()->SetActive(false);
        if (p <= 49)
            if (Image* s = Star2.get()) s->gameObject()->SetActive(false);
        if (p <= 24)
            if (Image* s = Star1.get()) s->gameObject()->SetActive(false);
    } else if (wobble) {
        wobble->setEnabled(false);
    }

    GameObject* line = currentLine.get();
    LineRenderer* lr = currentLineRenderer.get();
    if (!line || !lr) return;
    Vector2 P(W.x, W.y);
    // A point already in the line is skipped, which covers a resting pointer and keeps out
    // segments of zero length.
    if (std::find(listPoint.begin(), listPoint.end(), P) != listPoint.end()) return;
    listPoint.push_back(P);
    lr->setPositionCount(lr->positionCount() + 1);
    lr->SetPosition(lr->positionCount() - 1, Vector3(P, 0));
    if (listPoint.size() < 2) return;

    Vector2 A = listPoint[listPoint.size() - 2], B = P;
    Vector2 AB = B - A;
    float len = glm::length(AB);
    GameObject* seg = GameObject::Create("Collider", line->transform());
    seg->transform()->setPosition(Vector3((A + B) * 0.5f, 0));
    // Turns the box so that its x axis runs from A to B; a step of (1, 1) gives 45 degrees.
    seg->transform()->setEulerAngles({0, 0, glm::degrees(std::atan2(AB.y, AB.x))});
    auto* box = seg->AddComponent<BoxCollider2D>();
    // Very short steps get a minimum width: a length of 0.02 makes a box 0.06 wide.
    box->setSize(len < 0.05f ? Vector2(0.06f, 0.1f) : Vector2(len, 0.1f));
    // Segments stay off while the line is being drawn; Released turns them on together.
    box->setEnabled(false);
    currentColliderObject = seg;
    currentBoxCollider2D = box;

    // Would the new segment run into something? Three parallel rays along it, from behind its start.
    Vector2 r(seg->transform()->right()), u(seg->transform()->up());
    Vector2 c(seg->transform()->position());
    float w = box->size().x;
    // The rays start a full box width behind the centre and run along the middle and both long
    // edges. From A (0, 0) to B (2, 0) the centre is (1, 0), so they start at x = -1 and, with
    // dist 3, reach x = 2.
    Vector2 starts[3] = {c - r * w, c + u * 0.05f - r * w, c - u * 0.05f - r * w};
    float dist = glm::length(Vector2(W) - starts[0]);
    // Anything but the line itself stops it: pieces, the glass, drops and gas alike.
    for (const Vector2& s : starts) {
        RaycastHit2D hit = Physics2D::Raycast(s, r, dist);
        if (!hit || !hit.collider) continue;
        Transform* parent = hit.collider->transform()->parent();
        if (parent == line->transform()) continue;
        // The blocked segment, its point and its drawn position are all taken back, so the three
        // stay in step.
        Destroy(seg);
        currentColliderObject = nullptr;
        currentBoxCollider2D = nullptr;
        lr->setPositionCount(lr->positionCount() - 1);
        listPoint.pop_back();
        // Ends this press: Held is not called again, and Update does not call Released a second
        // time when the button comes up.
        stopHolding = true;
        // Finished as on release: a line with no segment left is an empty line.
        Released();
        return;
    }
}

void GameManager2::Released() {
    GameObject* line = currentLine.get();
    // A segment destroyed in this frame can still be among the children, so those pending
    // destruction are left out.
    std::vector<BoxCollider2D*> segs;
    if (line)
        for (Transform* ch : line->transform()->children())
            if (!ch->gameObject()->isPendingDestroy())
                if (auto* b = ch->gameObject()->GetComponent<BoxCollider2D>()) segs.push_back(b);
    if (line && segs.empty()) {
        Destroy(line);
    } else if (line) {
        // The colliders go on before FinishLine adds the body, whose automatic mass is worked out
        // from them.
        for (auto* b : segs) b->setEnabled(true);
        FinishLine(line);
    }
    currentLine = nullptr;
    LineEnd();
}

void GameManager2::FinishLine(GameObject* line) {
    listLine.emplace_back(line);
    auto* rb = line->AddComponent<Rigidbody2D>();
    // Automatic mass is on just long enough to be read, then off so that a mass can be set by
    // hand. The factor keeps the proportions: 0.2 becomes 100, and a line of twice the mass stays
    // twice as heavy.
    rb->setUseAutoMass(true);
    float automatic = rb->mass();
    rb->setUseAutoMass(false);
    rb->setMass(automatic * 500);
    rb->setCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
    // The pass still runs in every step where something moves fast enough to pass through a line.
    rb->setContinuousOnlyWhenFast(true);
}

void GameManager2::LineEnd() {
    for (auto& b : listObstacleNonKinematic)
        if (Rigidbody2D* rb = b.get()) rb->setIsKinematic(false);
    // Runs once, when the first stroke ends, even if that stroke left no line: the glass and
    // obstacles are freed and the taps start. Later strokes skip it.
    if (clickCont == 0) {
        if (GameObject* g = Glass.get())
            if (auto* rb = g->GetComponent<Rigidbody2D>()) rb->setBodyType(RigidbodyType2D::Dynamic);
        SetBodies(Obs, RigidbodyType2D::Dynamic);
        for (auto& t : waterTap)
            if (GameObject* g = t.get())
                if (auto* pg = g->GetComponent<ParticleGenerator>()) pg->setEnabled(true);
        clickCont = 1;
    }
    SetPencil(false);
}

}  // namespace water_glass
