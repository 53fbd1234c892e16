// The 150 levels as data: one row per level (its kind of puzzle, two settings, mirroring, extra heat),
// and per kind how its tap, glass, pieces and hint stand. The first setting grows along the table
// (steeper, faster water, glasses higher up, taller terraces) and extra heat comes more often, so
// a stray drop is lost more surely as the player goes on.
#include <algorithm>
#include <cmath>

#include "content/water-glass/WaterGlassContent.h"
#include "platform/core/Math.h"

namespace water_glass::content {

using platform::Vector2;

namespace {

using K = LevelKind;

// clang-format off
constexpr LevelDef kTable[kLevels] = {
    {K::Ramp, 0, 0, false, false},  // 1
    {K::Short, 0, 1, false, false},  // 2
    {K::Wall, 0, 2, false, false},  // 3
    {K::Bridge, 0, 0, false, false},  // 4
    {K::Box, 0, 1, false, false},  // 5
    {K::Shelf, 0, 2, false, false},  // 6
    {K::Crates, 0, 0, true, false},  // 7
    {K::Reverse, 0, 1, false, false},  // 8
    {K::Pit, 0, 2, true, false},  // 9
    {K::Pedestal, 0, 0, false, false},  // 10
    {K::Crates, 0, 0, false, false},  // 11
    {K::Pedestal, 1, 3, false, false},  // 12
    {K::Reverse, 0, 1, true, true},  // 13
    {K::Box, 1, 1, false, false},  // 14
    {K::Short, 0, 1, true, false},  // 15
    {K::Pit, 0, 0, false, false},  // 16
    {K::Shelf, 1, 0, false, true},  // 17
    {K::Wall, 0, 2, true, false},  // 18
    {K::Bridge, 1, 0, true, false},  // 19
    {K::Ramp, 1, 2, false, false},  // 20
    {K::Short, 0, 0, true, false},  // 21
    {K::Box, 0, 2, true, false},  // 22
    {K::Shelf, 0, 0, false, false},  // 23
    {K::Ramp, 0, 0, false, true},  // 24
    {K::Reverse, 0, 1, false, false},  // 25
    {K::Pit, 0, 3, true, false},  // 26
    {K::Pedestal, 0, 0, false, false},  // 27
    {K::Wall, 0, 2, true, true},  // 28
    {K::Bridge, 0, 2, false, false},  // 29
    {K::Crates, 0, 2, true, false},  // 30
    {K::Bridge, 1, 1, false, false},  // 31
    {K::Crates, 0, 1, true, false},  // 32
    {K::Shelf, 0, 2, false, true},  // 33
    {K::Wall, 0, 2, true, false},  // 34
    {K::Short, 0, 1, false, false},  // 35
    {K::Box, 1, 1, false, true},  // 36
    {K::Reverse, 1, 1, false, false},  // 37
    {K::Ramp, 0, 1, false, true},  // 38
    {K::Pedestal, 0, 2, true, true},  // 39
    {K::Pit, 2, 1, false, true},  // 40
    {K::Bridge, 1, 0, true, false},  // 41
    {K::Crates, 2, 1, true, false},  // 42
    {K::Shelf, 1, 0, false, false},  // 43
    {K::Box, 1, 1, true, false},  // 44
    {K::Reverse, 0, 3, true, false},  // 45
    {K::Wall, 1, 1, false, false},  // 46
    {K::Pedestal, 1, 2, true, false},  // 47
    {K::Ramp, 1, 2, false, true},  // 48
    {K::Short, 1, 2, true, true},  // 49
    {K::Pit, 2, 0, true, false},  // 50
    {K::Bridge, 1, 3, false, true},  // 51
    {K::Box, 1, 1, true, false},  // 52
    {K::Pedestal, 0, 3, false, false},  // 53
    {K::Crates, 1, 3, true, true},  // 54
    {K::Shelf, 0, 3, false, true},  // 55
    {K::Pit, 1, 0, true, false},  // 56
    {K::Short, 1, 2, false, false},  // 57
    {K::Wall, 1, 0, false, false},  // 58
    {K::Reverse, 2, 2, true, true},  // 59
    {K::Ramp, 1, 0, false, true},  // 60
    {K::Short, 1, 2, true, false},  // 61
    {K::Pit, 2, 0, false, true},  // 62
    {K::Reverse, 1, 1, true, true},  // 63
    {K::Box, 2, 2, false, false},  // 64
    {K::Pedestal, 0, 1, true, false},  // 65
    {K::Wall, 0, 1, false, true},  // 66
    {K::Shelf, 2, 3, true, false},  // 67
    {K::Ramp, 1, 1, true, true},  // 68
    {K::Bridge, 0, 1, false, true},  // 69
    {K::Crates, 1, 0, true, true},  // 70
    {K::Reverse, 0, 0, false, true},  // 71
    {K::Pit, 2, 2, false, false},  // 72
    {K::Short, 2, 3, false, false},  // 73
    {K::Wall, 0, 3, true, true},  // 74
    {K::Bridge, 2, 2, false, false},  // 75
    {K::Crates, 1, 2, true, true},  // 76
    {K::Pedestal, 2, 2, false, false},  // 77
    {K::Box, 2, 3, false, true},  // 78
    {K::Shelf, 1, 2, true, false},  // 79
    {K::Ramp, 2, 2, false, true},  // 80
    {K::Reverse, 2, 0, true, true},  // 81
    {K::Pit, 3, 0, false, true},  // 82
    {K::Short, 2, 2, true, false},  // 83
    {K::Box, 3, 3, true, false},  // 84
    {K::Pedestal, 2, 2, true, false},  // 85
    {K::Wall, 2, 3, false, true},  // 86
    {K::Shelf, 2, 0, false, true},  // 87
    {K::Ramp, 1, 1, false, false},  // 88
    {K::Bridge, 2, 1, true, false},  // 89
    {K::Crates, 2, 3, false, false},  // 90
    {K::Shelf, 3, 1, true, true},  // 91
    {K::Wall, 3, 0, true, true},  // 92
    {K::Reverse, 1, 2, true, false},  // 93
    {K::Crates, 2, 2, false, true},  // 94
    {K::Bridge, 1, 3, true, true},  // 95
    {K::Box, 2, 1, true, true},  // 96
    {K::Pedestal, 2, 1, true, true},  // 97
    {K::Pit, 1, 1, false, true},  // 98
    {K::Short, 2, 0, false, true},  // 99
    {K::Ramp, 1, 0, true, true},  // 100
    {K::Reverse, 1, 3, false, false},  // 101
    {K::Box, 3, 1, false, true},  // 102
    {K::Bridge, 1, 0, true, true},  // 103
    {K::Crates, 2, 1, false, true},  // 104
    {K::Shelf, 3, 3, true, true},  // 105
    {K::Wall, 2, 3, false, true},  // 106
    {K::Pedestal, 1, 2, false, false},  // 107
    {K::Ramp, 2, 1, false, true},  // 108
    {K::Short, 3, 1, true, false},  // 109
    {K::Pit, 2, 1, false, false},  // 110
    {K::Reverse, 2, 2, true, true},  // 111
    {K::Wall, 1, 0, true, true},  // 112
    {K::Bridge, 2, 1, false, true},  // 113
    {K::Ramp, 1, 1, true, false},  // 114
    {K::Pedestal, 1, 2, false, true},  // 115
    {K::Box, 2, 1, false, true},  // 116
    {K::Short, 2, 3, true, true},  // 117
    {K::Pit, 2, 2, false, false},  // 118
    {K::Shelf, 2, 1, true, false},  // 119
    {K::Crates, 2, 2, false, false},  // 120
    {K::Pedestal, 3, 2, true, true},  // 121
    {K::Box, 3, 3, true, false},  // 122
    {K::Bridge, 3, 2, false, true},  // 123
    {K::Crates, 2, 1, false, true},  // 124
    {K::Short, 3, 1, true, true},  // 125
    {K::Ramp, 3, 1, false, true},  // 126
    {K::Reverse, 3, 1, true, true},  // 127
    {K::Wall, 2, 0, true, false},  // 128
    {K::Shelf, 3, 0, false, false},  // 129
    {K::Pit, 3, 3, true, true},  // 130
    {K::Pedestal, 3, 1, true, true},  // 131
    {K::Pit, 3, 0, false, true},  // 132
    {K::Reverse, 3, 1, true, true},  // 133
    {K::Ramp, 3, 3, true, true},  // 134
    {K::Shelf, 3, 1, false, true},  // 135
    {K::Wall, 3, 2, true, false},  // 136
    {K::Bridge, 2, 2, true, true},  // 137
    {K::Box, 2, 3, false, true},  // 138
    {K::Short, 3, 2, true, true},  // 139
    {K::Crates, 2, 1, false, true},  // 140
    {K::Shelf, 3, 3, true, true},  // 141
    {K::Ramp, 3, 1, false, true},  // 142
    {K::Reverse, 2, 3, true, true},  // 143
    {K::Crates, 2, 3, false, true},  // 144
    {K::Bridge, 3, 1, true, false},  // 145
    {K::Box, 2, 1, true, true},  // 146
    {K::Short, 3, 1, false, true},  // 147
    {K::Pit, 3, 0, true, true},  // 148
    {K::Pedestal, 2, 1, true, true},  // 149
    {K::Wall, 2, 2, true, false},  // 150
};
// clang-format on

constexpr float kClear = 0.12f;     // a support's top under the hint line (the line settles onto it)
// Added to the height of the surface the water hits, which is the hint line in TapOver and the
// fixed plank in the Bridge levels.
constexpr float kTapAbove = 1.1f;   // the tap over the line where the water lands
constexpr float kPostHalf = 0.13f;  // half a post's width

// Builds one layout: the hint line from its upper end down to a point over the glass's mouth, and
// the pieces placed against it.
struct Builder {
    // A reference to the caller's layout: each helper writes straight into it, so there is no
    // result to hand back.
    LevelLayout& L;
    float x0 = -2.5f, x1 = 0, y1 = 0, t = 0;  // the line's upper x, its lower end and its fall per unit

