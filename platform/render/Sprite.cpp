/*
 * Turns a sprite's shape into a polygon and keeps the table of named sprites. Register stores an
 * immutable shared copy, GetShared gives out shared ownership of it, and Get is the same lookup as
 * a raw pointer. Register and Clear move generation_ on, so code that keeps a looked-up sprite can
 * tell when to look again.
 */
#include "platform/render/Sprite.h"

#include "platform/core/Registrations.h"

#include <set>
#include <unordered_map>

#include "platform/core/Log.h"

namespace platform {

std::vector<Vector2> Sprite::Outline(int segments) const {
    std::vector<Vector2> out;
    Vector2 h = size * 0.5f;
    // At least 8 points: asking for 0 or 3 segments still gives an eight-sided polygon.
    segments = std::max(segments, 8);
    auto ellipse = [&](float rx, float ry) {
        for (int i = 0; i < segments; ++i) {
            float a = Mathf::PI * 2 * i / segments;
            out.push_back({std::cos(a) * rx, std::sin(a) * ry});
        }
    };
    switch (shape) {
        case SpriteShape::Rect:
        case SpriteShape::RoundedRect: out = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}; break;
        case SpriteShape::Circle:
        // A ring gives its outer edge; the hole is not part of the polygon.
        case SpriteShape::Ring: ellipse(h.x, h.y); break;
        case SpriteShape::Triangle: out = {{-h.x, -h.y}, {h.x, -h.y}, {0, h.y}}; break;
        case SpriteShape::Diamond: out = {{0, -h.y}, {h.x, 0}, {0, h.y}, {-h.x, 0}}; break;
        case SpriteShape::Custom: out = outline; break;
    }
    return out;
}

namespace {
std::unordered_map<std::string, std::shared_ptr<const Sprite>>& table() {
    static std::unordered_map<std::string, std::shared_ptr<const Sprite>> t;
    return t;
}
}  // namespace

void Sprites::Register(const std::string& name, Sprite sprite) {
    if (!Registrations::Claim("sprite", name)) return;
    if (sprite.size.x < 0 || sprite.size.y < 0) {
        Log::Warn("sprite \"", name, "\" has a negative size; using its absolute value");
        sprite.size = glm::abs(sprite.size);
    }
    table()[name] = std::make_shared<const Sprite>(std::move(sprite));
    ++generation_;
}
std::shared_ptr<const Sprite> Sprites::GetShared(const std::string& name) {
    auto it = table().find(name);
    if (it != table().end()) return it->second;
    // Clear does not empty this set, so a name is reported once per run.
    static std::set<std::string> reported;
    if (!name.empty() && reported.insert(name).second) Log::Warn("unknown sprite \"", name, "\"");
    return nullptr;
}
// The pointer carries no ownership: the table or another shared holder must keep the sprite alive.
const Sprite* Sprites::Get(const std::string& name) { return GetShared(name).get(); }
bool Sprites::Exists(const std::string& name) { return table().count(name) > 0; }
void Sprites::Clear() {
    table().clear();
    ++generation_;
}

}  // namespace platform
