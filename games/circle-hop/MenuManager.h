#pragma once
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/ui/UI.h"

namespace shell {
class Service;
}

namespace circle_hop::Pellory {

class GameManager;
class CharactersCtrl;

// The play, end and character panels: score, best, acorns, new records, unlocks and the host buttons.
class MenuManager : public platform::Behaviour {
public:
    static inline platform::Ref<MenuManager> instance;  // the first to wake

    platform::Ref<platform::GameObject> panelGamePlay, panelEnd, panelCharacters;
    platform::Ref<platform::GameObject> tapToJump, backButton;
    platform::Ref<platform::GameObject> ShopVideoBtn;
    platform::Ref<platform::GameObject> imgBestScore;
    platform::Ref<platform::GameObject> score, acornQty, acornQtyEnd, bestScoreEnd, bestScoreGame, addedAcorns;
    platform::Ref<platform::GameObject> iconSound;
    platform::Ref<platform::GameObject> btnNewCharacter;
    // Sprite resource names in unlock order; the part after the last '/' is the character's name.
    std::vector<std::string> characterSprites;
    std::string iconSoundOn, iconSoundOff;
    int priceForOneCharacter = 100;
    int AccornsToAdd = 0;
    std::vector<platform::Ref<platform::GameObject>> chidPanelChar;
    platform::Ref<platform::Image> imgNewCharacter;
    platform::Ref<platform::Image> imgSound;
    platform::Ref<platform::Text> txtScore, txtAcornQty, txtAcornQtyEnd, txtBestScoreEnd, txtBestScoreGame,
        txtAddedAcorns;
    platform::Ref<GameManager> gameManager;
    platform::Ref<platform::Animator> animBestScoreEnd;
    int lastBestScore = 0;
    int bestScoreTimesHit = 0;
    int gamesCount = 0;
    platform::Color colorBestScoreEnd = platform::Color::white();
    platform::Ref<CharactersCtrl> characterCtrl;
    std::string strBestScoreAnim = "IsNewBest";
    platform::Ref<shell::Service> service;
    platform::Ref<platform::Button> VideoBtn, CommentBtn;

    // The name a character sprite stands for.
    static std::string SpriteName(const std::string& sprite);

    // Wakes after the game state and the character loader it reads.
    int executionOrder() const override { return -45; }
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void DeclareMethods(platform::Methods& m) override;

    void ShowScore();
    void ShowScore(int addedScore, platform::GameObject* obj);
    void ShowGameOverMenu();
    void Check4NewCharacter();
    void PanelsActivity(bool isPanelGamePlayOn, bool isPanelEndOn, bool isPanelCharactersOn);
    void BtnSound();
    void BtnCharacterChoose();
    void BtnInCharacterPanel(platform::GameObject* obj);
    void BtnNewCharacterSelect();
    void BtnClose();
    void BackMain();
    void BackGame();
    void OnReStartPlay();
    void AfterVideoAd();
    void GetVideoAfter();
    platform::Routine WaitAndShowNewRecord(float waitTime);

private:
    int StoredAcorns() const;
    // The end panel's acorns held over the price of one character.
    void ShowAcornsEnd();
    // The end panel shown again from the character panel: the acorns held now, and no offer of a
    // character that is already the chosen one.
    void RefreshEndPanel();
    std::string Key(const std::string GameManager::*field, const char* fallback) const;
    void KeepBest();
};

}  // namespace circle_hop::Pellory
