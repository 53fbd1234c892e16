// The 150 levels as data: each row varies the slope, where the line starts, where the glass stands and
// what else is on the field; the supports and the hint follow from those.
#include <cmath>

#include "content/water-glass/WaterGlassContent.h"

namespace water_glass::content {

using platform::Vector2;

LevelLayout Layout(int level) {
    LevelLayout L;
    L.level = level;
    int i = level - 1;
    L.mirror = (i / 5) % 2 == 1;
    L.slopeDeg = 15.0f + static_cast<float>((i * 7) % 8);           // 15..22 degrees
    L.lineStartX = -2.5f + 0.1f * static_cast<float>((i * 3) % 4);  // -2.5..-2.2
    L.glassLeftX = 0.1f + 0.1f * static_cast<float>((i * 5) % 9);   // 0.1..0.9
    L.hot = level % 3 == 0;
    L.obstacle = level % 4 == 2 && L.glassLeftX <= 0.7f;
    L.ledge = level % 5 == 4;

    float t = std::tan(L.slopeDeg * 3.14159265f / 180.0f);
    float rim = kGroundTop + 1.7f;
    float x1 = L.glassLeftX + 0.4f;  // the lower end hangs over the glass
    float y1 = rim + 0.35f;
    float x0 = L.lineStartX;
    auto lineY = [&](float x) { return y1 + (x1 - x) * t; };
    float y0 = lineY(x0);
    // Supports just under the line (it falls a little onto them when finished).
    float p1x = x0 + 0.45f, p2x = L.glassLeftX - 0.35f;
    L.peg1 = {p1x, lineY(p1x) - 0.12f};
    L.peg2 = {p2x, lineY(p2x) - 0.12f};
    L.tap = {x0 + 1.0f, lineY(x0 + 1.0f) + 1.3f};
    L.hint = {{x0, y0}, {(x0 + x1) * 0.5f, lineY((x0 + x1) * 0.5f)}, {x1, y1}};
    if (L.mirror) {
        auto flip = [](Vector2& p) { p.x = -p.x; };
        flip(L.tap);
        flip(L.peg1);
        flip(L.peg2);
        for (auto& p : L.hint) flip(p);
    }
    return L;
}

}  // namespace water_glass::content
