/*
 * Acts out the host on the desktop: each call is stored, matched by method name, and either
 * answered through Bridge::Answer or turned into a toast or the single overlay. Tick then ages the
 * toasts and runs the overlay's timer, and a video that reaches its end answers "true".
 * CloseOverlay and AnswerRating carry the player's choices. Show, Tick, CloseOverlay and
 * AnswerRating share overlay_, so at most one video, rating, interstitial or notice is open at a
 * time.
 */
#include "platform/host/StandInHost.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform::host {
namespace {
const char* kBridgeObject = "Main Camera";
}

StandInHost::StandInHost(StandInSettings s) : settings_(s) {
    // Non-positive or non-finite durations would never finish or divide by zero.
    if (!(settings_.videoSeconds > 0) || !std::isfinite(settings_.videoSeconds)) settings_.videoSeconds = 3.0f;
    if (!(settings_.interstitialSeconds > 0) || !std::isfinite(settings_.interstitialSeconds))
        settings_.interstitialSeconds = 1.5f;
}

// Handle reads the call in place from calls_, so nothing reached from Handle may record another
// call: growing or trimming the vector would leave that reference dangling.
void StandInHost::Record(HostCall call) {
    if (calls_.size() >= kRecent) calls_.erase(calls_.begin());
    calls_.push_back(std::move(call));
    Handle(calls_.back());
}
void StandInHost::Call(const std::string& method) { Record({method, std::monostate{}}); }
void StandInHost::Call(const std::string& method, int arg) { Record({method, arg}); }
void StandInHost::Call(const std::string& method, const std::string& arg) { Record({method, arg}); }

void StandInHost::Warn(std::string text) { toasts_.push_back({std::move(text), kWarningSeconds}); }

// Interstitials and notices are left out, so they may replace each other but not a video or
// rating.
bool StandInHost::Modal() const {
    return overlay_.kind == Overlay::Kind::Video || overlay_.kind == Overlay::Kind::Rating;
}

// The old kind must be checked before it is overwritten, or the replaced video would get no
// answer.
void StandInHost::Show(Overlay::Kind kind, std::string text, float seconds) {
    // A new video or rating request replaces the one on screen; an unfinished video counts as closed.
    if (overlay_.kind == Overlay::Kind::Video) Bridge::Answer(kBridgeObject, "GetVideoCallback", "false");
    overlay_.kind = kind;
    overlay_.text = std::move(text);
    overlay_.progress = 0;
    elapsed_ = 0;
    duration_ = seconds;
}

void StandInHost::Handle(const HostCall& call) {
    const std::string& m = call.method;
    if (m == "get_UI_Type") {
        Bridge::Answer(kBridgeObject, "GetUIType", std::to_string(settings_.uiType));
    } else if (m == "get_Show_Video_Button") {
        // Switches answer "1" or "0", while video and rating results answer "true" or "false".
        Bridge::Answer(kBridgeObject, "GetValueOfVideoCallback", settings_.videoButton ? "1" : "0");
    } else if (m == "get_Show_Cm_Button") {
        Bridge::Answer(kBridgeObject, "GetValueOfCommentCallback", settings_.ratingButton ? "1" : "0");
    } else if (m == "show_Inter_Video_Ad") {
        Show(Overlay::Kind::Video, "Rewarded video (order " + call.ArgText() + ")", settings_.videoSeconds);
    } else if (m == "show_Cm_Dialog") {
        Show(Overlay::Kind::Rating, "Do you like this app? Rate it!", 0);
    } else if (m == "showToast") {
        toasts_.push_back({call.ArgText(), kToastSeconds});
    } else if (m == "show_Inter_Ad") {
        // Going on to Show would end a running video with a "false" answer or wipe an unanswered
        // rating.
        if (Modal()) {
            Log::Info("stand-in host: interstitial skipped while a dialog is open");
            return;
        }
        Show(Overlay::Kind::Interstitial, "Advertisement", settings_.interstitialSeconds);
    } else if (m == "QM_MoreGame") {
        if (Modal()) {
            Log::Info("stand-in host: more-games notice skipped while a dialog is open");
            return;
        }
        Show(Overlay::Kind::Notice, "More games are not available on the desktop", kNoticeSeconds);
    } else if (m == "gameExit") {
        Application::Quit();
    } else {
        Log::Info("stand-in host: ", Printable(m), call.ArgText().empty() ? "" : " ", Printable(call.ArgText()),
                  " (no answer)");
    }
}

std::vector<std::string> StandInHost::toasts() const {
    std::vector<std::string> out;
    out.reserve(toasts_.size());
    for (auto& t : toasts_) out.push_back(t.text);
    return out;
}

void StandInHost::Tick(float dt) {
    // The negated test also turns away NaN, which would otherwise spoil the timers for good.
    if (!(dt > 0) || !std::isfinite(dt)) return;
    for (auto& t : toasts_) t.left -= dt;
    std::erase_if(toasts_, [](const Toast& t) { return t.left <= 0; });
    // A rating has duration 0 and waits for the player, so it must leave before the division
    // below. Toasts have already aged by here and expire even under an open rating.
    if (overlay_.kind == Overlay::Kind::None || overlay_.kind == Overlay::Kind::Rating) return;
    elapsed_ += dt;
    overlay_.progress = std::min(1.0f, elapsed_ / duration_);
    // The tolerance lets summed frame times that fall just short of the duration finish now and
    // not one frame later.
    if (elapsed_ + 1e-5f < duration_) return;
    // Read before the reset, which sets the kind back to None.
    bool video = overlay_.kind == Overlay::Kind::Video;
    overlay_ = Overlay{};
    if (video) Bridge::Answer(kBridgeObject, "GetVideoCallback", "true");
}

// Closing a rating this way sends no answer; only a video has one.
void StandInHost::CloseOverlay() {
    bool video = overlay_.kind == Overlay::Kind::Video;
    overlay_ = Overlay{};
    if (video) Bridge::Answer(kBridgeObject, "GetVideoCallback", "false");
}

// Each dialog gives at most one answer, since the first choice clears the overlay and a second
// finds no rating open.
void StandInHost::AnswerRating(bool yes) {
    if (overlay_.kind != Overlay::Kind::Rating) {
        Log::Warn("stand-in host: no rating dialog is open");
        return;
    }
    overlay_ = Overlay{};
    Bridge::Answer(kBridgeObject, "GetCmCallback", yes ? "true" : "false");
}

}  // namespace platform::host
