#include "games/stick-bridge/GameManager.h"

#include "games/stick-bridge/DelegateManager.h"
#include "games/stick-bridge/InGameView.h"
#include "games/stick-bridge/ShopPanel.h"
#include "games/stick-bridge/UIManager1.h"
#include "platform/core/IntMath.h"
#include "platform/input/Input.h"
#include "shell/AudioController.h"
#include "shell/GlobalValue.h"

namespace stick_bridge {

using namespace platform;

namespace {
void SetActive(const Ref<GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}
bool InTutorial() { return UIManager1::instance && UIManager1::instance->isTutorial; }
}  // namespace

GameManager* GameManager::Find() {
    GameObject* m = GameObject::Find("Manager");
    Transform* t = m ? m->transform()->Find("GameManager") : nullptr;
    return t ? t->gameObject()->GetComponent<GameManager>() : nullptr;
}

void GameManager::Awake() {
    keepAwakeBefore_ = Screen::keepAwake();
    Screen::setKeepAwake(true);
}

void GameManager::OnEnable() {
    moveDone_ = DelegateManager::onMoveDone().Subscribe([this] { MoveDone(); }, this);
}

void GameManager::OnDisable() {
    if (moveDone_) DelegateManager::onMoveDone().Unsubscribe(moveDone_);
    moveDone_ = 0;
}

void GameManager::OnDestroy() {
    // The scene is left or reloaded: its loop and the growing sound end with it (the shared player
    // that plays them outlives the scene), and the screen may sleep again.
    if (auto* a = shell::AudioController::instance.get()) {
        a->StopInGamePlaySound();
        a->StopLineIncreaseSound();
    }
    Screen::setKeepAwake(keepAwakeBefore_);
}

void GameManager::DeclareMethods(Methods& m) {
    m.Add("SetRandomEnvironment", &GameManager::SetRandomEnvironment);
    m.Add("MoveDone", &GameManager::MoveDone);
}

void GameManager::Update() {
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    // While the apple-pack panel shows, its back button alone answers the key (it may have closed
    // the panel earlier in this frame).
    if (ShopPanel::HandledBackThisFrame()) return;
    if (UIManager1* ui = UIManager1::instance.get())
        if (ui->panelShop && ui->panelShop->gameObject()->activeInHierarchy()) return;
    SceneManager::LoadScene("MainMenu");
}

void GameManager::MoveDone() {
    const size_t first = isPilarOne ? 0 : 1;
    if (first < pillars.size() && pillars[first]) {
        std::vector<Transform*> cherries;
        for (Transform* c : pillars[first]->transform()->children())
            if (c->gameObject()->CompareTag("Cherry")) cherries.push_back(c);
        for (Transform* c : cherries) {
            c->SetParent(nullptr, true);
            Destroy(c->gameObject());
        }
    }
    isPilarOne = !isPilarOne;
    // The markers of the stand now under the hero go off; those of the stand ahead come on.
    for (auto* g : {&pilarOneMidpoint, &pilarOneOtherpointL, &pilarOneOtherpointR}) SetActive(*g, isPilarOne);
    for (auto* g : {&pilarTwoMidPoint, &pilarTwoOtherpointL, &pilarTwoOtherpointR}) SetActive(*g, !isPilarOne);
    if (isCheeyCollected) {
        isCheeyCollected = false;
        shell::GlobalValue::SetApple(platform::AddSaturated(shell::GlobalValue::Apple(), 2));
        if (InGameView* v = InGameView::instance.get())
            if (v->apple) v->apple->text = std::to_string(shell::GlobalValue::Apple());
    }
}

void GameManager::GenrateCherry(float gap) {
    const bool tutorial = InTutorial();
    if (tutorial && Random::Range(0, 4) > 1) {
        isCherryGenerated = false;
        return;
    }
    isCherryGenerated = true;
    const Ref<GameObject>& startMarker = isPilarOne ? pilar2StartCheryPos : pilar1StartCheryPos;
    if (!startMarker || !pilar1StartCheryPos || !cherry) return;
    const float x0 = startMarker->transform()->localPosition().x;
    float offset = 0.7f;
    if (!tutorial) offset = gap > 6 ? Random::Range(0.4f, 0.6f) : Random::Range(0.2f, 0.4f);
    Log::Info("stick-bridge: cherry gap ", gap);
    const size_t standIndex = isPilarOne ? 0 : 1;
    if (standIndex >= pillars.size() || !pillars[standIndex]) return;
    GameObject* c = Instantiate(cherry.get(), Vector3(0, 0, 0), Quat::identity);
    if (!c) return;
    c->transform()->SetParent(pillars[standIndex]->transform(), false);
    const Vector3 ref = pilar1StartCheryPos->transform()->localPosition();
    c->transform()->setLocalPosition(Vector3(x0 - offset, ref.y - 0.1f, ref.z));
    c->SetActive(true);
}

void GameManager::SetRandomEnvironment() {
    const int n = static_cast<int>(environments.size());
    // The draw repeats until it differs from the previous one, which needs two to choose from.
    if (n < 2) {
        Log::Warn("stick-bridge: SetRandomEnvironment needs two environments, has ", n);
        return;
    }
    do {
        currentEnvironment = Random::Range(0, n);
    } while (currentEnvironment == previousEnvironment);
    for (int i = 0; i < n; ++i) SetActive(environments[static_cast<size_t>(i)], i == currentEnvironment);
}

}  // namespace stick_bridge
