/*
 * Runs a level's panels from start to win and saves the result. FirstStep reads the level number
 * from the scene name, finds the balls and the game manager by object name, and sets the opening
 * panels. Pausing stops both time and the ball manager, and the exits go through Leave, which
 * restores time first. On a win, WaitWin plays the sound and particles and then schedules
 * LevelCompleted, which turns the balls left in the queue into stars and stored progress.
 */
#include "games/glass-ball/ButtonCanvas.h"

#include <charconv>

#include "games/glass-ball/AdMobManager.h"
#include "games/glass-ball/BallManager.h"
#include "games/glass-ball/GameManager3.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/Audio.h"
#include "platform/render/Camera.h"
#include "platform/store/Store.h"
#include "shell/Service.h"

namespace glass_ball {

using namespace platform;

namespace {
void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}

Text* ChildText(const Ref<GameObject>& panel, const char* name) {
    GameObject* p = panel.get();
    if (!p) return nullptr;
    for (Transform* c : p->transform()->children())
        if (c->gameObject()->name() == name) return c->gameObject()->GetComponent<Text>();
    return nullptr;
}

BallManager* BallsOf(const Ref<GameObject>& balls) {
    GameObject* b = balls.get();
    return b ? b->GetComponent<BallManager>() : nullptr;
}

GameObject* MainCamera() {
    Camera* cam = Camera::main();
    return cam ? cam->gameObject() : GameObject::Find("Main Camera");
}
}  // namespace

int ButtonCanvas::SceneNumber(const std::string& name) {
    int n = 0;
    const char* first = name.data();
    const char* last = first + name.size();
    // from_chars stops at the first character that does not fit a number, so ptr must reach the
    // end: "1001" gives 1001, while "12a", "Menu2" and a number too large for int give 0.
    auto [ptr, ec] = std::from_chars(first, last, n);
    if (name.empty() || ec != std::errc() || ptr != last) return 0;
    return n;
}

int ButtonCanvas::ActiveScene() { return SceneNumber(SceneManager::GetActiveScene().name); }

void ButtonCanvas::DeclareMethods(Methods& m) {
    m.Add("OnTut", &ButtonCanvas::OnTut);
    m.Add("pauseBtn", &ButtonCanvas::pauseBtn);
    m.Add("ClosePausepanel", &ButtonCanvas::ClosePausepanel);
    m.Add("Restart", &ButtonCanvas::Restart);
    m.Add("Home", &ButtonCanvas::Home);
    m.Add("Menu", &ButtonCanvas::Menu);
    m.Add("Levels", &ButtonCanvas::Levels);
    m.Add("Next", &ButtonCanvas::Next);
    m.Add("SoundOnandOff", &ButtonCanvas::SoundOnandOff);
    m.Add("CallShowAds", &ButtonCanvas::CallShowAds);
    m.Add("FirstStep", &ButtonCanvas::FirstStep);
    // GlassScript invokes "WaitWin" and WaitWin invokes "LevelCompleted" by these strings, so a
    // rename has to change both places.
    m.Add("WaitWin", &ButtonCanvas::WaitWin);
    m.Add("LevelCompleted", &ButtonCanvas::LevelCompleted);
}

void ButtonCanvas::Start() { FirstStep(); }

std::string ButtonCanvas::LevelLabel() const { return "关卡-" + std::to_string(scene_ - 1000); }

void ButtonCanvas::FirstStep() {
    // A level left from the pause panel by a way the game does not see must not start frozen.
    Time::setTimeScale(1);
    scene_ = ActiveScene();
    // The tutorial opens on levels 1 to 3, and also when the scene name is not a number, since
    // that reads as 0.
    if (scene_ <= 1003) Show(Tut, true);
    balls = GameObject::Find("Balls");
    if (GameObject* g = GameObject::Find("GameManager")) gm = g->GetComponent<GameManager3>();
    levelTxtIngame = ChildText(inGamePanel, "LevelTxt");
    if (Text* t = levelTxtIngame.get()) t->text = LevelLabel();
    Show(pausePanel, false);
    Show(LevelCompletePanel, false);
    Show(inGamePanel, true);
}

void ButtonCanvas::OnTut() { Show(Tut, false); }

