#pragma once
#include <string>

#include "platform/Engine.h"

namespace path_runner::VarnelGames {

// The share of a line of text with the store link, and the store link for the rate button. Kept across loads.
class ShareManager : public platform::Behaviour {
public:
    static inline platform::Ref<ShareManager> Instance;

    std::string screenshotName = "screenshot.png";
    std::string shareText = "Can you beat my score!!!";
    std::string shareSubject = "Share Via";
    std::string appUrl;

    const std::string& ScreenshotPath() const { return screenshotPath_; }
    const std::string& AppUrl() const { return appUrl_; }

    void CreateScreenshot();
    void ShareScreenshotWithText();
    void Share(const std::string& text, const std::string& imagePath, const std::string& url,
               const std::string& subject);

    void Awake() override;
    void OnDestroy() override;

private:
    std::string screenshotPath_;
    std::string appUrl_;
};

}  // namespace path_runner::VarnelGames
