/*
 * Runs the menu on values kept in the Store: level, gold, nickname, owned skins ("Skin" plus a
 * number) and the worn one ("CurSkin"). Start fills in first values and finds the scene objects,
 * which later methods reach through Refs. skinNum is the skin on the stand and may differ from the
 * worn one while browsing. Button handlers change the Store first and then redraw from it, and a
 * round begins by loading "game", directly or after the reward panel.
 */
#include "games/hook-arena/MenuManager_hook.h"

#include "games/hook-arena/Controll.h"
#include "games/hook-arena/GameManager_hook.h"
#include "games/hook-arena/Metrica.h"
#include "games/hook-arena/Nicknames.h"
#include "platform/audio/Audio.h"
#include "platform/core/IntMath.h"
#include "platform/store/Store.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "shell/GlobalValue.h"
#include "shell/Service_hook.h"

namespace hook_arena {

using namespace platform;

namespace {
shell::Service_hook* Bridge() {
    GameObject* cam = GameObject::Find("Main Camera");
    return cam ? cam->GetComponent<shell::Service_hook>() : nullptr;
}
InputField* NameField() {
    GameObject* go = GameObject::Find("InputField");
    return go ? go->GetComponent<InputField>() : nullptr;
}
// Strips blanks at both ends and leaves inner ones, so "  Ann B " gives "Ann B". Text made only of
// blanks gives an empty string, which ChangeNickname treats as no entry.
std::string Trim(const std::string& s) {
    const char* ws = " \t\r\n";
    size_t a = s.find_first_not_of(ws);
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(ws);
    return s.substr(a, b - a + 1);
}
// Accepts an empty Ref, and calls SetActive only on a real change, so Update can call it every
// frame.
void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get(); g && g->activeSelf() != on) g->SetActive(on);
}
}  // namespace

void MenuManager_hook::Start() {
    if (!Store::HasKey("LevelIndex")) Store::SetInt("LevelIndex", 1);
    if (!Store::HasKey("RewardHook")) Store::SetInt("RewardHook", 0);
    Time::setTimeScale(1);
    if (levelShow) levelShow->text = "第 " + std::to_string(Store::GetInt("LevelIndex")) + " 关";
    // The marker is written in the same branch as the gifts, so 100 gold and skin 0 are handed out
    // once and later visits keep what the player has.
    if (Store::GetInt("firstStart") == 0) {
        Store::SetInt("firstStart", 1);
        Store::SetInt("Skin0", 1);
        Store::SetInt("Gold", 100);
        Store::SetString("Nickname", "魔法小王子");
    }
    if (InputField* f = NameField()) f->SetTextWithoutNotify(Store::GetString("Nickname"));

    // These lookups by name come before SkinMenu is switched off below. An object that is not
    // found leaves its Ref empty, and the users of these Refs test for that.
    t_gold = GameObject::Find("t_gold");
    MainMenu = GameObject::Find("MainMenu");
    SkinMenu = GameObject::Find("SkinMenu");
    skinPlace = GameObject::Find("skinPlace");
    BUY = GameObject::Find("BUY");
    SELECT = GameObject::Find("SELECT");
    selectLabel_ = SELECT ? SELECT->GetComponentInChildren<Text>() : nullptr;
    GameObject* gmObj = GameObject::Find("GameManager");
    GM = gmObj ? gmObj->GetComponent<GameManager_hook>() : nullptr;
    if (SkinMenu) SkinMenu->SetActive(false);
    // Adding zero changes no gold; the call is there to fill the label.
    SetGold(0);
    skinNum = Store::GetInt("CurSkin");
    ShowSkin(skinNum);
}

void MenuManager_hook::Update() {
    // Value 1 shows the more button and hides the gold button. Otherwise the gold button follows
    // the video switch, and skinBtn is moved far off instead of being deactivated.
    if (shell::GlobalValue::UITpyeAppear() == 1) {
        Show(goldBtn, false);
        Show(moreBtn, true);
    } else {
        const bool video = shell::GlobalValue::VideoAppear() == 1;
        Show(goldBtn, video);
        Show(moreBtn, false);
        if (skinBtn) skinBtn->transform()->setLocalPosition(Vector3(0, 9999, 0));
    }
    if (!camera_) camera_ = GameObject::Find("Main Camera");
    if (GameObject* cam = camera_.get()) {
        const Vector3 target = menuStep == 0 ? Vector3(0, 50, -47) : Vector3(0, 40, -25);
        // Covers a share of the remaining distance each frame, so the camera slows as it nears the
        // target. With a frame of 0.02 s the share is 0.08: going from z -47 to -25, the first
        // step reaches -45.24.
        cam->transform()->setPosition(Vec::Lerp(cam->transform()->position(), target, 4 * Time::deltaTime()));
    }
}

