/*
 * Builds interface icons out of simple shapes and shows each as a single image. Icon settles the
 * three colours, then BakedSprite lists the icon's pieces, lays outlines under them, converts
 * everything to quads and stores the result in the Sprites registry. That registry is the shared
 * state: its key describes the look and size, so an equal request reuses the stored sprite.
 * IconBeside and IconOnButton only work out positions next to a label and end in Icon.
 */
#include "content/kit/Icons.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/core/Math.h"

namespace kit {

using namespace platform;

namespace {

// Body pieces take the main colour and get an outline; Detail pieces take the contrasting colour
// and get none.
enum class Tone { Body, Detail };

// One image of an icon, in units of the icon's square (centre 0, side 1, y up).
struct Piece {
    // The lists below fill these fields by position, so reordering them would change the meaning
    // of those initialisers.
    SpriteShape shape;
    Vector2 at;
    Vector2 size;
    // The turn is about the piece's own centre, so it never moves `at`.
    float turn = 0;  // degrees, counter-clockwise
    Tone tone = Tone::Body;
};

constexpr float kRim = 0.05f;  // the outline's width, of the side

// Rect, like any shape without a case of its own, ends up at kSquare.
const char* SpriteFor(SpriteShape s) {
    switch (s) {
        case SpriteShape::Circle: return kCircle;
        case SpriteShape::Ring: return kRing;
        case SpriteShape::RoundedRect: return kRounded;
        case SpriteShape::Triangle: return kTriangle;
        case SpriteShape::Diamond: return kDiamond;
        default: return kSquare;
    }
}

// Counter-clockwise with y up: {0, 1} turned by 90 becomes {-1, 0}.
Vector2 Turned(Vector2 v, float degrees) {
    float a = degrees * Mathf::PI / 180, c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// A bar from a to b, `width` thick.
Piece Bar(Vector2 a, Vector2 b, float width, Tone tone = Tone::Body) {
    // The fighter's punch, {0.04, 0.17} to {0.34, 0.17}, gives length 0.3, centre {0.19, 0.17} and
    // turn 0. The ends are flat and stop exactly at a and b.
    Vector2 d = b - a;
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    return {SpriteShape::Rect, (a + b) * 0.5f, {len, width}, std::atan2(d.y, d.x) * 180 / Mathf::PI, tone};
}

// Five spikes from the centre, each a triangle whose sides pass through the star's inner corners.
void AddStar(std::vector<Piece>& out, Vector2 centre, float radius, Tone tone) {
    // 0.382 is the ratio of inner to outer radius in a regular five-pointed star.
    const float inner = radius * 0.382f;
    // An inner corner lies 36 degrees off the spike's axis. The line from the tip through that
    // corner is extended down to the centre's height, which gives half the base. Radius 0.44 has
    // inner 0.168 and a half base of about 0.143.
    const float halfBase =
        inner * std::sin(36 * Mathf::PI / 180) * radius / (radius - inner * std::cos(36 * Mathf::PI / 180));
    // Each triangle is centred half a radius out, so its base runs through the star's centre and
    // its tip reaches the full radius.
    for (int k = 0; k < 5; ++k) {
        float turn = 72.0f * k;
        out.push_back(
            {SpriteShape::Triangle, centre + Turned({0, radius / 2}, turn), {2 * halfBase, radius}, turn, tone});
    }
}

// An arc of a sound wave as five short bars about `centre`, spanning -45..45 degrees.
void AddWave(std::vector<Piece>& out, Vector2 centre, float radius, float width) {
    // Each bar covers 18 degrees, 9 to either side of its angle, which is how centres at -36 to 36
    // reach -45 to 45.
    for (float a : {-36.0f, -18.0f, 0.0f, 18.0f, 36.0f}) {
        Vector2 dir = Turned({1, 0}, a);
        // The chord of 18 degrees plus half the width, so neighbouring bars overlap and leave no
        // notch at the joints. Radius 0.17 and width 0.07 give about 0.088.
        float len = 2 * radius * std::sin(9 * Mathf::PI / 180) + width * 0.5f;
        // Adding 90 lays the bar along the arc instead of along the radius.
        out.push_back({SpriteShape::Rect, centre + dir * radius, {len, width}, a + 90});
    }
}

// The order of the list is the order of painting: a piece covers those pushed before it, so
// details come after the body they sit on.
std::vector<Piece> Pieces(IconKind kind) {
    using S = SpriteShape;
    std::vector<Piece> p;
    switch (kind) {
        case IconKind::Video:
            // A screen with a play triangle pointing right (the triangle's apex is up before the turn).
            p.push_back({S::RoundedRect, {0, 0}, {0.88f, 0.58f}});
            // After the quarter turn the sizes swap axes: 0.36 is the height on screen and 0.32
            // the width, from x -0.12 to 0.20.
            p.push_back({S::Triangle, {0.04f, 0}, {0.36f, 0.32f}, -90, Tone::Detail});
            break;
        case IconKind::Coin:
            p.push_back({S::Circle, {0, 0}, {0.88f, 0.88f}});
            p.push_back({S::Ring, {0, 0}, {0.64f, 0.64f}, 0, Tone::Detail});
            p.push_back({S::RoundedRect, {0, 0}, {0.12f, 0.32f}, 0, Tone::Detail});
            break;
        case IconKind::Lock:
            p.push_back({S::Ring, {0, 0.15f}, {0.5f, 0.5f}});  // the shackle; its lower half hides in the body
            p.push_back({S::RoundedRect, {0, -0.19f}, {0.72f, 0.5f}});
            p.push_back({S::Circle, {0, -0.15f}, {0.14f, 0.14f}, 0, Tone::Detail});
            p.push_back({S::Rect, {0, -0.25f}, {0.06f, 0.16f}, 0, Tone::Detail});
            break;
        case IconKind::Star: AddStar(p, {0, -0.04f}, 0.44f, Tone::Body); break;
        case IconKind::Speaker:
            p.push_back({S::Rect, {-0.3f, 0}, {0.16f, 0.3f}});
            // The apex lands at x -0.32, inside the box that spans -0.38 to -0.22, and the 0.64
            // high base stands at x 0.
            p.push_back({S::Triangle, {-0.16f, 0}, {0.64f, 0.32f}, 90});  // the cone opens to the right
            AddWave(p, {0.02f, 0}, 0.17f, 0.07f);
            AddWave(p, {0.02f, 0}, 0.32f, 0.07f);
            break;
        case IconKind::Trophy:
            p.push_back({S::Ring, {-0.27f, 0.2f}, {0.3f, 0.3f}});  // handles
            p.push_back({S::Ring, {0.27f, 0.2f}, {0.3f, 0.3f}});
            // The bottom edge, at y 0.12, is the height of the disc's centre and both are 0.56
            // wide, so the straight sides run smoothly into the curve.
            p.push_back({S::Rect, {0, 0.26f}, {0.56f, 0.28f}});  // the cup: a flat top on a half disc
            p.push_back({S::Circle, {0, 0.12f}, {0.56f, 0.56f}});
            p.push_back({S::Rect, {0, -0.2f}, {0.1f, 0.18f}});  // stem
            p.push_back({S::RoundedRect, {0, -0.36f}, {0.44f, 0.12f}});
            AddStar(p, {0, 0.17f}, 0.12f, Tone::Detail);
            break;
        case IconKind::Fighter:
            // Side on, facing right: a punch thrown forward, legs apart.
            p.push_back({S::Circle, {0.05f, 0.33f}, {0.2f, 0.2f}});
            p.push_back({S::RoundedRect, {0, 0.07f}, {0.2f, 0.34f}, -10});
            p.push_back(Bar({0.04f, 0.17f}, {0.34f, 0.17f}, 0.08f));
            p.push_back({S::Circle, {0.36f, 0.17f}, {0.13f, 0.13f}});
            p.push_back(Bar({-0.02f, 0.16f}, {0.12f, 0.04f}, 0.08f));  // the guarding arm
            p.push_back(Bar({-0.03f, -0.05f}, {-0.19f, -0.39f}, 0.1f));
            p.push_back(Bar({0.04f, -0.05f}, {0.17f, -0.39f}, 0.1f));
            break;
        case IconKind::Character:
            p.push_back({S::RoundedRect, {0, -0.24f}, {0.46f, 0.36f}});
            p.push_back({S::Circle, {0, 0.17f}, {0.52f, 0.52f}});
            p.push_back({S::Circle, {-0.1f, 0.19f}, {0.09f, 0.11f}, 0, Tone::Detail});
            p.push_back({S::Circle, {0.1f, 0.19f}, {0.09f, 0.11f}, 0, Tone::Detail});
            break;
    }
    return p;
}

// The outline under a body piece: the piece grown by the rim width (a ring also inwards, by a second
// ring just inside its hole).
void AddRims(const Piece& piece, std::vector<Piece>& out) {
    Piece r = piece;
    const float t = kRim;
    switch (piece.shape) {
        case SpriteShape::Triangle: {
            // Grown at the apex and the base and widened; a true offset would shoot the apex far out.
            r.size = {piece.size.x + 4 * t, piece.size.y + 2 * t};
            break;
        }
        // The sides slope at 45 degrees, so a rim of width t needs about 1.41 t more at each
        // corner, 2.8 t across.
        case SpriteShape::Diamond: r.size = piece.size + Vector2(2.8f * t, 2.8f * t); break;
        case SpriteShape::Ring: {
            r.size = piece.size + Vector2(2 * t, 2 * t);
            out.push_back(r);
            Piece hole = piece;
            // The lock's shackle, size 0.5, gets an outer ring of 0.6 and this inner one of 0.38.
            // The shackle is painted over both.
            hole.size = piece.size * 0.72f + Vector2(0.02f, 0.02f);
            out.push_back(hole);
            return;
        }
        // Sizes are full widths, so twice the rim is added to leave 0.05 on each side.
        default: r.size = piece.size + Vector2(2 * t, 2 * t); break;
    }
    out.push_back(r);
}

// Weighted brightness from 0 for black to 1 for white, green counting most; alpha plays no part.
float Luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }
Color Opaque(Color c) {
    return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f), 1};
}
// Here f is the share of the colour that is kept, while in Tint it is the share of white mixed in.
Color Shade(Color c, float f) { return Opaque(Color(c.r * f, c.g * f, c.b * f)); }
Color Tint(Color c, float f) { return Opaque(Color::Lerp(Color(c.r, c.g, c.b), Color::white(), f)); }

