#pragma once
#include <functional>
#include <string>

namespace platform {
class Behaviour;
}

namespace shell {

class ServiceBase;

// The two back-key routers that answer the host's GameExit through the route tables.
enum class Router { Service, BackMainScene };

// Positions of the rows of Service's back-key table; the first row that matches wins.
namespace ServiceRoute {
enum : int {
    LevelMenu = 1,        // "LevelMenu" -> "game1MainMenu"
    WaterLevel = 2,       // level 2..150 -> "LevelMenu"
    LevelSelection = 3,   // "LevelSelection" -> "game1MainMenu"
    GlassLevel = 4,       // level 1001..1100 -> "LevelSelection"
    Game1MainMenu = 5,    // "game1MainMenu" -> "Mainmenu"
    SnakeGameOver = 6,    // "Snake", game over visible -> "Snake"
    GameplayRestart = 7,  // "Gameplay", RestartBtn visible -> "Gameplay"
    MainReplay = 8,       // "Main", B_Replay visible -> back to its menu
    Game2GameOver = 9,    // "game2", gameOverMenu visible -> "game2"
    Game3End = 10,        // "game3", PanelEnd visible -> "game3"
    GameplayBack = 11,    // "Gameplay", backBtn visible -> the hub of the stored UI type
    MainBack = 12,        // "Main", backbtn visible -> "Mainmenu"
    Game2Back = 13,       // "game2", backgame visible -> "Mainmenu"
    Game3Back = 14,       // "game3", BackButton visible -> "Mainmenu"
    SnakeMenu = 15,       // "Snake", MainMenu visible -> "Mainmenu"
    Hub = 16,             // "Mainmenu"/"Mainmenu1" -> "firstScene"
};
}

// Positions of the rows of BackMainScene's table.
namespace BackMainRoute {
enum : int {
    HubExit = 1,       // "JovelMain"/"Main" -> the host closes the app
    TossGame = 2,      // "pombletoss" -> "KWMainMenu"
    ToHub = 3,         // "KWMainMenu", "EnterName", "PX..." -> "Mainmenu"
    DuelModeMenu = 4,  // "1PlayerModeMenu"/"2PlayerModeMenu" -> "PombleMainMenu"
    DuelMainMenu = 5,  // "PombleMainMenu" -> "Mainmenu"
};
}

// What a route sees: the active scene, the router that the host called, and the bridge on the same
// object (the router itself for Service; may be null for BackMainScene).
struct BackContext {
    std::string scene;
    platform::Behaviour* router = nullptr;
    ServiceBase* service = nullptr;
};

// One row of a back-key table: when `matches` holds, `action` runs and the rest are skipped.
struct BackRoute {
    int position = 0;
    std::string name;  // for logs
    std::function<bool(const BackContext&)> matches;
    std::function<void(const BackContext&)> action;

    // Scene tests for `matches`.
    static bool SceneIs(const BackContext& c, const char* name) { return c.scene == name; }
    // The whole scene name reads as a decimal integer within [lo, hi].
    static bool SceneNumberIn(const BackContext& c, int lo, int hi);
    static bool SceneStartsWith(const BackContext& c, const std::string& prefix);
};

}  // namespace shell