// n is an amount to add, not a new total; a purchase passes a negative one. The label is written
// from the stored result.
void MenuManager_hook::SetGold(int n) {
    Store::SetInt("Gold", AddSaturated(Store::GetInt("Gold"), n));
    if (t_gold)
        if (auto* t = t_gold->GetComponent<Text>()) t->text = std::to_string(Store::GetInt("Gold"));
}

int MenuManager_hook::SkinCount() const { return GM ? static_cast<int>(GM->Skins.size()) : 0; }

// The stand is cleared before num is checked, so a number out of range or an empty skin slot
// leaves it bare.
void MenuManager_hook::ShowSkin(int num) {
    GameObject* place = skinPlace.get();
    if (!place) return;
    // Walks a copy of the child list, so that removing children cannot disturb the loop.
    for (Transform* ch : std::vector<Transform*>(place->transform()->children())) Destroy(ch->gameObject());
    if (num < 0 || num >= SkinCount() || !GM->Skins[num]) return;
    GameObject* model = Instantiate(GM->Skins[num].get(), place->transform(), false);
    if (!model) return;
    model->transform()->setLocalScale(model->transform()->localScale() * 1.5f);
    // The stand shows the fighter; it neither walks, throws nor falls off.
    if (auto* c = model->GetComponent<Controll>()) c->setEnabled(false);
    if (auto* rb = model->GetComponent<Rigidbody>()) rb->setIsKinematic(true);
}

void MenuManager_hook::Click() {
    if (GameObject* go = GameObject::Find("GameManager"))
        if (auto* s = go->GetComponent<AudioSource>()) s->Play();
}

void MenuManager_hook::GetInputName() {
    const auto& list = Nicknames();
    // Relies on the list holding at least one name and on Range leaving out its upper bound, since
    // size() itself is not a valid index.
    const std::string& name = list[Random::Range(0, static_cast<int>(list.size()))];
    Store::SetString("Nickname", name);
    if (InputField* f = NameField()) f->SetTextWithoutNotify(name);
}

void MenuManager_hook::ChangeNickname() {
    // A typed name is kept once editing ends; a blank entry leaves the stored name as it was.
    InputField* f = NameField();
    if (!f) return;
    std::string name = Trim(f->text());
    if (name.empty()) {
        f->SetTextWithoutNotify(Store::GetString("Nickname"));
        return;
    }
    Store::SetString("Nickname", name);
    if (name != f->text()) f->SetTextWithoutNotify(name);
}

// With the video switch on, this only opens the reward panel, and ButtonYes or ButtonNo carries on
// from there. With it off the round loads at once, without the respawn reward.
void MenuManager_hook::ButtonPlay() {
    if (auto* b = Bridge()) b->CallUIType();
    if (shell::GlobalValue::VideoAppear() == 1) {
        Show(rewardPanle, true);
    } else {
        Store::SetInt("RewardHook", 0);
        Click();
        SceneManager::LoadScene("game");
    }
    shell::Service_hook::reviveCount = 0;
}

void MenuManager_hook::ButtonYes() {
    // Order 33 stores 120 in RewardHook and loads "game" itself, so nothing is loaded here.
    if (auto* b = Bridge()) b->CallVideo(33);
}

void MenuManager_hook::ButtonNo() {
    // RewardHook persists in the Store; without this reset a reward from an earlier round would
    // apply again.
    Store::SetInt("RewardHook", 0);
    Click();
    SceneManager::LoadScene("game");
}

void MenuManager_hook::ButtonSkins() {
    menuStep = 1;
    Show(SkinMenu, true);
    Show(MainMenu, false);
    // A slide of zero keeps skinNum and redraws the model and the buy and wear buttons.
    ButtonSlide(0);
    Click();
}