Color BodyColor(IconKind kind) {
    switch (kind) {
        case IconKind::Video: return colors::warn;
        case IconKind::Coin:
        case IconKind::Star:
        case IconKind::Trophy: return colors::gold;
        case IconKind::Lock: return Color(0.64f, 0.68f, 0.74f);
        case IconKind::Speaker: return Color(0.93f, 0.94f, 0.96f);
        case IconKind::Fighter: return colors::button;
        case IconKind::Character: return Color(0.98f, 0.62f, 0.2f);
    }
    return Color::white();
}

Color DetailColor(IconKind kind, Color body) {
    switch (kind) {
        case IconKind::Coin:
        case IconKind::Trophy: return Shade(body, 0.68f);
        case IconKind::Lock: return Shade(body, 0.3f);
        // Bright bodies get dark details: the character's orange comes to about 0.67, above the
        // limit, so its eyes use darkText.
        default: return Luminance(body) > 0.6f ? colors::darkText : Color::white();
    }
}

}  // namespace

// The name is also part of the sprite key, so two kinds sharing one would show each other's
// picture.
const char* IconName(IconKind kind) {
    switch (kind) {
        case IconKind::Video: return "Video";
        case IconKind::Coin: return "Coin";
        case IconKind::Lock: return "Lock";
        case IconKind::Star: return "Star";
        case IconKind::Speaker: return "Speaker";
        case IconKind::Trophy: return "Trophy";
        case IconKind::Fighter: return "Fighter";
        case IconKind::Character: return "Character";
    }
    return "Icon";
}

