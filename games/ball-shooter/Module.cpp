/*
 * Connects the game to the shell: its content, a collision rule, two video rewards and a lookup
 * that stores the revive panel when "Ball" is the scene. The revive reward later fetches that
 * panel by name, so both sides must use the same string.
 */
#include "games/ball-shooter/Module.h"

#include "content/ball-shooter/BallContent.h"
#include "games/ball-shooter/OneMoreChanceGUI.h"
#include "games/ball-shooter/ScoreHandler.h"
#include "platform/core/LayerMask.h"
#include "platform/physics2d/Physics2D.h"
#include "shell/Module.h"
#include "shell/ServiceBase.h"

namespace ball_shooter {

using namespace platform;

void RegisterModule() {
    // A refused claim ends here, which keeps the rewards and the lookup from being added twice.
    if (!shell::Module::Claim("ball-shooter")) return;
    content::RegisterContent();
    // Balls of one volley pass through each other instead of colliding.
    if (LayerMask::Define(content::kBallLayer, "ShooterBall"))
        Physics2D::IgnoreLayerCollision(content::kBallLayer, content::kBallLayer, true);

    // 12: the revive, on the panel kept when the bridge started in "Ball".
    shell::Module::AddVideoReward(shell::BridgeKind::Service, 12, [](shell::ServiceBase& bridge) {
        if (auto* panel = bridge.Kept<OneMoreChanceGUI>("OneMoreChanceGUI")) panel->OnOneMoreChanceButtonClick();
    });
    // 14: two points, based on the stored balance.
    shell::Module::AddVideoReward(shell::BridgeKind::Service, 14, [](shell::ServiceBase&) {
        // Without a ScoreHandler instance the reward adds nothing.
        if (ScoreHandler::instance) ScoreHandler::instance->increaseSpecialPoints(2);
    });
    shell::Module::AddSceneLookup("Ball", "OneMoreChanceGUI", [](shell::ServiceBase& s) {
        GameObject* panel = shell::ServiceBase::FindUnder("GUIs", "OneMoreChanceGUI");
        // A panel that isn't found is kept as null, and the revive reward tests for that.
        s.Keep("OneMoreChanceGUI", panel ? panel->GetComponent<OneMoreChanceGUI>() : nullptr);
    });
}

}  // namespace ball_shooter
