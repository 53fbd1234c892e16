#pragma once
#include <string>

#include "platform/Engine.h"

namespace stick_bridge {

// The game's run data; the values are static and outlive the scene. Creating the component (every
// load of "TGame3") starts a run: score 0, the stored best and language read (stored on first use).
class DataManager : public platform::Behaviour {
public:
    enum class Language { en, ko, tr, ru, de, es, ar, fr, pt, th, hi };
    static const char* LanguageName(Language l);

    static int score() { return _score; }
    static void setScore(int v) { _score = v; }
    static int hscore() { return _hscore; }
    // Raised only while the run's score is above the best; the value is stored as "HighScore".
    static void setHscore(int v);
    static const std::string& currentLanguage() { return _currentLanguage; }
    static void setCurrentLanguage(const std::string& code);  // stored as "Language" at once

    static const std::string& hero() { return _hero; }
    static void setHero(const std::string& v) { _hero = v; }
    static const std::string& shop() { return _shop; }
    static void setShop(const std::string& v) { _shop = v; }
    static const std::string& scoreTittle() { return _scoreTittle; }
    static void setScoreTittle(const std::string& v) { _scoreTittle = v; }
    static const std::string& best() { return _best; }
    static void setBest(const std::string& v) { _best = v; }
    static const std::string& gameOver() { return _gameOver; }
    static void setGameOver(const std::string& v) { _gameOver = v; }
    static const std::string& buy() { return _buy; }
    static void setBuy(const std::string& v) { _buy = v; }

    int executionOrder() const override { return -50; }  // before the language manager and panels
    void Awake() override;

private:
    static inline int _score = 0, _hscore = 0;
    static inline std::string _hero, _shop, _scoreTittle, _best, _gameOver, _buy;
    static inline std::string _currentLanguage = "en";
};

}  // namespace stick_bridge