namespace {

// The icon drawn as one sprite per look and size: its parts in the unit square of the rect, rims
// first. Built once; later icons of the same look share it.
std::string BakedSprite(const IconDef& d, Color body, Color detail, Color rim) {
    char key[160];
    // Packs a colour as red, green, blue, alpha, one byte each; 0.5 rounds to 128, written 80.
    auto hex = [](Color c) {
        auto b = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
        return b(c.r) << 24 | b(c.g) << 16 | b(c.b) << 8 | b(c.a);
    };
    // Whatever changes the drawing has to be in this key, or an icon would pick up a sprite baked
    // for another look. Colours that round to the same bytes share one.
    std::snprintf(key, sizeof key, "kit/icon/%s/%gx%g/%08x-%08x-%08x%s", IconName(d.kind), d.size.x, d.size.y,
                  hex(body), hex(detail), hex(rim), d.outline ? "" : "/bare");
    if (Sprites::Exists(key)) return key;
    Sprite sprite;
    sprite.size = d.size / 100.0f;
    // The shorter side keeps the icon square and centred: in a 100 x 60 rect it fills x 0.2 to 0.8
    // and the full height.
    const float side = std::min(d.size.x, d.size.y);
    const std::vector<Piece> pieces = Pieces(d.kind);
    auto place = [&](const Piece& p, Color color) {
        QuadPart part;
        // A sprite registered under the shape's name decides the shape and multiplies the colour;
        // without one the piece's own values are used.
        const Sprite* shape = Sprites::Get(SpriteFor(p.shape));
        part.shape = shape ? shape->shape : p.shape;
        part.color = shape ? color * shape->color : color;
        const float a = p.turn * Mathf::PI / 180, cs = std::cos(a), sn = std::sin(a);
        const Vector2 half = p.size * side * 0.5f, centre = p.at * side;
        const Vector2 local[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
        for (int i = 0; i < 4; ++i) {
            const Vector2 v = local[i];
            // The turn happens in the rect's units, before the division by its size; turning
            // afterwards would skew pieces in a rect that is not square.
            const Vector2 at = centre + Vector2(v.x * cs - v.y * sn, v.x * sn + v.y * cs);
            part.corners[i] = {at.x / d.size.x + 0.5f, at.y / d.size.y + 0.5f};
        }
        sprite.parts.push_back(part);
    };
    // Guards the divisions in place; an empty rect still registers a sprite, one without parts.
    if (d.size.x > 0 && d.size.y > 0) {
        if (d.outline) {
            std::vector<Piece> rims;
            for (const Piece& p : pieces)
                if (p.tone == Tone::Body) AddRims(p, rims);
            // All rims go down before any body, so no rim cuts across a neighbouring piece and the
            // outline follows the joint silhouette.
            for (const Piece& r : rims) place(r, rim);
        }
        for (const Piece& p : pieces) place(p, p.tone == Tone::Body ? body : detail);
    }
    Sprites::Register(key, std::move(sprite));
    return key;
}

}  // namespace

GameObject* Icon(Transform* parent, const IconDef& d) {
    // A negative alpha in any of the three colours asks for the default. The order matters: detail
    // and rim are derived from the body colour settled here.
    const Color body = d.color.a < 0 ? BodyColor(d.kind) : d.color;
    const Color detail = d.detail.a < 0 ? DetailColor(d.kind, body) : d.detail;
    // The lock's grey, brightness about 0.68, gets a rim at 34 percent of itself; a body at 0.4 or
    // darker gets one mixed 70 percent towards white.
    const Color rim = d.rim.a < 0 ? (Luminance(body) > 0.4f ? Shade(body, 0.34f) : Tint(body, 0.7f)) : d.rim;
    platform::Image* img = Image(parent, {.name = d.name.empty() ? IconName(d.kind) : d.name,
                                          .anchor = d.anchor,
                                          .pos = d.pos,
                                          .size = d.size,
                                          .sprite = BakedSprite(d, body, detail, rim),
                                          .raycastTarget = false,
                                          .active = d.active});
    return img->gameObject();
}

platform::GameObject* IconBeside(Transform* parent, Text* label, IconKind kind, Vector2 size) {
    const float side = size.y * 0.6f, gap = 10;
    const float w = label ? label->preferredWidth() : 0;
    // Icon, gap and text are centred as one group. Height 50 and text 100 wide give side 30 and
    // left -70: the icon's centre is at -55, the label's at 20, and the group ends at 70.
    const float left = -(side + gap + w) / 2;
    if (label)
        static_cast<RectTransform*>(label->transform())
            ->Set(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(left + side + gap + w / 2, 0),
                  Vector2(w + 4, size.y));
    return kit::Icon(parent, {.kind = kind, .pos = {left + side / 2, 0}, .size = {side, side}});
}

// The label is looked up as the child named "Text"; without it, or without a Text component on it,
// only the icon is placed. The button's size is read once, so a later resize does not move either.
platform::GameObject* IconOnButton(platform::Button* button, IconKind kind) {
    Transform* labelT = button->transform()->Find("Text");
    Text* label = labelT ? labelT->gameObject()->GetComponent<Text>() : nullptr;
    return IconBeside(button->transform(), label, kind, static_cast<RectTransform*>(button->transform())->size());
}

}  // namespace kit
