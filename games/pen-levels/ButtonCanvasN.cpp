/*
 * Runs the level screen from flags set on it and from values in Store. Start builds the grid's
 * keys, resets the run and chooses between main menu and game; Update then turns win or lose into
 * a timed sequence and refreshes countdown, grid, labels and coins. Scene names double as keys: a
 * 1 under "PX3" records that level 3 was won, which opens level 4. Handlers mostly leave flags in
 * Store before loading a scene, and the next canvas reads them in its Start.
 */
#include "games/pen-levels/ButtonCanvasN.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "games/pen-levels/CoinManagerN.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/services/Services.h"
#include "platform/store/Store.h"
#include "shell/BGMusic.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"

namespace pen_levels {

using namespace platform;
using namespace platform::Mathf;

namespace {
// How long a panel stays active after its closing state starts, so the animation can be seen.
constexpr float kPanelCloseSeconds = 0.25f;

std::string SceneName() { return SceneManager::GetActiveScene().name; }

Animator* AnimatorOf(GameObject* go) { return go ? go->GetComponent<Animator>() : nullptr; }

// Called from the per-frame grid refresh, so an unchanged sprite is not written again.
void SetSprite(Image* img, const std::string& sprite) {
    if (img->sprite != sprite) img->sprite = sprite;
}

void PlayOn(GameObject* go, const char* state) {
    if (Animator* a = AnimatorOf(go)) a->Play(state);
}
}  // namespace

int ButtonCanvasN::LevelOf(const std::string& sceneName) {
    // The number after the prefix's last letter; anything else is no level.
    if (sceneName.size() < 3 || sceneName.compare(0, 2, "PX") != 0) return 0;
    int n = 0;
    const char* first = sceneName.data() + 2;
    const char* last = sceneName.data() + sceneName.size();
    auto [ptr, ec] = std::from_chars(first, last, n);
    // The whole rest must be digits: "PX12" gives 12, but "PX1a" stops early and gives 0.
    if (ec != std::errc() || ptr != last) return 0;
    return n;
}

void ButtonCanvasN::Start() {
    for (size_t i = 0; i < allLevels.size(); ++i) {
        // The key that opens button i belongs to the level before it, while its stars are its own.
        // Button 4 is level 5: it opens by "PX4" and shows "PX5stars".
        openKeys_.push_back("PX" + std::to_string(i));
        starKeys_.push_back("PX" + std::to_string(i + 1) + "stars");
        numberTexts_.push_back(std::to_string(i + 1));
    }
    const int level = LevelOf(SceneName());
    levelLabel_ = "关 卡 " + (level > 0 ? std::to_string(level) : std::string());
    if (GameObject* cam = GameObject::Find("Main Camera")) service = cam->GetComponent<shell::Service>();
    const bool video = shell::GlobalValue::VideoAppear() == 1;
    if (ShopVideoBtn1) ShopVideoBtn1->SetActive(video);
    if (ShopVideoBtn2) ShopVideoBtn2->SetActive(video);
    auto* coins = VarnelGames::CoinManagerN::Instance.get();
    // The text starts from the manager, or 0 without one; shownCoins_ begins at -1, so the first
    // Update writes the stored count.
    if (coinText) coinText->text = std::to_string(coins ? coins->Coins() : 0) + "     ";

    // Stars count per run, so WinSequence must not find those of the previous one.
    Store::SetInt("CurrentStars", 0);
    // Remembered so that Backto can return to this level from another scene.
    Store::SetString("LevelToLoad", SceneName());
    if (progressBar) progressBar->setValue(0);
    GiftTimerRestart();

    // Either flag skips the main menu once, and both are cleared here. Restart sets the first;
    // LevelLoad and WinSequence set the second, which is why Next after a win goes straight into
    // play.
    if (Store::GetInt("Restart", 0) == 1 || Store::GetInt("MenuOn", 0) == 1) {
        start = true;
        Store::SetInt("Restart", 0);
        if (mainMenuPanel) mainMenuPanel->SetActive(false);
        if (gamePanel) gamePanel->SetActive(true);
        Store::SetInt("MenuOn", 0);
    } else {
        start = false;
        if (mainMenuPanel) mainMenuPanel->SetActive(true);
        if (gamePanel) gamePanel->SetActive(false);
    }
    isActive = mainMenuPanel && mainMenuPanel->activeInHierarchy();
}

void ButtonCanvasN::Update() {
    // The flag is cleared before the sequence starts, so one result starts one sequence. With both
    // flags set, neither branch runs.
    if (win && !lose) {
        win = false;
        StartRoutine(WinSequence());
    } else if (lose && !win) {
        lose = false;
        StartRoutine(LoseSequence());
    }
    GiftTimer();
    LevelSelectionInitialization();
    for (auto& t : levelNumbers)
        if (t && t->text != levelLabel_) t->text = levelLabel_;
    isActive = mainMenuPanel && mainMenuPanel->activeInHierarchy();
    // Read from Store each frame, so a change made elsewhere appears without a call to this
    // canvas.
    const int coins = Store::GetInt(VarnelGames::CoinManagerN::kKey, 0);
    if (coinText && coins != shownCoins_) {
        shownCoins_ = coins;
        coinText->text = std::to_string(coins) + "     ";
    }
}

void ButtonCanvasN::OnDestroy() {
    // The flag belongs to the menu showing now; a canvas that goes leaves no stale "menu showing".
    isActive = false;
}

// ---- run ----

float ButtonCanvasN::ProgressStep() const {
    // N - 3 pieces fill the bar; a level of three or fewer repetitions fills it over all of them
    // instead of dividing by zero or a negative count.
    float pieces = totalNumberPath - 3;
    if (pieces < 1) pieces = std::max(totalNumberPath, 1.0f);
    return 100.0f / pieces;
}

// With totalNumberPath 13 each piece adds 100 / 10 = 10, so from an empty bar the second piece
// reaches the default first threshold of 20. The bar must be updated first because StarAnimation
// reads it.
void ButtonCanvasN::AddProgress() {
    if (progressBar) progressBar->setValue(progressBar->value() + ProgressStep());
    StarAnimation();
}

void ButtonCanvasN::StarAnimation() {
    const float v = progressBar ? progressBar->value() : 0;
    int k = 0;
    // At most one star is awarded per call, even when a large step passes several thresholds; the
    // star flags stop repeats and let later calls award the next one.
    if (v >= static_cast<float>(startThreshold[0]) && !star1) {
        k = 1;
        star1 = true;
    } else if (v >= static_cast<float>(startThreshold[1]) && !star2) {
        k = 2;
        star2 = true;
    } else if (v >= static_cast<float>(startThreshold[2]) && !star3) {
        k = 3;
        star3 = true;
    }
    if (k == 0) return;
    if (static_cast<size_t>(k) <= stars.size())
        if (Animator* a = stars[static_cast<size_t>(k - 1)].get()) a->Play("Star");
    // Stores the count rather than adding to it; WinSequence compares it with the level's best.
    Store::SetInt("CurrentStars", k);
}

void ButtonCanvasN::SliderColor(const Color& c) {
    if (!progressBar) return;
    progressBar->colors.normalColor = c;
    progressBar->ApplyTint();
}

Routine ButtonCanvasN::WinSequence() {
    co_await WaitForSeconds{0.5f};
    OpenPanel(winPanel1.get(), "WinPanel1Open");
    // Makes the next level scene skip the main menu.
    Store::SetInt("MenuOn", 1);
    const std::string scene = SceneName();
    // Opens the next level's button in the grid.
    Store::SetInt(scene, 1);
    const int current = Store::GetInt("CurrentStars", 0);
    // Only a better result is stored: a best of 3 survives a later win with 1.
    if (Store::GetInt(scene + "stars", 0) < current) {
        Store::SetInt(scene + "stars", current);
        Log::Info("StarsStored" + std::to_string(current));
    }
}

Routine ButtonCanvasN::LoseSequence() {
    co_await WaitForSeconds{1.5f};
    // The ad call comes before the panel opens, after the delay that leaves the failure visible.
    CallShowAds();
    OpenPanel(losePanel.get());
}

// The Ref is taken by value so that it lives in the coroutine across the wait, and it is tested
// only afterwards.
Routine ButtonCanvasN::HideAfter(Ref<GameObject> panel, float seconds) {
    co_await WaitForSeconds{seconds};
    if (panel) panel->SetActive(false);
}

void ButtonCanvasN::OpenPanel(GameObject* panel, const char* state) {
    if (!panel) return;
    panel->SetActive(true);
    PlayOn(panel, state);
}

void ButtonCanvasN::ClosePanel(GameObject* panel, const char* state) {
    // An inactive panel has nothing to animate, so closing it again does nothing.
    if (!panel || !panel->activeInHierarchy()) return;
    PlayOn(panel, state);
    StartRoutine(HideAfter(Ref<GameObject>(panel), kPanelCloseSeconds));
}

// ---- handlers ----

void ButtonCanvasN::Play() {
    if (mainMenuPanel) mainMenuPanel->SetActive(false);
    // The first play shows the tutorial and leaves start false; TutorialScreen then begins the
    // run. Later plays begin at once.
    if (Store::GetInt("Tutorial", 0) != 0) {
        start = true;
        if (gamePanel) gamePanel->SetActive(true);
    } else {
        if (tutorial) tutorial->SetActive(true);
        Store::SetInt("Tutorial", 1);
    }
}

void ButtonCanvasN::TutorialScreen() {
    // "Tutorial" stays 1: the tutorial shows once.
    start = true;
    if (tutorial) tutorial->SetActive(false);
    if (gamePanel) gamePanel->SetActive(true);
}

void ButtonCanvasN::Restart() {
    // Must be stored before loading, since the reloaded scene's Start reads it to skip the menu.
    Store::SetInt("Restart", 1);
    SceneManager::LoadScene(SceneManager::GetActiveScene().buildIndex);
}

void ButtonCanvasN::Next() {
    const int n = LevelOf(SceneName());
    // Outside a numbered level there is no next one, so nothing happens.
    if (n <= 0) return;
    // Level 30 is the last, so the grid opens instead of a scene "PX31".
    if (n >= kLevels) {
        LevelSelection();
        return;
    }
    SceneManager::LoadScene("PX" + std::to_string(n + 1));
}

void ButtonCanvasN::LevelSelection() { OpenPanel(levelSelectionPanel.get()); }

void ButtonCanvasN::LevelSelectionBack() { ClosePanel(levelSelectionPanel.get()); }

// The number arrives as text and is appended unchanged: "5" loads "PX5", bypassing the main menu.
void ButtonCanvasN::LevelLoad(const std::string& number) {
    Store::SetInt("MenuOn", 1);
    SceneManager::LoadScene("PX" + number);
}

void ButtonCanvasN::Backto() {
    // Clearing the flag lets the loaded level show its main menu, unless a restart is pending.
    Store::SetInt("MenuOn", 0);
    SceneManager::LoadScene(Store::GetString("LevelToLoad", ""));
}

void ButtonCanvasN::BacktoMenu() {
    // The shell's music object is removed before the menu scene loads.
    if (shell::BGMusic::instance) Destroy(shell::BGMusic::instance->gameObject());
    SceneManager::LoadScene("Mainmenu");
}

void ButtonCanvasN::Shop() { SceneManager::LoadScene("ShopCharacter"); }

void ButtonCanvasN::Done() {
    CallShowAds();
    if (winPanel1) {
        PlayOn(winPanel1.get(), "WinPanel1Close");
        winPanel1->SetActive(false);
    }
    OpenPanel(winPanel2.get());
}

void ButtonCanvasN::GetWatchVideo() {
    if (service) service->CallVideo(22);
}

void ButtonCanvasN::Rate() {
    if (!rateLink.empty()) WebLink::Open(rateLink);
}

void ButtonCanvasN::UnlockAllLevels() {
    for (size_t i = 0; i < allLevels.size(); ++i) {
        // Writes the same keys as openKeys_, "PX0" up to one below the button count; the next
        // Update shows the buttons open.
        Store::SetInt("PX" + std::to_string(i), 1);
        Log::Info("AllUnlocked");
    }
}

void ButtonCanvasN::CallShowAds() {
    // Looks the service up on the current main camera at each call; without a camera or service,
    // no ad is requested.
    Camera* cam = Camera::main();
    if (auto* s = cam ? cam->GetComponent<shell::Service>() : nullptr) s->CallShowAds();
}

// ---- gift countdown ----

void ButtonCanvasN::GiftTimerRestart() {
    const float stored = Store::GetFloat("GiftTimer", 0);
    // The negated test also catches NaN, which would slip past a plain stored <= 0.
    if (!(stored > 0)) {
        giftTimer = 1000;
        Store::SetFloat("GiftTimer", 1000);
    } else {
        // A stored value is outside input: the countdown never runs longer than it starts (inf included).
        giftTimer = std::min(stored, 1000.0f);
    }
}

void ButtonCanvasN::GiftTimer() {
    // The stored value decides whether the countdown runs. When a step takes it to zero or below,
    // the next frame shows the gift button and hides the text.
    const bool running = Store::GetFloat("GiftTimer", 0) > 0;
    // Active while running, or inactive while not, is the wrong state, so SetActive is called only
    // on a change.
    if (giftButton && giftButton->activeSelf() == running) giftButton->SetActive(!running);
    if (!running) {
        if (giftTimerText) giftTimerText->setEnabled(false);
        return;
    }
    if (giftTimerText) giftTimerText->setEnabled(true);
    giftTimer -= Time::deltaTime();
    // Saved every frame, so a new scene's canvas resumes from here instead of starting over.
    Store::SetFloat("GiftTimer", giftTimer);
    if (giftTimerText) {
        std::string t = std::to_string(static_cast<int>(Round(giftTimer)));
        if (giftTimerText->text != t) giftTimerText->text = t;
    }
}

void ButtonCanvasN::LevelSelectionInitialization() {
    // There is no level 0 to win, so its key is set here to keep level 1 open.
    if (Store::GetInt("PX0", 0) != 1) Store::SetInt("PX0", 1);
    // The second bound covers buttons added after Start, which have no prepared keys.
    for (size_t i = 0; i < allLevels.size() && i < openKeys_.size(); ++i) {
        Button* b = allLevels[i].get();
        if (!b) continue;
        Text* label = b->GetComponentInChildren<Text>(true);
        if (label && label->text != numberTexts_[i]) label->text = numberTexts_[i];
        auto* img = b->GetComponent<Image>();
        if (Store::GetInt(openKeys_[i], 0) == 1) {
            if (label) label->setEnabled(true);
            b->setEnabled(true);
            b->setInteractable(true);
            if (img) {
                // An open level shows its best star count; a value outside 0 to 3 leaves the
                // sprite as it was.
                switch (Store::GetInt(starKeys_[i], 0)) {
                    case 0: SetSprite(img, unlockedSprite); break;
                    case 1: SetSprite(img, oneStar); break;
                    case 2: SetSprite(img, twoStar); break;
                    case 3: SetSprite(img, threeStar); break;
                    default: break;
                }
            }
        } else {
            if (img) SetSprite(img, lockedSprite);
            if (label) label->setEnabled(false);
            b->setInteractable(false);
        }
    }
}

// Binds handlers to the names they are called by; LevelLoad is the one that takes an argument.
void ButtonCanvasN::DeclareMethods(Methods& m) {
    m.Add("Play", &ButtonCanvasN::Play);
    m.Add("TutorialScreen", &ButtonCanvasN::TutorialScreen);
    m.Add("Restart", &ButtonCanvasN::Restart);
    m.Add("Next", &ButtonCanvasN::Next);
    m.Add("LevelSelection", &ButtonCanvasN::LevelSelection);
    m.Add("LevelSelectionBack", &ButtonCanvasN::LevelSelectionBack);
    m.Add("LevelLoad", &ButtonCanvasN::LevelLoad);
    m.Add("Backto", &ButtonCanvasN::Backto);
    m.Add("BacktoMenu", &ButtonCanvasN::BacktoMenu);
    m.Add("Shop", &ButtonCanvasN::Shop);
    m.Add("Done", &ButtonCanvasN::Done);
    m.Add("GetWatchVideo", &ButtonCanvasN::GetWatchVideo);
    m.Add("WatchVideo", &ButtonCanvasN::WatchVideo);
    m.Add("Rate", &ButtonCanvasN::Rate);
    m.Add("UnlockAllLevels", &ButtonCanvasN::UnlockAllLevels);
    m.Add("AddProgress", &ButtonCanvasN::AddProgress);
    m.Add("GiftTimerRestart", &ButtonCanvasN::GiftTimerRestart);
}

}  // namespace pen_levels
