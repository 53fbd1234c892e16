/*
 * Turns a language code into a localization table and copies the six texts into DataManager. Awake
 * and the language buttons both go through ChangeLangue, while the changed event covers a switch
 * made elsewhere. Panels read the copies, so a text already on screen changes only when its panel
 * reads it again.
 */
#include "games/stick-bridge/MyLanguageManager.h"

#include "games/stick-bridge/DataManager.h"
#include "platform/services/Services.h"

namespace stick_bridge {

using platform::Localization;

std::string MyLanguageManager::TableOf(const std::string& code) {
    platform::SystemLanguage l;
    // Empty, unparsable and Unknown codes give "", which ChangeLangue takes as its cue for
    // English.
    if (code.empty() || !platform::Device::Parse(code, l) || l == platform::SystemLanguage::Unknown) return "";
    return platform::Device::NameOf(l);
}

void MyLanguageManager::Awake() {
    langManager = true;
    const std::string device = platform::Device::languageName();
    // Done before subscribing, and then overridden by the stored language below.
    if (Localization::HasLanguage(device)) Localization::SetLanguage(device);
    subscription_ = Localization::changed().Subscribe([](const std::string&) { OnChangeLanguage(); }, this);
    ChangeLangue(DataManager::currentLanguage());
}

void MyLanguageManager::OnDisable() {
    if (subscription_) Localization::changed().Unsubscribe(subscription_);
    // Zero marks no subscription, so a repeated disable does nothing.
    subscription_ = 0;
}

void MyLanguageManager::ChangeLangue(const std::string& code) {
    DataManager::setCurrentLanguage(code);
    const std::string table = TableOf(code);
    // An unknown stored code keeps its value; the texts fall back to English.
    Localization::SetLanguage(table.empty() ? std::string("English") : table);
    // The texts are read again even when the service's language did not change (a fresh scene).
    OnChangeLanguage();
}

void MyLanguageManager::OnChangeLanguage() {
    DataManager::setHero(Localization::Get("Dornel.Hero"));
    DataManager::setShop(Localization::Get("Dornel.Shop"));
    DataManager::setScoreTittle(Localization::Get("Dornel.Score"));
    DataManager::setBest(Localization::Get("Dornel.Best"));
    DataManager::setGameOver(Localization::Get("Dornel.GameOver"));
    DataManager::setBuy(Localization::Get("Dornel.Buy"));
}

}  // namespace stick_bridge
