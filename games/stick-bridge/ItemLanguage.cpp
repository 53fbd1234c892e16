/*
 * Applies the button's language, then swaps the language panel for home.
 */
#include "games/stick-bridge/ItemLanguage.h"

#include "games/stick-bridge/MyLanguageManager.h"
#include "games/stick-bridge/UIManager1.h"

namespace stick_bridge {

void ItemLanguage::OnClick() {
    // Comes before ShowHome because HomePanelView copies its texts from DataManager when it is
    // enabled.
    MyLanguageManager::ChangeLangue(DataManager::LanguageName(myLanguage));
    if (UIManager1* ui = UIManager1::instance.get()) {
        ui->ShowHome(true);
        if (ui->Lang) ui->Lang->SetActive(false);
    }
}

void ItemLanguage::DeclareMethods(platform::Methods& m) { m.Add("OnClick", &ItemLanguage::OnClick); }

}  // namespace stick_bridge
