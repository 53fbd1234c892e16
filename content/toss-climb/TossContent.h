#pragma once
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/anim/Animator.h"

namespace toss_climb::content {

// Sprites, clips, the result templates and the scenes "KWMainMenu" and "pombletoss".
void RegisterContent();

void RegisterAssets();
void RegisterTemplates();
void BuildKWMainMenu();
void BuildPombletoss();

// Names the scenes share.
inline constexpr const char* kMusic = "toss-climb/music";
inline const platform::Color kDay = platform::Color::FromRGBA8(126, 200, 245);
inline const platform::Color kNight = platform::Color::FromRGBA8(18, 22, 58);
inline const platform::Color kInk = platform::Color::FromRGBA8(30, 34, 48);

// Animator controllers with one bool: `param` false plays the first state, true the second.
platform::AnimatorControllerPtr CharacterController();  // "Falling"
platform::AnimatorControllerPtr ShooterController();    // "Shooting"

}  // namespace toss_climb::content