    // Fixes the line that the other helpers measure from, so L.glass must be set before this call,
    // and Y, Post and TapOver are of use only after it. The lower end is tied to the glass and the
    // upper end follows from the slope. In level 1 the glass is at x 0.1, so the line ends at 0.5;
    // over its run of 3 at 15 degrees (t = 0.268) it falls 0.80.
    void Line(float upperX, float slopeDeg) {
        x0 = upperX;
        x1 = L.glass.x + 0.4f;
        y1 = L.glass.y + kGlassSize.y + 0.25f;  // low over the mouth: less splash over the far rim
        t = std::tan(slopeDeg * platform::Mathf::PI / 180.0f);
        // Start, middle and end lie on one straight line; the middle point adds no bend.
        L.hint = {{x0, Y(x0)}, {(x0 + x1) * 0.5f, Y((x0 + x1) * 0.5f)}, {x1, y1}};
    }
    // Height of the line at x, counted back from the lower end: y1 at x1, and t higher for each
    // unit to the left. It isn't limited to the line's ends, so an x beyond them gives the height
    // of the line extended.
    float Y(float x) const { return y1 + (x1 - x) * t; }
    // Pieces are stored by centre and full size, with the angle in degrees.
    void Add(PieceKind k, Vector2 pos, Vector2 size, float angle = 0) { L.pieces.push_back({k, pos, size, angle}); }
    // A box given by its left, bottom, right and top.
    void Box(PieceKind k, float l, float b, float r, float top) {
        Add(k, {(l + r) * 0.5f, (b + top) * 0.5f}, {r - l, top - b});
    }
    // A post from `floor` up to just under the line at x (under its lower corner, as the line falls).
    void Post(float x, float floor = kGroundTop) {
        // The line is lowest over the post's right corner, so the gap of 0.12 is measured there.
        // On a slope of 15 degrees the left corner ends up about 0.19 below the line. Measured at
        // the middle, the right corner would come closer than kClear.
        Box(PieceKind::Support, x - kPostHalf, floor, x + kPostHalf, Y(x + kPostHalf) - kClear);
    }
    void TapOver(float x) { L.tap = {x, Y(x) + kTapAbove}; }
    // A hot strip 0.3 high lying on the ground; l has to be the left end, or the width comes out
    // negative.
    void HotFloor(float l, float r) { Box(PieceKind::Hot, l, kGroundTop, r, kGroundTop + 0.3f); }
    // A fixed plank whose top runs from (l, yl) to (r, yr).
    void Plank(float l, float yl, float r, float yr, PieceKind k = PieceKind::Plank) {
        // The points must go from left to right, otherwise the normal points down and the plank
        // ends up above its line. The centre is moved 0.1 against the normal, half the thickness,
        // so the upper face passes through both points. From (0, 0) to (3, 4) the length is 5, the
        // normal (-0.8, 0.6), the centre (1.58, 1.94) and the angle about 53 degrees.
        Vector2 a{l, yl}, b{r, yr}, d = b - a;
        float len = std::sqrt(d.x * d.x + d.y * d.y);
        Vector2 n{-d.y / len, d.x / len};  // up from the top surface
        Add(k, (a + b) * 0.5f - n * 0.1f, {len, 0.2f}, std::atan2(d.y, d.x) * 180.0f / platform::Mathf::PI);
    }
};

// Fills in glass, hint, pieces and tap for the level's kind. Each case sets the glass first, then
// the line, then what is measured from the line; another order would read heights from a line not
// yet set. All cases are built with the line falling to the right, and mirroring comes later. The
// table's rise and shift run from 0 to 3, and what they change is decided per kind.
void Build(LevelLayout& L) {
    Builder B{L};
    const LevelDef& d = L.def;
    const float rise = static_cast<float>(d.rise), shift = static_cast<float>(d.shift);
    switch (d.kind) {
        case K::Ramp: {
            // The shift moves the glass from x 0.1 to 1.0 and so lengthens the line, while the
            // rise steepens it from 15 to 27 degrees.
            L.glass = {0.1f + 0.3f * shift, kGroundTop};
            B.Line(-2.5f, 15 + 4 * rise);
            B.Post(-2.05f);
            // The post's right side ends 0.22 left of the glass, so it holds up the line's lower
            // part without touching the glass.
            B.Post(L.glass.x - 0.35f);
            B.TapOver(-1.5f);
            if (d.hot) B.HotFloor(-1.75f, -1.0f);
            break;
        }
        case K::Short: {
            // Here the shift moves the tap, from -0.7 to -0.1, and the glass stays put. The line
            // starts 0.55 left of the tap, so a higher shift makes it shorter.
            float tapX = -0.7f + 0.2f * shift;
            L.glass = {1.2f, kGroundTop};
            B.Line(tapX - 0.55f, 22 + 3 * rise);
            B.Post(tapX - 0.3f);
            B.Post(L.glass.x - 0.3f);
            B.TapOver(tapX);
            // This strip is there with or without the extra heat. It begins 0.02 right of the
            // first post, whose sides are at tapX - 0.43 and tapX - 0.17; the extra strip stops
            // 0.07 left of that post.
            B.HotFloor(tapX - 0.15f, tapX + 0.85f);
            if (d.hot) B.HotFloor(-2.6f, tapX - 0.5f);
            break;
        }
        case K::Shelf: {
            // The rise lifts the shelf and the glass on it from -3.1 to -2.05. The slope depends
            // on the shift instead, from 18 to 22.5 degrees.
            float base = -3.1f + 0.35f * rise;
            L.glass = {1.3f, base};
            // The shelf is 0.25 thick, carries the glass on its upper side and runs to the inner
            // face of the side wall.
            B.Box(PieceKind::Wall, 1.15f, base - 0.25f, kFieldHalf + 0.05f, base);
            B.Line(-2.5f, 18 + 1.5f * shift);
            B.Post(-2.05f);
            // Its right side is at 0.93, short of the shelf's edge at 1.15, so the post can go
            // down to the ground beside the shelf.
            B.Post(0.8f);
            B.TapOver(-1.3f);  // well right of the upper end: a shallow line backs the water up
            if (d.hot) B.HotFloor(1.3f, 2.5f);
            break;
        }
        case K::Wall: {
            float wx = -0.5f + 0.3f * shift;  // the wall's left side
            // The wall is 0.45 wide and the glass starts 0.55 from its left side, which keeps a
            // gap of 0.1 at each shift. The wall also serves as the line's lower support, in place
            // of a second post.
            L.glass = {wx + 0.55f, kGroundTop};
            B.Line(-2.5f, 16 + 3 * rise);
            B.Post(-2.05f);
            B.Box(PieceKind::Wall, wx, kGroundTop, wx + 0.45f, B.Y(wx + 0.45f) - kClear);  // under its lower corner
            B.TapOver(-1.5f);
            if (d.hot) B.HotFloor(-1.8f, wx - 0.1f);
            break;
        }
        case K::Bridge: {
            // The rise lengthens the fixed plank, from an end at -1.3 to one at -0.7; the slope
            // stays at 18 degrees.
            float end = -1.3f + 0.2f * rise;  // where the fixed plank stops
            L.glass = {0.9f + 0.15f * shift, kGroundTop};
            B.Line(end + 0.12f, 18);
            // The plank's end is 0.18 higher than the line's upper end, which starts 0.12 further
            // right, so water leaving the plank drops onto the line.
            float top = B.Y(end + 0.12f) + 0.18f;
            float left = -kFieldHalf - 0.05f;
            // The plank has the line's own slope: going left from its end, the height grows by B.t
            // per unit until it meets the side wall.
            B.Plank(left, top + (end - left) * B.t, end, top);
            // Holds up the plank: the height of the plank's upper face at x -2.3, the wall's lower
            // corner, less 0.2 for the plank's thickness.
            B.Box(PieceKind::Wall, -2.6f, kGroundTop, -2.3f, top + (end + 2.3f) * B.t - 0.2f);
            B.Post(end + 0.45f);
            B.Post(L.glass.x - 0.35f);
            B.HotFloor(end - 0.2f, L.glass.x - 0.55f);
            // TapOver would measure from the hint line, but here the water lands on the fixed
            // plank, so the height is taken from the plank's upper face at x -2.1.
            L.tap = {-2.1f, top + (end + 2.1f) * B.t + kTapAbove};
            break;
        }
        case K::Reverse: {
            L.glass = {0.5f + 0.3f * shift, kGroundTop};
            B.Line(-2.0f, 14 + 2 * rise);
            // The plank rises to the right, its top end just under the line: it carries the line there,
            // right of the line's middle, so the line cannot tip over it.
            float hi = B.Y(-0.8f) - kClear, lo = hi - 1.5f * std::tan(22 * platform::Mathf::PI / 180.0f);
            // Over its run of 1.5 at 22 degrees the plank rises about 0.61, against the fall of
            // the line.
            B.Plank(-2.3f, lo, -0.8f, hi);
            // The prop reaches slightly into the plank: at x -0.85 the underside is about 0.24
            // below hi and the prop's top 0.2 below, so no gap is left between them.
            B.Box(PieceKind::Wall, -1.05f, kGroundTop, -0.85f, hi - 0.2f);
            B.Post(L.glass.x - 0.35f);
            // Lies below the plank's low end at -2.3, where water that runs back down the plank
            // comes off.
            B.HotFloor(-2.7f, -1.9f);
            B.TapOver(-1.4f);
            if (d.hot) B.HotFloor(-0.4f, L.glass.x - 0.55f);
            break;
        }
        case K::Box: {
            L.glass = {0.6f + 0.2f * shift, kGroundTop};
            B.Line(-2.5f, 15 + 2 * rise);
            B.Post(-2.05f);
            B.Post(L.glass.x - 0.35f);
            // The block hangs over the line, right of its middle. With shift 0 the line runs from
            // -2.5 to 1.0, so mx is -0.35 and the block spans -0.8 to 0.1, clear of the tap at
            // -1.6.
            float mx = (B.x0 + B.x1) * 0.5f + 0.4f;
            // Both heights are taken at the block's left side, where the line below it is highest.
            // The gap is 0.55 there and widens to the right, to about 0.79 at 15 degrees.
            B.Box(PieceKind::Wall, mx - 0.45f, B.Y(mx - 0.45f) + 0.55f, mx + 0.45f, B.Y(mx - 0.45f) + 1.1f);
            B.TapOver(-1.6f);
            B.HotFloor(-1.9f, -1.1f);
            if (d.hot) B.HotFloor(-0.9f, L.glass.x - 0.55f);
            break;
        }
        case K::Pedestal: {
            // The rise lifts the pedestal's top from -3.3 to -2.4 and also steepens the line, from
            // 15 to 19.5 degrees.
            float base = -3.3f + 0.3f * rise;
            L.glass = {0.3f + 0.35f * shift, base};
            // The pedestal starts 0.2 inside the glass's left side, which leaves room for the post
            // at L.glass.x - 0.35 to reach the ground.
            B.Box(PieceKind::Wall, L.glass.x + 0.2f, kGroundTop, L.glass.x + 1.2f, base);
            B.Line(-2.5f, 15 + 1.5f * rise);
            B.Post(-2.05f);
            B.Post(L.glass.x - 0.35f);
            B.TapOver(-1.5f);
            // Covers the ground between the two posts, whether or not the level has extra heat;
            // the extra strip lies on the far side of the pedestal, 0.1 away from it.
            B.HotFloor(-1.85f, L.glass.x - 0.5f);
            if (d.hot) B.HotFloor(L.glass.x + 1.3f, kFieldHalf);
            break;
        }
        case K::Pit: {
            // The terraces are 0.5 to 1.1 high. The glass stands on the ground between them, with
            // 0.05 free on either side, so a higher rise sinks it deeper.
            float floor = kGroundTop + 0.5f + 0.2f * rise;  // the terraces' top
            L.glass = {0.3f + 0.3f * shift, kGroundTop};
            B.Box(PieceKind::Wall, -kFieldHalf - 0.05f, kGroundTop, L.glass.x - 0.05f, floor);
            B.Box(PieceKind::Wall, L.glass.x + kGlassSize.x + 0.05f, kGroundTop, kFieldHalf + 0.05f, floor);
            B.Line(-2.4f, 16 + 2 * rise);
            // Posts start from the terrace here; with the default floor they would run down
            // through it.
            B.Post(-1.95f, floor);
            B.Post(L.glass.x - 0.4f, floor);
            B.TapOver(-1.45f);
            // HotFloor lays its strip at ground level, which would be inside the terrace, so this
            // one is placed by hand on top of it.
            if (d.hot) B.Box(PieceKind::Hot, -1.6f, floor, -0.9f, floor + 0.3f);
            break;
        }
        case K::Crates: {
            L.glass = {0.5f + 0.3f * shift, kGroundTop};
            B.Line(-2.5f, 16 + 2 * rise);
            B.Post(-2.05f);
            // A stack of crates under the line's lower part: it stands once the level starts.
            float cx = L.glass.x - 0.45f, top = B.Y(cx + 0.22f) - kClear;
            // As many crates of at least 0.5 as fit, but never fewer than one. The height is then
            // shared out evenly so that the stack ends exactly at top: 1.3 gives two crates of
            // 0.65, and 0.4 gives one of 0.4.
            int n = std::max(1, static_cast<int>((top - kGroundTop) / 0.5f));
            float h = (top - kGroundTop) / static_cast<float>(n);
            // Each crate's bottom is raised by 0.005, so neighbours start with a hairline gap
            // instead of touching or overlapping; the upper edges stay where h puts them.
            for (int i = 0; i < n; ++i)
                B.Box(PieceKind::Crate, cx - 0.22f, kGroundTop + h * static_cast<float>(i) + 0.005f, cx + 0.22f,
                      kGroundTop + h * static_cast<float>(i + 1));
            B.TapOver(-1.5f);
            if (d.hot) B.HotFloor(-1.8f, -1.0f);
            break;
        }
    }
}

// Flips the finished layout about x = 0. Sizes and heights stay as they are, and the hint keeps
// its order of points, so its first one is still the upper end.
void Mirror(LevelLayout& L) {
    L.tap.x = -L.tap.x;
    // The glass is stored by its lower left corner, so its old right side, negated, becomes the
    // new left: a glass from 0.5 to 0.5 + w moves to -0.5 - w to -0.5. Negating x alone would put
    // it a full width off.
    L.glass.x = -(L.glass.x + kGlassSize.x);
    for (Piece& p : L.pieces) {
        // Pieces are stored by centre, so a change of sign is enough; the angle turns the other
        // way to match.
        p.pos.x = -p.pos.x;
        p.angle = -p.angle;
    }
    for (Vector2& p : L.hint) p.x = -p.x;
}

}  // namespace

// Levels count from 1 and the table from 0. Numbers outside the range take the nearest end: 0
// gives level 1's row and 200 gives level 150's.
LevelDef Def(int level) { return kTable[std::clamp(level, 1, kLevels) - 1]; }

// Works out a level's layout without creating objects. The level number is stored as passed in,
// while the definition comes from the clamped row.
LevelLayout Layout(int level) {
    LevelLayout L;
    L.level = level;
    L.def = Def(level);
    Build(L);
    // Has to follow Build, whose helpers rely on a line that falls to the right: Post, for
    // example, measures at the right corner.
    if (L.def.mirror) Mirror(L);
    return L;
}

}  // namespace water_glass::content
