/*
 * Fills the game-over panel from DataManager each time it is enabled, and serves its buttons. The
 * video and comment buttons go through the service found on the main camera, while back reloads
 * the scene. Sharing runs in two steps: a screenshot is requested first, and its callback passes
 * the saved path on to the share sheet.
 */
#include "games/stick-bridge/GameOverPanel.h"

#include <filesystem>

#include "games/stick-bridge/DataManager.h"
#include "platform/services/Services.h"
#include "shell/AudioController.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"

namespace stick_bridge {

using namespace platform;

void GameOverPanel::Start() {
    if (GameObject* cam = GameObject::Find("Main Camera")) service = cam->GetComponent<shell::Service>();
    if (Video) Video->SetActive(shell::GlobalValue::VideoAppear() == 1);
    if (Cm) Cm->SetActive(shell::GlobalValue::CommentAppear() == 1);
}

void GameOverPanel::OnEnable() {
    // The order matters: the labels are filled before setHscore raises the best. With a stored
    // best of 9 and a score of 12, the panel shows 9 and 12 is then stored for the next run.
    if (score) score->text = std::to_string(DataManager::score());
    if (highScore) highScore->text = std::to_string(DataManager::hscore());
    DataManager::setHscore(DataManager::score());
    if (ScoreTittle) ScoreTittle->text = DataManager::scoreTittle();
    if (BestTittle) BestTittle->text = DataManager::best();
    if (GameOver) GameOver->text = DataManager::gameOver();
    listening_ = true;
}

void GameOverPanel::OnDisable() { listening_ = false; }

void GameOverPanel::DeclareMethods(Methods& m) {
    m.Add("OnClickVideo", &GameOverPanel::OnClickVideo);
    m.Add("OnClickCm", &GameOverPanel::OnClickCm);
    m.Add("OnBack", &GameOverPanel::OnBack);
    m.Add("ShareAndroid", &GameOverPanel::ShareAndroid);
    m.Add("ScreenshotSaved", &GameOverPanel::ScreenshotSaved);
}

void GameOverPanel::OnClickVideo() {
    if (service) service->CallVideo(1);
}

void GameOverPanel::OnClickCm() {
    if (service) service->CallComment(1);
}

void GameOverPanel::OnBack() {
    if (auto* a = shell::AudioController::instance.get()) a->StopInGamePlaySound();
    // Loading the scene anew creates DataManager again, whose Awake sets the score back to 0.
    SceneManager::LoadScene("TGame3");
}

void GameOverPanel::ShareAndroid() {
    // The callback runs later, when the panel may be hidden or gone, so it holds a Ref and checks
    // it before reading listening_.
    Ref<GameOverPanel> self(this);
    Screenshot::CaptureAtEndOfFrame(screenshotFileName, [self](bool ok, const std::string& path) {
        if (!ok) {
            Log::Warn("stick-bridge: the screenshot could not be saved");
            return;
        }
        // Only a panel still shown hears the notice.
        if (self && self->listening_) self->ScreenshotSaved(path);
    });
}

void GameOverPanel::ScreenshotSaved(const std::string& path) {
    Log::Info("screenshot finished saving");
    // With the error_code overload a failed file check logs "False" instead of throwing; the share
    // goes ahead either way.
    std::error_code ec;
    Log::Info("File exist : ", std::filesystem::is_regular_file(path, ec) ? "True" : "False");
    Share::Send({.text = shareText + " " + shareLink,
                 .subject = shareSubject,
                 .title = shareTitle,
                 .link = shareLink,
                 .path = path,
                 .mime = "image/*"});
}

}  // namespace stick_bridge
