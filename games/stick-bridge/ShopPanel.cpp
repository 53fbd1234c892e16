/*
 * Adds a fixed number of apples for each pack tapped, and goes back to the home panel on the back
 * button or the back key. The key press leaves its frame number in a static, so other code can
 * tell in that frame that it was used.
 */
#include "games/stick-bridge/ShopPanel.h"

#include "games/stick-bridge/DataManager.h"
#include "games/stick-bridge/UIManager1.h"
#include "platform/input/Input.h"
#include "shell/GlobalValue.h"

namespace stick_bridge {

using namespace platform;

namespace {
void AddApples(int n) { shell::GlobalValue::SetApple(shell::GlobalValue::AddToKey(shell::GlobalValue::apple, n)); }
}  // namespace

bool ShopPanel::HandledBackThisFrame() { return backFrame_ == Time::frameCount(); }

void ShopPanel::OnEnable() {
    if (ShopTittle) ShopTittle->text = DataManager::shop();
}

void ShopPanel::Update() {
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    // Only the key path records the frame. The field starts at -1, which matches no frame, so the
    // answer is false until the first press.
    backFrame_ = Time::frameCount();
    OnBack();
}

void ShopPanel::DeclareMethods(Methods& m) {
    m.Add("OnBack", &ShopPanel::OnBack);
    m.Add("OnItem1Click", &ShopPanel::OnItem1Click);
    m.Add("OnItem2Click", &ShopPanel::OnItem2Click);
    m.Add("OnItem3Click", &ShopPanel::OnItem3Click);
    m.Add("OnItem4Click", &ShopPanel::OnItem4Click);
}

void ShopPanel::OnBack() {
    if (UIManager1* ui = UIManager1::instance.get()) ui->ShowHome(true);
    gameObject()->SetActive(false);
}

void ShopPanel::OnItem1Click() { AddApples(500); }
void ShopPanel::OnItem2Click() { AddApples(1100); }
void ShopPanel::OnItem3Click() { AddApples(3000); }
void ShopPanel::OnItem4Click() { AddApples(5000); }

}  // namespace stick_bridge
