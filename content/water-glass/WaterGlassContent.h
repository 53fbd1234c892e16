#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace water_glass::content {

// Sprites, clips, the drop template and the scenes, in build order.
void RegisterContent();

void RegisterAssets();
void RegisterTemplates();
void BuildMenu();
void BuildLevelMenu();
void BuildLevel(int level);

// The kinds of puzzle a level can be; each places the tap, the glass and the pieces its own way.
enum class LevelKind {
    Ramp,      // a slope from under the tap into the glass, on two supports
    Short,     // the tap in the middle over a hot floor, the glass beside it: a short steep line
    Shelf,     // the glass on a shelf at the side wall, up in the air
    Wall,      // a wall between the tap and the glass: the line crosses over it
    Bridge,    // a fixed plank from the tap stops over a hot gap: the line carries on from its end
    Reverse,   // a fixed plank under the tap leads the water away to a hot floor: catch it above
    Box,       // a box hangs where the straight line would run: the line passes under it
    Pedestal,  // the glass on a column over a hot floor
    Pit,       // the glass down in a pit between two terraces
    Crates,    // loose crates carry the line's lower end
};

// One row of the level table: the kind, two settings (0..3) whose exact use is the kind's own, whether
// the level is mirrored left to right and whether extra heat lies where the water would go astray.
struct LevelDef {
    LevelKind kind = LevelKind::Ramp;
    int rise = 0;   // the harder setting: a steeper line, a higher shelf, column or terrace, a longer plank
    int shift = 0;  // where the glass, the tap or the wall stands (on a shelf: the line's slope)
    bool mirror = false;
    bool hot = false;
};

enum class PieceKind {
    Support,  // a post holding the line
    Wall,     // fixed ground: walls, shelves, terraces, columns
    Plank,    // a fixed sloped plank
    Hot,      // a hot block (tagged "Hot")
    Crate,    // a loose box (tagged "Obstacle"), held still until the level starts
};
struct Piece {
    PieceKind kind = PieceKind::Wall;
    platform::Vector2 pos{0, 0};  // centre
    platform::Vector2 size{1, 1};
    float angle = 0;  // degrees
};

// One level's layout, in world units (camera half height 5, ground top at kGroundTop, the field
// between x = -kFieldHalf and kFieldHalf). Water flows from the tap down the drawn line into the
// glass.
struct LevelLayout {
    int level = 1;
    LevelDef def{};
    platform::Vector2 tap{0, 0};
    platform::Vector2 glass{0, -4};  // the glass's outer bottom-left corner
    std::vector<Piece> pieces{};
    std::vector<platform::Vector2> hint{};  // the drawing that solves the level
};
inline constexpr int kLevels = 150;
inline constexpr float kGroundTop = -4.0f;
inline constexpr float kFieldHalf = 2.75f;
inline constexpr platform::Vector2 kGlassSize{1.4f, 1.7f};
LevelDef Def(int level);
LevelLayout Layout(int level);

}  // namespace water_glass::content
