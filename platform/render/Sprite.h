#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace platform {

// A named picture from content: a flat shape with a size in world units and an optional base colour.
struct Sprite {
    SpriteShape shape = SpriteShape::Rect;
    Vector2 size{1, 1};              // world units at scale 1 (UI: 100 pixels per unit for SetNativeSize)
    Color color = Color::white();    // multiplied with the renderer's colour
    float cornerRadius = 0.1f;       // RoundedRect, in sprite units
    float ringWidth = 0.15f;         // Ring, in sprite units
    std::vector<Vector2> outline{};  // Custom: a closed polygon in sprite units, centred on the pivot
    // A UI image of this sprite draws these shapes, in order, in place of `shape`: a picture of
    // several shapes is one image to lay out and walk, not one per shape.
    std::vector<QuadPart> parts{};

    // The sprite's outline as a closed polygon (centred on the pivot, sprite units), for any shape;
    // circles and rings give `segments` points. Physics builds polygon colliders from it.
    std::vector<Vector2> Outline(int segments = 24) const;
};

// The registry of named sprites. Get of an unknown name logs once and gives nullptr.
class Sprites {
public:
    static void Register(const std::string& name, Sprite sprite);
    static const Sprite* Get(const std::string& name);
    static std::shared_ptr<const Sprite> GetShared(const std::string& name);
    static bool Exists(const std::string& name);
    static void Clear();  // tests
    // Moves on with every Register and Clear: a name looked up before still means the same sprite
    // while this stands still.
    static uint64_t generation() { return generation_; }

private:
    static inline uint64_t generation_ = 1;
};

}  // namespace platform
