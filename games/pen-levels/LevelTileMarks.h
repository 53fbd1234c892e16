#pragma once
#include <array>

#include "platform/Engine.h"
#include "platform/ui/UI.h"

namespace pen_levels {

class ButtonCanvasN;

// A level tile's marks: a lock while the canvas gives the tile its locked sprite, else three star
// marks, as many lit as the star sprite it has. The sprite stays the canvas's choice; this only shows it
// in a shape as well as a colour.
class LevelTileMarks : public platform::Behaviour {
public:
    platform::Ref<ButtonCanvasN> bc;
    platform::Ref<platform::Image> tile;
    platform::Ref<platform::GameObject> lockMark, starRow;
    std::array<platform::Ref<platform::Image>, 3> stars;
    platform::Color lit = platform::Color::white(), unlit = platform::Color::white();

    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }
    void Refresh();
    // Stars shown for the tile's sprite: -1 locked, else 0..3.
    int Shown() const;
};

}  // namespace pen_levels