void ButtonCanvas::pauseBtn() {
    Show(pausePanel, true);
    // The ball manager's Update follows the pointer without regard to the time scale, so it is
    // switched off as well.
    if (BallManager* bm = BallsOf(balls)) bm->setEnabled(false);
    Time::setTimeScale(0);
}

void ButtonCanvas::ClosePausepanel() {
    Show(pausePanel, false);
    if (BallManager* bm = BallsOf(balls)) bm->setEnabled(true);
    Time::setTimeScale(1);
}

void ButtonCanvas::Leave(const std::string& scene) {
    Time::setTimeScale(1);
    SceneManager::LoadScene(scene);
}

void ButtonCanvas::Restart() { Leave(SceneManager::GetActiveScene().name); }
void ButtonCanvas::Home() { Leave("Menu2"); }
void ButtonCanvas::Menu() { Leave("LevelSelection"); }
void ButtonCanvas::Levels() { Leave("LevelSelection"); }

void ButtonCanvas::Next() {
    // From 1001 this tries "1002"; from 1099 the next number is 1100, which the chain end
    // excludes, so the grid opens even if such a scene exists.
    const int s = ActiveScene();
    const std::string next = std::to_string(s + 1);
    // The chain follows the levels that exist: after the last one the grid opens.
    if (s + 1 < kChainEnd && SceneManager::Exists(next)) Leave(next);
    else Leave("LevelSelection");
}

void ButtonCanvas::SoundOnandOff() {
    AdMobManager* keeper = AdMobManager::AdMobInstance();
    AudioSource* src = keeper ? keeper->audioManager.get() : nullptr;
    if (!src) return;
    // The switch follows the music: sounding now means the press turns it off, else back on.
    soundOn = src->isPlaying() && src->volume() > 0;
    src->setVolume(soundOn ? 0.0f : kMusicVolume);
}

void ButtonCanvas::CallShowAds() {
    GameObject* cam = MainCamera();
    if (auto* service = cam ? cam->GetComponent<shell::Service>() : nullptr) service->CallShowAds();
}

void ButtonCanvas::WaitWin() {
    if (GameManager3* g = gm.get()) g->PlayOn(g->winsound);
    if (GameObject* cam = MainCamera())
        for (Transform* c : cam->transform()->children())
            if (auto* ps = c->gameObject()->GetComponent<ParticleSystem>()) ps->Play();
    Invoke("LevelCompleted", kCompleteDelay);
}

void ButtonCanvas::ShowStars(int earned) {
    for (int i = 0; i < 3; ++i) {
        // Two earned stars show yellow 0 and 1 and white 2; a count outside 0 to 3 hides all six.
        const bool known = earned >= 0 && earned <= 3;
        Show(tempYellowStars[static_cast<size_t>(i)], known && i < earned);
        Show(tempWhiteStars[static_cast<size_t>(i)], known && i >= earned);
    }
}

void ButtonCanvas::LevelCompleted() {
    GameManager3* g = gm.get();
    // A glass still in the list cancels the win; without a game manager the screen opens anyway.
    if (g && !g->glasses.empty()) return;
    CallShowAds();
    Show(inGamePanel, false);
    Show(pausePanel, false);
    Show(LevelCompletePanel, true);

    BallManager* bm = BallsOf(balls);
    // A released ball has already left the list, so what remains is the star count: with three
    // balls and the last glass broken by the first, two are left and give two stars.
    const int k = bm ? static_cast<int>(bm->balls.size()) : 0;
    const std::string starKey = StarKey(scene_);
    // The stored count only rises; more than three balls left earns no star at all.
    if (k <= 3 && Store::GetInt(starKey, 0) <= k) Store::SetInt(starKey, k);
    // Shows this run's count, not the stored best.
    ShowStars(k);

    Show(balls, false);
    levelTxtLvlComplete = ChildText(LevelCompletePanel, "LevelTxt");
    if (Text* t = levelTxtLvlComplete.get()) t->text = LevelLabel();
    // Completion is stored on every win, whatever the star count; Save comes after both writes.
    Store::SetInt(LevelKey(scene_), 1);
    Store::Save();
}

}  // namespace glass_ball
