/*
 * Registers assets and templates, then hands BuildBall to the scene manager as "Ball".
 */
#include "content/ball-shooter/BallContent.h"

#include "platform/Engine.h"

namespace ball_shooter::content {

void RegisterContent() {
    RegisterAssets();
    RegisterTemplates();
    platform::SceneManager::Register("Ball", &BuildBall);
}

}  // namespace ball_shooter::content
