#include "platform/headless/FrameCheck.h"

#include "platform/core/SceneManager.h"
#include "platform/headless/FrameRaster.h"
#include "platform/render/Graphics.h"

namespace platform::headless {

FrameCheck::FrameCheck(int every) : every_(every > 0 ? every : 0) {
    subscription_ = SceneManager::sceneLoaded().Subscribe([this](const Scene&) { loaded_ = true; });
}

FrameCheck::~FrameCheck() { SceneManager::sceneLoaded().Unsubscribe(subscription_); }

std::vector<std::string> FrameCheck::Findings() {
    CheckOptions o;
    // Before the second frame nothing is known of the one before: every text has just appeared.
    static const TextLooks kNone;
    o.previousFrame = seen_ >= 2 ? &before_ : &kNone;
    o.lastChecked = haveChecked_ ? &checked_ : nullptr;
    std::vector<std::string> out;
    for (auto& f : LayoutCheck::Check(Graphics::frame(), FrameRaster::Shared(), o)) out.push_back(f.message);
    return out;
}

std::vector<std::string> FrameCheck::Observe(bool check) {
    if (loaded_) {
        // The scene loaded at the end of this frame, after its draw list was built: the list shows
        // objects that are gone. The new scene's texts have all just appeared.
        loaded_ = false;
        seen_ = 0;
        haveChecked_ = false;
        last_.clear();
        return {};
    }
    before_ = std::move(last_);
    last_ = LayoutCheck::Looks(Graphics::frame());
    ++seen_;
    if (!check) return {};
    std::vector<std::string> found = Findings();
    checked_ = last_;
    haveChecked_ = true;
    return found;
}

bool FrameCheck::AfterFrame(int frame) {
    if (!failure_.empty()) return false;
    std::vector<std::string> found = Observe(every_ != 0 && frame % every_ == 0);
    if (found.empty()) return true;
    failure_ = "frame " + std::to_string(frame) + ": " + found.front();
    for (size_t i = 1; i < found.size() && i < 8; ++i) failure_ += "; " + found[i];
    if (found.size() > 8) failure_ += "; and " + std::to_string(found.size() - 8) + " more";
    return false;
}

std::vector<std::string> FrameCheck::Now() { return Findings(); }

}  // namespace platform::headless
