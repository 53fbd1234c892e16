#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// A screen-overlay canvas. Its reference resolution is 720x1280; the scale factor blends the width and
// height ratios of the screen to it geometrically (match 0.5), so the canvas is
// Screen size / scaleFactor units big. Root canvases draw after the world, by sortingOrder, then creation.
// A disabled canvas draws nothing and takes no pointer events. Camera modes are drawn as overlays too.
class Canvas : public Behaviour {
public:
    Canvas();
    Canvas(const Canvas& o);
    ~Canvas() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
    Vector2 referenceResolution{720, 1280};
    float matchWidthOrHeight = 0.5f;  // 0 width, 1 height

    float scaleFactor() const;
    Vector2 size() const;  // canvas units
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // Places the root transform over the screen (centre, scale); called before layout and drawing.
    void RefreshPose();

    static std::vector<Canvas*> rootCanvases();                  // active, enabled, in draw order
    static void CollectRootCanvases(std::vector<Canvas*>& out);  // the same into a kept buffer

    void Awake() override;

private:
    friend class RenderSystem;
    NoCopy<size_t> regIndex_;
};

// Alpha and pointer behaviour for a subtree; nested groups multiply alpha and combine the flags.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace platform
