/*
 * Finds the six picture buttons by name, attaches their listeners in Start and keeps the coin
 * label current in Update. Five pictures load their scenes directly, while Party_Img goes through
 * IsLock, which decides at the click between the game and a rating request.
 */
#include "shell/MainScene.h"

#include "platform/store/Store.h"
#include "shell/GlobalValue.h"
#include "shell/RateLock.h"
#include "shell/Service.h"

namespace shell {
namespace {
using platform::Button;
using platform::Ref;
using platform::SceneManager;

// Returns null with a warning when the canvas, the child or its Button is missing; OnClick then
// skips it, so one absent picture does not stop the others.
Button* ButtonUnderCanvas(const char* name) {
    platform::GameObject* canvas = platform::GameObject::Find("Canvas");
    platform::Transform* t = canvas ? canvas->transform()->Find(name) : nullptr;
    Button* b = t ? t->gameObject()->GetComponent<Button>() : nullptr;
    if (!b) platform::Log::Warn("MainScene: no button Canvas/", name);
    return b;
}

void OnClick(const Ref<Button>& b, std::function<void()> fn) {
    if (b) b->onClick.AddListener(std::move(fn));
}
}  // namespace

void MainScene::Start() {
    service = Service::OnMainCamera("MainScene");
    Jump_Img = ButtonUnderCanvas("Jump_Img");
    Sausage_Img = ButtonUnderCanvas("Sausage_Img");
    Pen_Img = ButtonUnderCanvas("Pen_Img");
    Roer_Img = ButtonUnderCanvas("Roer_Img");
    Party_Img = ButtonUnderCanvas("Party_Img");
    Snowball_Img = ButtonUnderCanvas("Snowball_Img");

    Ref<MainScene> self(this);
    // Jump_Img gets two separate listeners: this one requests the UI type, the next loads the
    // scene.
    OnClick(Jump_Img, [self] {
        if (self && self->service) self->service->CallUIType();
    });
    OnClick(Jump_Img, [] { SceneManager::LoadScene("KWMainMenu"); });
    OnClick(Sausage_Img, [] { SceneManager::LoadScene("PombleMainMenu"); });
    OnClick(Pen_Img, [] { SceneManager::LoadScene("PreLoad"); });
    OnClick(Roer_Img, [] { SceneManager::LoadScene("Chiji"); });
    OnClick(Party_Img, [self] {
        if (self) self->IsLock();
    });
    OnClick(Snowball_Img, [] { SceneManager::LoadScene("EnterName"); });

    if (platform::GameObject* gold = platform::GameObject::Find("Gold_txt"))
        gold_txt = gold->GetComponent<platform::Text>();
    // Sets the lock picture once; after this only IsLock updates it, on a click.
    if (Game5Lock) Game5Lock->SetActive(RateLock::Locked());
}

void MainScene::Update() {
    if (!gold_txt) return;
    int coin = platform::Store::GetInt("Coin", 0);
    // shownCoin_ starts at -2^40, which no int can equal, so the first pass writes the label even
    // for a balance of 0.
    if (coin == shownCoin_) return;
    shownCoin_ = coin;
    gold_txt->text = std::to_string(coin);
}

void MainScene::IsLock() {
    if (RateLock::Locked()) {
        if (Game5Lock) Game5Lock->SetActive(true);
        if (service) service->CallComment(2);
    } else {
        // The lock may have opened since Start, so the picture is cleared before leaving.
        if (Game5Lock) Game5Lock->SetActive(false);
        SceneManager::LoadScene("QDVB");
    }
}

void MainScene::DeclareMethods(platform::Methods& m) { m.Add("IsLock", &MainScene::IsLock); }

}  // namespace shell
