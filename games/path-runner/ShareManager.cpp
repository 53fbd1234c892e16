#include "games/path-runner/ShareManager.h"

#include "platform/services/Paths.h"
#include "platform/services/Services.h"

namespace path_runner::VarnelGames {

using namespace platform;

void ShareManager::Awake() {
    appUrl_ = appUrl;
    KeepFirstAcrossLoads(Instance, this);
}

void ShareManager::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void ShareManager::CreateScreenshot() { screenshotPath_ = Paths::DataFile(screenshotName); }

void ShareManager::ShareScreenshotWithText() { Share(shareText, screenshotPath_, appUrl, shareSubject); }

void ShareManager::Share(const std::string& text, const std::string& imagePath, const std::string& url,
                         const std::string& subject) {
    // The chooser's message is the text, two spaces and the link; the subject titles the chooser. The
    // image path goes as given (empty until a screenshot path is made).
    platform::Share::Send(
        {.text = text + "  " + url, .title = subject, .link = url, .path = imagePath, .mime = "image/png"});
}

}  // namespace path_runner::VarnelGames
