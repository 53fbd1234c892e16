/*
 * Leaves the chosen language as it is: shows home if the UI manager exists, then hides its own
 * object.
 */
#include "games/stick-bridge/LanguageViewPanel.h"

#include "games/stick-bridge/UIManager1.h"

namespace stick_bridge {

void LanguageViewPanel::OnBack() {
    if (UIManager1* ui = UIManager1::instance.get()) ui->ShowHome(true);
    gameObject()->SetActive(false);
}

void LanguageViewPanel::DeclareMethods(platform::Methods& m) { m.Add("OnBack", &LanguageViewPanel::OnBack); }

}  // namespace stick_bridge