// BUY and SELECT are shown in turn. If skin 2 is owned while CurSkin is 0, SELECT can be pressed;
// once CurSkin is 2 it is disabled and its caption changes.
void MenuManager_hook::ShowOwned() {
    const bool owned = Store::GetInt("Skin" + std::to_string(skinNum)) != 0;
    Show(BUY, !owned);
    Show(SELECT, owned);
    // The skin already worn says so, and there is nothing to press.
    const bool worn = owned && skinNum == Store::GetInt("CurSkin");
    if (Button* b = SELECT ? SELECT->GetComponent<Button>() : nullptr) b->setInteractable(!worn);
    if (selectLabel_) selectLabel_->text = worn ? "已穿上" : "穿上";
}

void MenuManager_hook::ButtonSlide(int n) {
    Click();
    const int count = SkinCount();
    if (count <= 0) return;
    skinNum += n;
    // Wraps at both ends. With five skins, 4 + 1 becomes 0 and 0 - 1 becomes 4. A larger overshoot
    // also lands on the first or last skin, not a remainder.
    if (skinNum >= count) skinNum = 0;
    if (skinNum < 0) skinNum = count - 1;
    ShowSkin(skinNum);
    ShowOwned();
}

void MenuManager_hook::TryBuySkin() {
    Click();
    // Exactly 300 is enough and leaves 0. The same price is repeated in the SetGold call, so the
    // two must change together.
    if (Store::GetInt("Gold") < 300) return;
    SetGold(-300);
    Store::SetInt("Skin" + std::to_string(skinNum), 1);
    // A bought skin is worn at once, which is why ShowOwned then draws SELECT as disabled.
    Store::SetInt("CurSkin", skinNum);
    ShowOwned();
    if (Metrica* m = Metrica::Find()) m->skin_unlock("hero", std::to_string(skinNum), "common", "specific_currency");
}

void MenuManager_hook::ButtonSelect() {
    // Wearing an owned skin: without it a bought skin could only be worn again by buying another.
    Click();
    // An unowned skin must not reach CurSkin.
    if (Store::GetInt("Skin" + std::to_string(skinNum)) == 0) return;
    Store::SetInt("CurSkin", skinNum);
    ShowOwned();
}

void MenuManager_hook::ButtonHome() {
    Click();
    menuStep = 0;
    Show(SkinMenu, false);
    Show(MainMenu, true);
}

void MenuManager_hook::ButtonBack() {
    ButtonHome();
    // Browsing can leave skinNum on a skin that is not worn, so the stand returns to the stored
    // one. ButtonHome alone leaves it where it was.
    skinNum = Store::GetInt("CurSkin");
    ShowSkin(skinNum);
}

void MenuManager_hook::ButtonMore() {
    if (GameObject* ads = GameObject::Find("ADS")) Destroy(ads);
    // The recorder outlives scene loads, so it has to be destroyed here or it would keep running
    // after the menu is left.
    if (Metrica* m = Metrica::Find()) Destroy(m->gameObject());
    SceneManager::LoadScene("Mainmenu");
}

// ButtonSlide, SetGold and ShowSkin take an int; the other handlers take nothing.
void MenuManager_hook::DeclareMethods(Methods& m) {
    m.Add("GetInputName", &MenuManager_hook::GetInputName);
    m.Add("ChangeNickname", &MenuManager_hook::ChangeNickname);
    m.Add("ButtonPlay", &MenuManager_hook::ButtonPlay);
    m.Add("ButtonYes", &MenuManager_hook::ButtonYes);
    m.Add("ButtonNo", &MenuManager_hook::ButtonNo);
    m.Add("ButtonSkins", &MenuManager_hook::ButtonSkins);
    m.Add("ButtonSlide", &MenuManager_hook::ButtonSlide);
    m.Add("TryBuySkin", &MenuManager_hook::TryBuySkin);
    m.Add("ButtonSelect", &MenuManager_hook::ButtonSelect);
    m.Add("ButtonHome", &MenuManager_hook::ButtonHome);
    m.Add("ButtonBack", &MenuManager_hook::ButtonBack);
    m.Add("ButtonMore", &MenuManager_hook::ButtonMore);
    m.Add("SetGold", &MenuManager_hook::SetGold);
    m.Add("ShowSkin", &MenuManager_hook::ShowSkin);
}

}  // namespace hook_arena
