/*
 * Shows the running score and apples during play, and the popups for a landing. Enabling the panel
 * picks the tutorial or the normal layout from UIManager1; Movement then writes the score label
 * and starts a popup once it has judged the stick. A popup stays active until ResetAnimation puts
 * it away.
 */
#include "games/stick-bridge/InGameView.h"

#include "games/stick-bridge/UIManager1.h"
#include "shell/GlobalValue.h"

namespace stick_bridge {

using namespace platform;

namespace {
void Pop(const Ref<TweenPosition>& t) {
    if (!t) return;
    t->gameObject()->SetActive(true);
    t->PlayForward();
}
// Toggles the label's parent, so whatever else sits under that parent hides with the number.
void ShowParent(const Ref<Text>& label, bool on) {
    if (label && label->transform()->parent()) label->transform()->parent()->gameObject()->SetActive(on);
}
}  // namespace

void InGameView::Awake() { instance = this; }

void InGameView::OnEnable() {
    const bool tutorial = UIManager1::instance && UIManager1::instance->isTutorial;
    ShowParent(score, !tutorial);
    ShowParent(apple, !tutorial);
    if (touch) touch->gameObject()->SetActive(tutorial);
    if (homeButton) homeButton->SetActive(tutorial);
    if (tutorial) return;
    if (score) score->text = std::string("0");
    if (apple) apple->text = std::to_string(shell::GlobalValue::Apple());
}

void InGameView::DeclareMethods(Methods& m) {
    m.Add("GoodPointAnimation", &InGameView::GoodPointAnimation);
    m.Add("GreatPointAnimation", &InGameView::GreatPointAnimation);
    m.Add("PerfectPointAnimation", &InGameView::PerfectPointAnimation);
    m.Add("ResetAnimation", &InGameView::ResetAnimation);
    m.Add("OnBack", &InGameView::OnBack);
}

void InGameView::GoodPointAnimation() { Pop(good); }
void InGameView::GreatPointAnimation() { Pop(great); }
void InGameView::PerfectPointAnimation() { Pop(perfect); }

void InGameView::ResetAnimation() {
    for (const Ref<TweenPosition>* t : {&good, &great, &perfect}) {
        // Puts away just the first active popup in this order; a second active one needs another
        // call.
        if (!*t || !(*t)->gameObject()->activeSelf()) continue;
        (*t)->gameObject()->SetActive(false);
        (*t)->ResetToBeginning();
        return;
    }
}

void InGameView::OnBack() { SceneManager::LoadScene("TGame3"); }

}  // namespace stick_bridge
