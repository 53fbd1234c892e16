#pragma once
#include <string>

#include "platform/Engine.h"
#include "platform/ui/UI.h"

namespace shell {
class Service;
}

namespace stick_bridge {

// The game-over panel: the run's score, the best before the run, video and rating buttons, a
// screenshot share and the way back to a fresh scene.
class GameOverPanel : public platform::Behaviour {
public:
    platform::Ref<shell::Service> service;
    platform::Ref<platform::Text> score, highScore, ScoreTittle, BestTittle, GameOver;
    platform::Ref<platform::GameObject> Cm, Video;
    // Settings: the screenshot's file name and the share's subject, chooser title, download invitation
    // and store link.
    std::string screenshotFileName = "stick-bridge-share.png";
    std::string shareSubject = "搭桥英雄";
    std::string shareTitle = "分享到";
    std::string shareText = "快来下载搭桥英雄，和我比一比谁走得更远！";
    std::string shareLink = "https://casual-games.example/stick-bridge";

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void DeclareMethods(platform::Methods& m) override;

    void OnClickVideo();
    void OnClickCm();
    void OnBack();
    void ShareAndroid();
    // The screenshot is on disk: hand it to the share sheet.
    void ScreenshotSaved(const std::string& path);

private:
    bool listening_ = false;
};

}  // namespace stick_bridge
