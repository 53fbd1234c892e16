#pragma once
#include <string>
#include <vector>

#include "platform/host/Bridge.h"

namespace platform::host {

struct StandInSettings {
    int uiType = 1;
    bool videoButton = true;
    bool ratingButton = true;
    float videoSeconds = 3.0f;
    float interstitialSeconds = 1.5f;
};

// Plays the host activity's part on the desktop: answers the switches from its settings, plays a
// short "video", asks for a rating, shows toasts, interstitials and notices. The desktop draws the
// overlay and toasts and forwards the player's choices; all answers go to "Main Camera".
class StandInHost : public Bridge {
public:
    explicit StandInHost(StandInSettings s);

    struct Overlay {
        enum class Kind { None, Interstitial, Video, Rating, Notice } kind = Kind::None;
        float progress = 0;  // 0..1 for timed overlays
        std::string text;
    };

    void Call(const std::string& method) override;
    void Call(const std::string& method, int arg) override;
    void Call(const std::string& method, const std::string& arg) override;

    const Overlay& overlay() const { return overlay_; }
    std::vector<std::string> toasts() const;  // toasts currently shown (each shown 2 s)
    void Tick(float unscaledDt);              // advances the video/interstitial/notice timers and toasts
    void CloseOverlay();                      // video closed early → answers "false"; other overlays just close
    void AnswerRating(bool yes);
    // Shows a warning of the app's own as a toast that stays longer than the host's.
    void Warn(std::string text);
    // The latest calls (at most kRecent), oldest first.
    const std::vector<HostCall>& calls() const { return calls_; }
    const StandInSettings& settings() const { return settings_; }

    static constexpr float kToastSeconds = 2.0f;
    static constexpr float kNoticeSeconds = 2.5f;
    static constexpr float kWarningSeconds = 6.0f;
    static constexpr size_t kRecent = 32;

private:
    void Record(HostCall call);
    void Handle(const HostCall& call);
    void Show(Overlay::Kind kind, std::string text, float seconds);
    bool Modal() const;

    StandInSettings settings_;
    std::vector<HostCall> calls_;
    Overlay overlay_;
    float elapsed_ = 0, duration_ = 0;
    struct Toast {
        std::string text;
        float left;
    };
    std::vector<Toast> toasts_;
};

}  // namespace platform::host
