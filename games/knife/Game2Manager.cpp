/*
 * Keeps the score and stage of the run in memory, and the settings, best score and gift time in
 * Store. Setting the score or stage also redraws the labels when a GamePlayManager exists. The
 * gift functions build on each other, from stored time to remaining ticks to a yes or no, and the
 * screen functions turn the camera size into world units.
 */
#include "games/knife/Game2Manager.h"

#include "games/knife/GamePlayManager.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/services/DateTime.h"
#include "platform/store/Store.h"

namespace knife {

using namespace platform;

void Game2Manager::setScore(int v) {
    _score = v;
    if (GamePlayManager* gm = GamePlayManager::instance.get()) gm->UpdateLable();
}

void Game2Manager::setStage(int v) {
    _stage = v;
    if (GamePlayManager* gm = GamePlayManager::instance.get()) gm->UpdateLable();
}

int Game2Manager::HighScore() { return Store::GetInt("Player's HighScore", 0); }
void Game2Manager::setHighScore(int v) { Store::SetInt("Player's HighScore", v); }
int Game2Manager::SelectedKnifeIndex() { return Store::GetInt("SelectedKnifeIndex", 0); }
void Game2Manager::setSelectedKnifeIndex(int v) { Store::SetInt("SelectedKnifeIndex", v); }
// Sound is on until stored otherwise, and a stored value other than 1 reads as off; Vibration
// follows the same rule.
bool Game2Manager::Sound() { return Store::GetInt("GameSound", 1) == 1; }
void Game2Manager::setSound(bool on) { Store::SetInt("GameSound", on ? 1 : 0); }
bool Game2Manager::Vibration() { return Store::GetInt("GameVibration", 1) == 1; }
void Game2Manager::setVibration(bool on) { Store::SetInt("GameVibration", on ? 1 : 0); }

int64_t Game2Manager::NextGiftTime() {
    const DateTime now = DateTime::Now();
    if (!Store::HasKey("LastBonusTime")) return now.Ticks();
    DateTime t;
    // A stored text that is not a file time (edited or damaged) counts as missing: the gift opens now.
    if (!DateTime::TryParseFileTime(Store::GetString("LastBonusTime", ""), t)) return now.Ticks();
    return t.Ticks();
}

void Game2Manager::setNextGiftTime(int64_t localTicks) {
    Store::SetString("LastBonusTime", DateTime(localTicks, DateTimeKind::Local).ToFileTimeText());
}

int64_t Game2Manager::RemendingTimeSpanForGift() { return NextGiftTime() - DateTime::Now().Ticks(); }

// Zero or below means ready, so a gift time that has long passed still counts.
bool Game2Manager::GiftAvalible() { return TimeSpan(RemendingTimeSpanForGift()).TotalSeconds() <= 0; }

float Game2Manager::ScreenHeight() {
    Camera* cam = Camera::main();
    return cam ? cam->orthographicSize * 2.0f : 0.0f;
}

float Game2Manager::ScreenWidth() {
    Camera* cam = Camera::main();
    if (!cam || Screen::height() <= 0) return 0.0f;
    // World units per pixel times the pixel width: orthographicSize 5 on a 1080 by 1920 screen
    // gives 10 / 1920 * 1080 = 5.625.
    return ScreenHeight() / static_cast<float>(Screen::height()) * static_cast<float>(Screen::width());
}

}  // namespace knife
