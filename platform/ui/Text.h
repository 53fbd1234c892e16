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

    // Size of the text at its font size, in canvas units, from the installed measurer.
    float preferredWidth() const;
    float preferredHeight() const;

    // The desktop installs a measurer backed by its fonts. The default estimate: Latin and other narrow
    // characters 0.55 em, CJK and full-width 1 em; lines are 1.15 em apart.
    using Measurer = std::function<Vector2(const std::string& utf8, int fontSize)>;
    static void SetMeasurer(Measurer m);  // empty restores the estimate
    static Vector2 Measure(const std::string& utf8, int fontSize);
    static Vector2 EstimateSize(const std::string& utf8, int fontSize);
};

}  // namespace platform
