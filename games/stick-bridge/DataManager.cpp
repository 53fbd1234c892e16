/*
 * Holds the run's score, the best score and the language in statics, and mirrors the last two in
 * the store.
 */
#include "games/stick-bridge/DataManager.h"

#include "platform/store/Store.h"

namespace stick_bridge {

using platform::Store;

// kNames must keep the order of the enum; an index outside its 11 entries yields "en".
const char* DataManager::LanguageName(Language l) {
    static const char* kNames[] = {"en", "ko", "tr", "ru", "de", "es", "ar", "fr", "pt", "th", "hi"};
    const int i = static_cast<int>(l);
    return i >= 0 && i < 11 ? kNames[i] : "en";
}

void DataManager::Awake() {
    _score = 0;
    if (Store::HasKey("HighScore")) {
        _hscore = Store::GetInt("HighScore", 0);
    } else {
        _hscore = 0;
        Store::SetInt("HighScore", 0);
    }
    if (Store::HasKey("Language")) {
        _currentLanguage = Store::GetString("Language", "en");
    } else {
        _currentLanguage = "en";
        Store::SetString("Language", "en");
    }
}

// The guard tests the run's score, not v, so setScore has to come first: with best 9 and score 12,
// v is stored.
void DataManager::setHscore(int v) {
    if (_hscore >= _score) return;
    _hscore = v;
    Store::SetInt("HighScore", v);
}

void DataManager::setCurrentLanguage(const std::string& code) {
    _currentLanguage = code;
    Store::SetString("Language", code);
}

}  // namespace stick_bridge
