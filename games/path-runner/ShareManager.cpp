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

void ShareManager::Share(const std::string& text, const std::string& /*imagePath*/, const std::string& url,
                         const std::string& /*subject*/) {
    // No screenshot file is ever written, so only the text goes out; an empty image path would name
    // no file at all.
    platform::Share::Text(text + "  " + url);
}

}  // namespace path_runner::VarnelGames
