/*
 * Drives a run and builds its path from pooled pieces. Start prepares a straight row of tiles,
 * PlayGame begins play and slowly widens the sideways spread, and CreatePath adds a tile at a time
 * beyond currentZPos, the depth of the last one laid. GameOver marks the next load as a restart,
 * while SetContinueGame clears and recentres the path before play resumes. In the pools an
 * inactive object is a free one, so pieces return simply by being switched off.
 */
#include "games/path-runner/GameManager1.h"

#include <algorithm>

#include "games/path-runner/CameraController.h"
#include "games/path-runner/CoinController.h"
#include "games/path-runner/FadingGroundController.h"
#include "games/path-runner/ObstacleController.h"
#include "games/path-runner/PathController.h"
#include "games/path-runner/ScoreManager.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/input/Input.h"
#include "platform/render/MeshRenderer.h"

namespace path_runner {

using namespace platform;

// One event for the whole program, made at first use, so subscribers need no manager to exist yet
// and stay subscribed when the manager is replaced.
Event<GameState1>& GameManager1::GameStateChanged() {
    static Event<GameState1> e;
    return e;
}

void GameManager1::SetGameState(GameState1 s) {
    // Setting the current state again is not announced, so listeners hear real changes only.
    if (s == gameState) return;
    gameState = s;
    GameStateChanged().Invoke(s);
}

void GameManager1::DeclareMethods(Methods& m) {
    m.Add("PlayGame", &GameManager1::PlayGame);
    m.Add("GameOver", &GameManager1::GameOver);
    m.Add("Revive", &GameManager1::Revive);
    m.Add("SetContinueGame", &GameManager1::SetContinueGame);
    m.Add("ChangeGroundsColor", &GameManager1::ChangeGroundsColor);
}

void GameManager1::Awake() {
    // The newest manager wins here, unlike the managers kept across loads: each loaded scene
    // brings its own references.
    if (Instance && Instance.get() != this) Destroy(Instance->gameObject());
    Instance = this;
}

void GameManager1::OnDestroy() {
    // A replaced manager must not clear the reference once it points to its successor.
    if (Instance.get() == this) Instance = nullptr;
}

void GameManager1::Start() {
    Application::setTargetFrameRate(60);
    if (auto* score = VarnelGames::ScoreManager::Instance.get()) score->Reset();
    PrepareGame();
}

void GameManager1::PrepareGame() {
    SetGameState(GameState1::Prepare);
    isRevived_ = false;
    xPathDistance = originalXPathDistance;
    if (firstGround) {
        groundBottomPosition_ = firstGround->transform()->position().y;
        currentZPos = firstGround->transform()->position().z;
        // The tile placed in the scene joins the pool too, so it can be reused once it is switched
        // off.
        if (auto* path = firstGround->GetComponent<PathController>()) listPathControl.emplace_back(path);
    }
    for (int i = 0; i < groundNumber; ++i) {
        PathController* tile = GetPathControl();
        if (!tile) break;
        // Each tile lies one pathSpace beyond the last: from a depth of 0 with a pathSpace of 5,
        // they stand at 5, 10 and 15.
        tile->transform()->setPosition(Vector3(0, groundBottomPosition_, currentZPos + static_cast<float>(pathSpace)));
        // Must happen before the next GetPathControl, which would otherwise return this same
        // inactive tile again.
        tile->gameObject()->SetActive(true);
        currentZPos = tile->transform()->position().z;
    }
    // Set by GameOver, so a replay goes straight into play.
    if (isRestart) PlayGame();
}

void GameManager1::PlayGame() {
    SetGameState(GameState1::Playing);
    // A continued run keeps the colour it had.
    if (!isRevived_) ChangeGroundsColor();
    StartRoutine(SpreadPath());
}

// Widens the range CreatePath draws x from. The limit is tested before each step, so the last one
// may pass it: from 1 by 0.5 with a maximum of 2.2, it ends at 2.5. Only PrepareGame resets the
// value, so a continued run keeps the spread it reached.
Routine GameManager1::SpreadPath() {
    while (xPathDistance < maxXPathDistance) {
        co_await WaitForSeconds{xPathDistanceIncreaseDuration};
        xPathDistance += xPathDistanceIncreaseFactor;
    }
}

void GameManager1::GameOver() {
    SetGameState(GameState1::GameOver);
    isRestart = true;
}

void GameManager1::Revive() { SetGameState(GameState1::Revive); }

void GameManager1::SetContinueGame() {
    // Has to be set before MovePathToCenter reaches PlayGame, which reads it to decide on a new
    // colour.
    isRevived_ = true;
    // Coins and obstacles are switched off rather than destroyed, which clears the way for the
    // ball and returns them to their pools.
    for (CoinController* c : GameObject::FindObjectsOfType<CoinController>()) c->gameObject()->SetActive(false);
    for (ObstacleController* o : GameObject::FindObjectsOfType<ObstacleController>()) o->gameObject()->SetActive(false);
    if (camControl) camControl->MoveToCenter();
    StartRoutine(MovePathToCenter());
}

void GameManager1::LoadScene(const std::string& sceneName, float delay) { StartRoutine(LoadAfter(sceneName, delay)); }

// The name is taken by value because the routine outlives the call, and a reference could dangle
// after the wait.
Routine GameManager1::LoadAfter(std::string sceneName, float delay) {
    co_await WaitForSeconds{delay};
    SceneManager::LoadScene(sceneName);
}

void GameManager1::ChangeGroundsColor() { StartRoutine(ChangingGroundColor()); }

std::shared_ptr<Texture2D> GameManager1::LoadedScrenshot() const {
    return std::make_shared<Texture2D>(Screen::width(), Screen::height(), TextureFormat::ARGB32);
}

std::vector<PathController*> GameManager1::ArrangedList() const {
    std::vector<PathController*> list = GameObject::FindObjectsOfType<PathController>();
    std::stable_sort(list.begin(), list.end(), [](PathController* a, PathController* b) {
        return a->transform()->position().z < b->transform()->position().z;
    });
    return list;
}

Routine GameManager1::ChangingGroundColor() {
    // Held as Refs because the loop waits between tiles, and one may be destroyed in the meantime.
    std::vector<Ref<PathController>> list;
    for (PathController* p : ArrangedList()) list.emplace_back(p);
    if (groundColors.empty()) co_return;
    int index = 0;
    // With a single colour there is nothing to differ from: the redraw would never end.
    if (groundColors.size() > 1) {
        do {
            index = Random::Range(0, static_cast<int>(groundColors.size()));
        } while (index == previousColorIndex);
    }
    previousColorIndex = index;
    const Color color = groundColors[static_cast<size_t>(index)];
    // Colours the template as well, so that tiles copied from it later match the ones changed
    // below.
    if (groundPrefab)
        if (auto* r = groundPrefab->GetComponent<MeshRenderer>(); r && r->sharedMaterial())
            r->sharedMaterial()->color = color;
    for (const Ref<PathController>& tile : list) {
        if (tile) tile->ChangeGroundColor(color);
        // The pause makes the colour travel along the path from the lowest z: ten tiles take 0.8
        // seconds.
        co_await WaitForSeconds{0.08f};
    }
}

Routine GameManager1::MovePathToCenter() {
    std::vector<Ref<PathController>> list;
    for (PathController* p : ArrangedList()) list.emplace_back(p);
    for (const Ref<PathController>& tile : list) {
        if (tile) tile->MoveToCenter();
        co_await WaitForSeconds{0.08f};
    }
    // The pauses count towards moveToCenterTime: at 1 second, ten tiles leave 0.2 to wait, while
    // fifteen have already used 1.2 and play starts at once.
    const float rest = moveToCenterTime - 0.08f * static_cast<float>(list.size());
    if (rest > 0) co_await WaitForSeconds{rest};
    PlayGame();
}

void GameManager1::PutOn(GameObject* piece, GameObject* point) {
    // The pools return null when a template is not set; such a piece is left out and the path goes
    // on.
    if (!piece || !point) return;
    piece->transform()->setPosition(point->transform()->position());
    piece->SetActive(true);
}

void GameManager1::CreatePath() {
    const float x = Random::Range(-xPathDistance, xPathDistance);
    PathController* tile = GetPathControl();
    if (!tile) return;
    // The tile is moved first because the pieces below take the positions of its side points.
    tile->transform()->setPosition(Vector3(x, groundBottomPosition_, currentZPos + static_cast<float>(pathSpace)));
    currentZPos = tile->transform()->position().z;
    const float r1 = Random::value();
    const float r2 = Random::value();
    // Coin and obstacle are drawn independently, so a tile may get both, one or neither: with a
    // coinFrequency of 0.3, a draw of 0.2 gives a coin.
    const bool coin = r1 <= coinFrequency;
    const bool obstacle = r2 <= obstacleFrequency;
    GameObject* left = tile->leftPoint.get();
    GameObject* right = tile->rightPoint.get();
    if (coin || obstacle) {
        const bool low = Random::value() <= 0.5f;
        auto coinAt = [&](GameObject* point) {
            CoinController* c = GetCoinControl();
            PutOn(c ? c->gameObject() : nullptr, point);
        };
        // With both, one draw picks the coin's side and the obstacle takes the other, so they
        // never share a point.
        if (coin && obstacle) {
            coinAt(low ? left : right);
            PutOn(GetObstacle(), low ? right : left);
        } else if (coin) {
            coinAt(low ? left : right);
        } else if (low) {
            // An obstacle draw without a coin blocks either both points or the right one. PutOn
            // activates the first obstacle, so the second request gets a different one.
            PutOn(GetObstacle(), left);
            PutOn(GetObstacle(), right);
        } else {
            PutOn(GetObstacle(), right);
        }
    }
    tile->gameObject()->SetActive(true);
}

void GameManager1::CreateFadingGround(const Vector3& pos, const Color& color, float scaleFactor) {
    FadingGroundController* f = GetFadingGround();
    if (!f) return;
    f->gameObject()->SetActive(true);
    f->transform()->setPosition(pos);
    f->FadingGround(color, scaleFactor);
}

void GameManager1::PlayCoinExplode(const Vector3& pos) {
    GameObject* burst = GetCoinExplode();
    if (!burst) return;
    burst->transform()->setPosition(pos);
    burst->SetActive(true);
    // The routine runs on the manager, since the coin that asked for the burst switches itself off
    // right afterwards.
    StartRoutine(CoinExplode(burst));
}

Routine GameManager1::CoinExplode(Ref<GameObject> burst) {
    auto* ps = burst ? burst->GetComponent<ParticleSystem>() : nullptr;
    float wait = 0.5f;
    if (ps) {
        ps->Play();
        // The burst stays on for its particles' start lifetime, or half a second when it has no
        // particle system.
        wait = ps->main.startLifetimeMultiplier();
    }
    co_await WaitForSeconds{wait};
    if (burst) burst->SetActive(false);
}

namespace {
// The first pooled entry not in use, else a new copy of the template (inactive, at the origin).
template <class T, class Make>
T* FromPool(std::vector<Ref<T>>& pool, Make make) {
    for (const Ref<T>& r : pool) {
        T* t = r.get();
        // Entries whose object has been destroyed are passed over, not removed.
        if (!t) continue;
        GameObject* go;
        if constexpr (std::is_same_v<T, GameObject>) go = t;
        else go = t->gameObject();
        // Being active is the only sign of use, so a caller must activate what it gets before
        // asking again.
        if (!go->activeInHierarchy()) return t;
    }
    T* made = make();
    // A failed copy is not pooled; the caller receives the null and has to check it.
    if (made) pool.emplace_back(made);
    return made;
}

GameObject* NewInactive(const Ref<GameObject>& prefab) {
    if (!prefab) return nullptr;
    GameObject* go = Instantiate(prefab.get(), Vector3(0, 0, 0), Quat::identity);
    if (go) go->SetActive(false);
    return go;
}
}  // namespace

PathController* GameManager1::GetPathControl() {
    return FromPool(listPathControl, [this]() -> PathController* {
        GameObject* go = NewInactive(groundPrefab);
        return go ? go->GetComponent<PathController>() : nullptr;
    });
}

FadingGroundController* GameManager1::GetFadingGround() {
    return FromPool(listFadingGroundControl, [this]() -> FadingGroundController* {
        GameObject* go = NewInactive(fadingGroundPrefab);
        return go ? go->GetComponent<FadingGroundController>() : nullptr;
    });
}

CoinController* GameManager1::GetCoinControl() {
    return FromPool(listCoinControl, [this]() -> CoinController* {
        GameObject* go = NewInactive(coinPrefab);
        return go ? go->GetComponent<CoinController>() : nullptr;
    });
}

GameObject* GameManager1::GetObstacle() {
    return FromPool(listObstacle, [this] { return NewInactive(obstaclePrefab); });
}

GameObject* GameManager1::GetCoinExplode() {
    return FromPool(listCoinExplode, [this] { return NewInactive(coinExplodePrefab); });
}

}  // namespace path_runner
