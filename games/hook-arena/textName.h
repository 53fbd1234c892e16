#pragma once
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"

namespace hook_arena {

// A fighter's name label: leaves the fighter's hierarchy and follows it, gone with it. After the camera
// has moved, the label of a fighter on screen that would reach past the screen's edge is nudged back
// inside, so a fighter near the edge keeps its whole name; the label of a fighter out of sight shows
// only while it is wholly on screen. Its plate is widened to a name longer than the plate. Where
// fighters crowd, `NameTagCrowd` then moves labels apart.
class textName : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> Player;
    bool go = false;
    float screenMargin = 8;                     // logical pixels kept free at the screen's edges
    platform::Ref<platform::GameObject> plate;  // the backing under the name, shown only under a name
    float plateMargin = 0.25f;                  // plate width beyond the name on each side (label units)
    void StartText(platform::GameObject* pl);
    void Update() override;
    void LateUpdate() override;

    // Showing a name this frame (following a fighter, with a name, not hidden).
    bool Showing() const;
    // The screen box (y up) of the label's texts and plate; false when a corner is behind the camera.
    bool ScreenBox(platform::Camera* cam, float& x0, float& y0, float& x1, float& y1) const;
    // The box and the fighter's depth as this frame's follow left them, else measured now; false as
    // ScreenBox is.
    bool FrameBox(platform::Camera* cam, float& depth, float& x0, float& y0, float& x1, float& y1) const;
    // Moves the label over the ground so that its screen box shifts by about (dx, dy) pixels.
    void MoveOnScreen(platform::Camera* cam, float dx, float dy);
    void ShowLabel(bool on);

private:
    bool shown_ = true;
    // The screen box the follow last measured, valid until the label moves again or the frame ends.
    bool boxValid_ = false;
    float box_[4] = {0, 0, 0, 0};
    float depth_ = 0;
    int boxFrame_ = -1;
    float plateMin_ = 0;  // the plate's width as the content made it
    std::string fitted_;  // the name the plate was last sized to
    void FitPlate();
    // The label's texts, found once when it starts following: its children do not change after that.
    std::vector<platform::Ref<platform::TextMesh>> texts_;
    // The texts a lookup of active children would find now, in the same order.
    template <class F>
    void ForTexts(F&& f) const {
        for (const auto& r : texts_)
            if (platform::TextMesh* tm = r.get(); tm && tm->gameObject()->activeInHierarchy()) f(tm);
    }
    // The screen box of the label's texts (and, with `withPlate`, its plate) from their world bounds,
    // and the centre of one text; false when a corner is behind the camera or there is no text.
    bool LabelBox(platform::Camera* cam, float& x0, float& y0, float& x1, float& y1, platform::Vector3& centre,
                  bool withPlate = false) const;
};

}  // namespace hook_arena
