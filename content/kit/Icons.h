#pragma once
// Small pictures that tell what they stand for by their shape, not their colour: a video's play
// triangle, a coin, a lock, a star, a speaker, a trophy, a fighter and a small character. Each is one
// UI image whose sprite, made once per look and size, holds a few of the kit's shapes (some turned),
// drawn inside the image's rect:
//
//   kit::Icon(button, {.kind = kit::IconKind::Video, .pos = {-90, 0}, .size = {64, 64}});
//
// An outline in a dark (or, for a dark body, light) shade of the body keeps the shape readable on
// light and dark grounds alike. The images let clicks through to what lies under them.
#include <string>

#include "content/kit/Kit.h"

namespace kit {

enum class IconKind { Video, Coin, Lock, Star, Speaker, Trophy, Fighter, Character };
inline constexpr IconKind kAllIcons[] = {IconKind::Video,   IconKind::Coin,   IconKind::Lock,    IconKind::Star,
                                         IconKind::Speaker, IconKind::Trophy, IconKind::Fighter, IconKind::Character};
const char* IconName(IconKind kind);  // "Video", "Coin", ...

// A colour whose alpha is below zero stands for "the kind's own".
inline constexpr Color kAutoColor{0, 0, 0, -1};

struct IconDef {
    std::string name{};  // empty: the kind's name
    IconKind kind = IconKind::Video;
    Vector2 anchor{0.5f, 0.5f};
    Vector2 pos{0, 0};
    Vector2 size{64, 64};       // the picture fills the largest centred square of it
    Color color = kAutoColor;   // the body
    Color detail = kAutoColor;  // marks on the body: the play triangle, the coin's face, the keyhole, eyes
    Color rim = kAutoColor;     // the outline
    bool outline = true;
    bool active = true;
};
// The icon's image: its parts are the outlines first, then the body and the detail marks.
platform::GameObject* Icon(Transform* parent, const IconDef& d);

// An icon a little smaller than `size` to the left of `label` (none: the icon alone), the two centred
// together in a parent rect of that size; the label is moved and sized to fit its text.
platform::GameObject* IconBeside(Transform* parent, platform::Text* label, IconKind kind, Vector2 size);

// The icon to the left of a button's "Text" label, the two centred together on the button.
platform::GameObject* IconOnButton(platform::Button* button, IconKind kind);

}  // namespace kit
