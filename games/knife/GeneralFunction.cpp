/*
 * Keeps the apple count on screen and the shop's ad button working while Home2 or TGame2 is the
 * active scene. One instance is kept across scene loads; Awake wires it up and Update removes it
 * once another scene is active. The label changes along two paths: a subscription to the stored
 * apple count, and UpdateApple, which reads the count on demand.
 */
#include "games/knife/GeneralFunction.h"

#include "games/knife/CUtils.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"

namespace knife {

using namespace platform;

bool GeneralFunction::IsKnifeScene(const std::string& scene) { return scene == "Home2" || scene == "TGame2"; }

std::string GeneralFunction::LoadedSceneName() { return SceneManager::GetActiveScene().name; }

void GeneralFunction::DeclareMethods(Methods& m) {
    m.Add("UpdateApple", &GeneralFunction::UpdateApple);
    m.Add("LoadSceneByName", &GeneralFunction::LoadSceneByName);
    m.Add("LoadSceneWithLoadingScreen", &GeneralFunction::LoadSceneWithLoadingScreen);
    m.Add("OnAdsClick", &GeneralFunction::OnAdsClick);
}

void GeneralFunction::Awake() {
    // A false result ends Awake here, so such an instance never subscribes to the apple count or
    // hooks the button.
    if (!KeepFirstAcrossLoads(intance, this)) return;

    GameObject* holder = GameObject::Find("GeneralFunction");
    if (holder) {
        if (Transform* t = holder->transform()->Find("TopRightCorner/Text"))
            appleLbl = t->gameObject()->GetComponent<Text>();
        if (IsKnifeScene(LoadedSceneName())) {
            if (Transform* corner = holder->transform()->Find("TopRightCorner")) corner->gameObject()->SetActive(true);
            UpdateApple();
        }
    }
    // The stored apple count is the truth; the corner follows every change of it.
    Ref<GeneralFunction> self(this);
    // The handler holds a Ref and tests it before use, so a change that arrives after this object
    // is gone touches nothing.
    shell::GlobalValue::appleStored().Subscribe(
        [self](int v) {
            if (self && self->appleLbl) self->appleLbl->text = std::to_string(v);
        },
        this);

    if (Transform* t = transform()->Find("ShopUI/ParentBG/AdsBtn")) {
        adsButton = t->gameObject()->GetComponent<Button>();
        if (adsButton)
            adsButton->onClick.AddListener([self] {
                if (self) self->OnAdsClick();
            });
    }
}

void GeneralFunction::OnAdsClick() {
    GameObject* cam = GameObject::Find("Main Camera");
    // Order 20 is the one RegisterModule rewards with fifty apples; without a camera or its
    // Service the tap does nothing.
    if (auto* s = cam ? cam->GetComponent<shell::Service>() : nullptr) s->CallVideo(20);
}

void GeneralFunction::Update() {
    // Checked each frame, because the object outlives the scene that created it.
    if (!IsKnifeScene(LoadedSceneName())) Destroy(gameObject());
}

void GeneralFunction::UpdateApple() {
    if (appleLbl) appleLbl->text = std::to_string(shell::GlobalValue::Apple());
}

void GeneralFunction::LoadSceneByName(const std::string& name) { SceneManager::LoadScene(name); }

void GeneralFunction::LoadSceneWithLoadingScreen(const std::string&) { CUtils::LoadScene(1, true); }

}  // namespace knife
