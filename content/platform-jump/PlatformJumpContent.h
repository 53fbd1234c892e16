#pragma once
#include <string>

namespace platform {
class GameObject;
class Mesh;
}  // namespace platform

namespace platform_jump::content {

// Sprites, clips, the effect template and the scenes "StartJump" and "JumpJump".
void RegisterContent();

// Pieces of the registration (content only).
void RegisterAssets();
void BuildStartJump();
void BuildJumpJump();

// Shared scene pieces: the shared sound player's copy with this game's clips, and the texture name of
// one face look ("up", "front" or "left", 0..19).
platform::GameObject* MakeAudioController();
std::string StageTextureName(const std::string& face, int look);

}  // namespace platform_jump::content
