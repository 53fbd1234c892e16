#pragma once
#include <functional>
#include <string>

#include "platform/render/TextMesh.h"
#include "platform/ui/Graphic.h"

namespace platform {

// A UI label: UTF-8 text, lines broken at '\n', laid out in the rect by alignment.
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    // Best fit: the text is drawn at the largest size from fontSize down to resizeTextMinSize at which
    // it fits its rect (a count that grows to ten digits shrinks instead of running off its box).
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;

    // Size of the text at its font size, in canvas units, from the installed measurer.
    float preferredWidth() const;
    float preferredHeight() const;
    // The size the text is drawn at in a rect of `box` (canvas units): fontSize, or with best fit the
    // fitted size, measured again only when the text, the sizes, the line spacing or the box change.
    int FittedSize(Vector2 box) const;

    // The desktop installs a measurer backed by its fonts. The default estimate: Latin and other narrow
    // characters 0.55 em, CJK and full-width 1 em; lines are 1.15 em apart.
    using Measurer = std::function<Vector2(const std::string& utf8, int fontSize)>;
    static void SetMeasurer(Measurer m);  // empty restores the estimate
    static Vector2 Measure(const std::string& utf8, int fontSize);
    static Vector2 EstimateSize(const std::string& utf8, int fontSize);

private:
    struct Fit {
        std::string text;
        int from = -1, min = -1, size = 0;
        float spacing = -1;
        Vector2 box{-1, -1};
    };
    mutable Fit fit_;
};

}  // namespace platform
