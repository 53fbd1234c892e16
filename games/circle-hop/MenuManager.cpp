/*
 * Drives the play, end and character panels, shown one at a time, and the stored values behind
 * them. During a run ShowScore adds points and acorns and starts the delayed best-score write;
 * ShowGameOverMenu then opens the end panel and spends acorns on unlocks through
 * Check4NewCharacter. The character panel reads the earned flags written there and goes back to
 * the end panel by RefreshEndPanel. Acorn counts and earned flags are read from the store at each
 * use, so changes made elsewhere, such as a video reward, are picked up.
 */
#include "games/circle-hop/MenuManager.h"

#include "games/circle-hop/AudioManager.h"
#include "games/circle-hop/CharactersCtrl.h"
#include "games/circle-hop/GameManager.h"
#include "platform/core/IntMath.h"
#include "platform/store/Store.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"
#include "shell/StoreHelper.h"

namespace circle_hop::Pellory {

using namespace platform;

namespace {
// These three helpers accept empty references, so a scene lacking a label or panel just skips that
// step.
Text* TextOf(const Ref<GameObject>& go) { return go ? go->GetComponent<Text>() : nullptr; }
void Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void SetText(const Ref<Text>& t, const std::string& s) {
    if (t) t->text = s;
}
}  // namespace

// "ui/Char2" gives "Char2", and a name with no slash comes back whole. The result forms part of
// the earned key, so renaming a sprite loses its unlock.
std::string MenuManager::SpriteName(const std::string& sprite) {
    const size_t slash = sprite.rfind('/');
    return slash == std::string::npos ? sprite : sprite.substr(slash + 1);
}

// The fallbacks passed in repeat GameManager's default key names, so the same stored value is
// reached with or without a manager. Change the two together.
std::string MenuManager::Key(const std::string GameManager::*field, const char* fallback) const {
    return gameManager ? (*gameManager).*field : std::string(fallback);
}

int MenuManager::StoredAcorns() const { return Store::GetInt(Key(&GameManager::strAcorn, "acorns"), 0); }

void MenuManager::ShowAcornsEnd() {
    SetText(txtAcornQtyEnd, std::to_string(StoredAcorns()) + "/" + std::to_string(priceForOneCharacter));
}

void MenuManager::Awake() {
    if (!instance) instance = this;
    gameManager = GetComponent<GameManager>();
    if (!gameManager) gameManager = GameManager::instance.get();
    txtScore = TextOf(score);
    txtAcornQty = TextOf(acornQty);
    txtAcornQtyEnd = TextOf(acornQtyEnd);
    txtBestScoreEnd = TextOf(bestScoreEnd);
    txtBestScoreGame = TextOf(bestScoreGame);
    txtAddedAcorns = TextOf(addedAcorns);
    animBestScoreEnd = bestScoreEnd ? bestScoreEnd->GetComponent<Animator>() : nullptr;
    // The resting colour is kept at full alpha so that ShowGameOverMenu can put it back when there
    // is no new best.
    if (txtBestScoreEnd) {
        colorBestScoreEnd = txtBestScoreEnd->color;
        colorBestScoreEnd.a = 1;
    }
    characterCtrl = GetComponent<CharactersCtrl>();
    chidPanelChar.clear();
    if (panelCharacters)
        for (Transform* c : panelCharacters->transform()->children())
            if (c->gameObject()->name().find("Char") != std::string::npos) chidPanelChar.emplace_back(c->gameObject());
    imgNewCharacter = nullptr;
    if (btnNewCharacter)
        if (Transform* img = btnNewCharacter->transform()->Find("ImgNewCharacter"))
            imgNewCharacter = img->gameObject()->GetComponent<Image>();
}

void MenuManager::Start() {
    bestScoreTimesHit = 0;
    gamesCount = 0;
    Show(imgBestScore, false);
    Show(addedAcorns, false);
    Show(backButton, true);
    Show(tapToJump, true);
    lastBestScore = Store::GetInt(Key(&GameManager::strBestScore, "BestScore"), 0);
    SetText(txtBestScoreGame, "最高分: " + std::to_string(lastBestScore));
    ShowScore();
    PanelsActivity(true, false, false);

    GameObject* cam = GameObject::Find("Main Camera");
    service = cam ? cam->GetComponent<shell::Service>() : nullptr;
    if (VideoBtn) VideoBtn->gameObject()->SetActive(shell::GlobalValue::VideoAppear() == 1);
    if (CommentBtn) CommentBtn->gameObject()->SetActive(shell::GlobalValue::CommentAppear() == 1);
    // The handlers hold a Ref and test it at click time, since a bare pointer could dangle once
    // the manager is gone.
    Ref<MenuManager> self(this);
    if (VideoBtn)
        VideoBtn->onClick.AddListener([self] {
            if (self && self->service) self->service->CallVideo(1);
        });
    if (CommentBtn)
        CommentBtn->onClick.AddListener([self] {
            if (self && self->service) self->service->CallComment(1);
        });
}

void MenuManager::KeepBest() {
    // The new-record routine stores the best 0.4 s late; a reload or the back key within that time would
    // lose it, so whatever is still unstored goes in as the manager leaves.
    if (!gameManager) return;
    const std::string key = gameManager->strBestScore;
    if (gameManager->Score > Store::GetInt(key, 0)) Store::SetInt(key, gameManager->Score);
}

void MenuManager::OnDisable() { KeepBest(); }

void MenuManager::DeclareMethods(Methods& m) {
    m.Add("ShowScore", static_cast<void (MenuManager::*)()>(&MenuManager::ShowScore));
    m.Add("ShowGameOverMenu", &MenuManager::ShowGameOverMenu);
    m.Add("Check4NewCharacter", &MenuManager::Check4NewCharacter);
    m.Add("BtnSound", &MenuManager::BtnSound);
    m.Add("BtnCharacterChoose", &MenuManager::BtnCharacterChoose);
    m.Add("BtnInCharacterPanel", &MenuManager::BtnInCharacterPanel);
    m.Add("BtnNewCharacterSelect", &MenuManager::BtnNewCharacterSelect);
    m.Add("BtnClose", &MenuManager::BtnClose);
    m.Add("BackMain", &MenuManager::BackMain);
    m.Add("BackGame", &MenuManager::BackGame);
    m.Add("OnReStartPlay", &MenuManager::OnReStartPlay);
    m.Add("AfterVideoAd", &MenuManager::AfterVideoAd);
    m.Add("GetVideoAfter", &MenuManager::GetVideoAfter);
}

void MenuManager::ShowScore() {
    SetText(txtScore, std::to_string(gameManager ? gameManager->Score : 0));
    SetText(txtAcornQty, std::to_string(StoredAcorns()));
}

void MenuManager::ShowScore(int addedScore, GameObject* obj) {
    if (!gameManager) return;
    gameManager->Score += addedScore;
    SetText(txtScore, std::to_string(gameManager->Score));
    // The stored best lags by the wait, so routines can overlap. With a best of 10, a score of 11
    // and then 12 after 0.2 s start two; the first to wake stores 12, the score at that moment,
    // and the second stores it again.
    if (Store::GetInt(gameManager->strBestScore, 0) < gameManager->Score) StartRoutine(WaitAndShowNewRecord(0.4f));
    // Looper names its copies by adding a number to the sample's name, so the name is searched and
    // not compared whole.
    if (obj && obj->name().find("Acorn") != std::string::npos) {
        Store::SetInt(gameManager->strAcorn, AddSaturated(StoredAcorns(), 1));
        SetText(txtAcornQty, std::to_string(StoredAcorns()));
    }
}

Routine MenuManager::WaitAndShowNewRecord(float waitTime) {
    co_await WaitForSeconds{waitTime};
    ++bestScoreTimesHit;
    if (gameManager) Store::SetInt(gameManager->strBestScore, gameManager->Score);
    Show(imgBestScore, true);
    // Start resets this count, so the sound plays for the first record of a scene load only,
    // however many routines finish.
    if (bestScoreTimesHit == 1)
        if (AudioManager* audio = AudioManager::instance.get()) audio->NewRecord();
    Show(bestScoreGame, false);
}

void MenuManager::ShowGameOverMenu() {
    ++gamesCount;
    PanelsActivity(false, true, false);
    Show(addedAcorns, false);
    const int stored = Store::GetInt(Key(&GameManager::strBestScore, "BestScore"), 0);
    const int runScore = gameManager ? gameManager->Score : 0;
    // The run's score can be ahead of the stored best while the delayed write is pending, so the
    // larger of the two is shown.
    SetText(txtBestScoreEnd, "最高分: " + std::to_string(runScore < stored ? stored : runScore));
    ShowAcornsEnd();
    if (lastBestScore < stored) {
        if (animBestScoreEnd) animBestScoreEnd->SetBool(strBestScoreAnim, true);
        // Raising the mark means a later showing with the same best takes the other branch and
        // does not celebrate again.
        lastBestScore = stored;
    } else {
        if (animBestScoreEnd) animBestScoreEnd->setEnabled(false);
        if (txtBestScoreEnd) txtBestScoreEnd->color = colorBestScoreEnd;
    }
    Check4NewCharacter();
}

void MenuManager::Check4NewCharacter() {
    const std::string earned = Key(&GameManager::strIsEarned, "IsEarned");
    const std::string acornKey = Key(&GameManager::strAcorn, "acorns");
    int unlocked = 0;
    // Index 0 is never charged for. Acorns are read anew on each turn, so one call can unlock
    // several: with 250 acorns at 100 each, the count goes to 150, then 50, and the third
    // candidate fails the test. The button shows the last one unlocked.
    for (size_t i = 1; i < characterSprites.size(); ++i) {
        const std::string name = SpriteName(characterSprites[i]);
        if (Store::GetInt(acornKey, 0) < priceForOneCharacter || shell::StoreHelper::GetBool(earned + name)) continue;
        shell::StoreHelper::SetBool(earned + name, true);
        Show(btnNewCharacter, true);
        if (imgNewCharacter) imgNewCharacter->sprite = characterSprites[i];
        // The price tested is the price paid.
        Store::SetInt(acornKey,
                      AddSaturated(Store::GetInt(acornKey, 0), -static_cast<long long>(priceForOneCharacter)));
        ++unlocked;
    }
    // A call that unlocks nothing also withdraws an offer left by an earlier call.
    if (unlocked == 0) Show(btnNewCharacter, false);
}

void MenuManager::PanelsActivity(bool isPanelGamePlayOn, bool isPanelEndOn, bool isPanelCharactersOn) {
    Show(panelGamePlay, isPanelGamePlayOn);
    Show(panelEnd, isPanelEndOn);
    Show(panelCharacters, isPanelCharactersOn);
}

void MenuManager::BtnSound() {
    AudioManager* audio = AudioManager::instance.get();
    // The state is read before SoundCtrl runs, so sound that is on now selects the off icon. With
    // no AudioManager the stored flag picks the icon and nothing else happens.
    const bool on =
        audio ? audio->SoundOn() : shell::StoreHelper::GetBool(Key(&GameManager::strIsSoundOn, "IsSoundOn"));
    if (imgSound) imgSound->sprite = on ? iconSoundOff : iconSoundOn;
    if (audio) audio->SoundCtrl();
}

void MenuManager::BtnCharacterChoose() {
    Show(ShopVideoBtn, shell::GlobalValue::VideoAppear() == 1);
    PanelsActivity(false, false, true);
    const std::string earned = Key(&GameManager::strIsEarned, "IsEarned");
    // Slot i belongs to sprite i, so the panel's children and characterSprites must share one
    // order. Slots not earned are left as they are; earned ones take the character's sprite, which
    // BtnInCharacterPanel later reads to learn the choice.
    for (size_t i = 0; i < chidPanelChar.size() && i < characterSprites.size(); ++i) {
        GameObject* slot = chidPanelChar[i].get();
        if (!slot || !shell::StoreHelper::GetBool(earned + SpriteName(characterSprites[i]))) continue;
        if (slot->transform()->childCount() > 0) slot->transform()->GetChild(0)->gameObject()->SetActive(false);
        if (auto* img = slot->GetComponent<Image>()) {
            img->color = Color::white();
            img->sprite = characterSprites[i];
        }
    }
}

void MenuManager::BtnInCharacterPanel(GameObject* obj) {
    Show(addedAcorns, false);
    auto* img = obj ? obj->GetComponent<Image>() : nullptr;
    // A sprite with "Btn" anywhere in its name, path included, picks nothing and leaves the panel
    // open, so no character sprite may contain it.
    if (!img || img->sprite.find("Btn") != std::string::npos) return;
    if (characterCtrl) characterCtrl->SetCharacter(SpriteName(img->sprite));
    PanelsActivity(false, true, false);
    RefreshEndPanel();
}

void MenuManager::BtnNewCharacterSelect() {
    if (imgNewCharacter && characterCtrl) characterCtrl->SetCharacter(SpriteName(imgNewCharacter->sprite));
}

void MenuManager::BtnClose() {
    PanelsActivity(false, true, false);
    RefreshEndPanel();
}

void MenuManager::RefreshEndPanel() {
    ShowAcornsEnd();
    if (!btnNewCharacter || !btnNewCharacter->activeSelf() || !imgNewCharacter) return;
    const std::string selected = Store::GetString(Key(&GameManager::strSelectedCharacter, "SelectedCharacter"), "");
    // The offer goes once its character is the selected one. An empty selection is ruled out
    // first, because find matches an empty string in any name and would hide every offer.
    if (!selected.empty() && SpriteName(imgNewCharacter->sprite).find(selected) != std::string::npos)
        Show(btnNewCharacter, false);
}

void MenuManager::BackMain() { SceneManager::LoadScene("Mainmenu"); }

void MenuManager::BackGame() { SceneManager::LoadScene("game3"); }

void MenuManager::OnReStartPlay() { SceneManager::LoadScene("game3"); }

void MenuManager::AfterVideoAd() {
    ShowAcornsEnd();
    Check4NewCharacter();
    // The added-acorns label gives way to an unlock offer. It only displays AccornsToAdd; no
    // acorns are credited here.
    if (!btnNewCharacter || !btnNewCharacter->activeSelf()) {
        Show(addedAcorns, true);
        SetText(txtAddedAcorns, std::string("+").append(std::to_string(AccornsToAdd)));
    }
}

void MenuManager::GetVideoAfter() { Check4NewCharacter(); }

}  // namespace circle_hop::Pellory
