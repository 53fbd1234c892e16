#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/LayoutCheck.h"

namespace platform::headless {

// The layout check on the frames of a headless run as they pass: every Nth frame is checked, and a
// text only once no animation changes its alpha or size (it waits while it fades or pops up, and
// is judged in the frames after). Attached to a Runner, it is told of every frame.
class FrameCheck {
public:
    explicit FrameCheck(int every = 0);  // 0: no frame is checked on its own, only by Now()
    ~FrameCheck();
    FrameCheck(const FrameCheck&) = delete;
    FrameCheck& operator=(const FrameCheck&) = delete;

    // After each frame: keeps the texts' looks and checks the frame when its number is a multiple
    // of N. False at the first frame with findings; failure() then names the frame and the objects.
    bool AfterFrame(int frame);
    // The current frame's findings, texts still changing skipped.
    std::vector<std::string> Now();
    // For a caller that keeps its own count of frames (the monkey): after each frame, keeps the
    // texts' looks and, when `check`, returns the frame's findings judged against the frame before
    // and the last frame checked, as AfterFrame does. Nothing is failed or kept of the findings.
    std::vector<std::string> Observe(bool check);

    int every() const { return every_; }
    const std::string& failure() const { return failure_; }

private:
    std::vector<std::string> Findings();

    int every_;
    TextLooks before_, last_, checked_;  // the frame before the last, the last frame, the last checked
    int seen_ = 0;                       // frames told of since the scene loaded
    bool haveChecked_ = false;
    bool loaded_ = false;  // a scene loaded since the last frame
    uint64_t subscription_ = 0;
    std::string failure_;
};

}  // namespace platform::headless
