#pragma once
#include <vector>

#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"

namespace circle_hop::Pellory {

class GameManager;
class Looper;

// Paints the course (hoops, line pieces, gates) in one general colour and gives hoops off-colours.
class ColorCtrl : public platform::Behaviour {
public:
    std::vector<platform::Color> colors;  // entry 0 is the starting colour
    std::vector<platform::Ref<platform::SpriteRenderer>> circlesColor, linesColor, linesVertColor;
    platform::Color paintedColor = platform::Color::white();
    platform::Ref<Looper> looper;
    platform::Ref<GameManager> gameManager;

    // Starts after the course has made its clones.
    int executionOrder() const override { return -60; }
    void Awake() override;
    void Start() override;
    void DeclareMethods(platform::Methods& m) override;

    std::vector<platform::Ref<platform::SpriteRenderer>> DefineSpriteRenList(
        const std::vector<platform::Ref<platform::Transform>>& list);
    void PaintAll(platform::Color color);
    void Paint(const std::vector<platform::Ref<platform::SpriteRenderer>>& listSpiteR);
    platform::Routine WaitAndCircleColorChange(float waitTime, platform::Ref<platform::GameObject> circle);
    void OneCirclePaint(platform::GameObject* circle);
    // A palette entry other than the general colour, drawn evenly; false when the palette has none.
    bool DrawOffColour(platform::Color& out) const;
};

}  // namespace circle_hop::Pellory
