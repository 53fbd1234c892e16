#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace ragdoll_duel::content {

// Sprites, clips, the hit effect and the ten duel scenes.
void RegisterContent();

void RegisterAssets();
void BuildPombleMainMenu();
void BuildOnePlayerModeMenu();
void BuildTwoPlayerModeMenu();
// One stage variant: `stage` 1..3 (the scene "S<stage>-<variant>").
void BuildStage(int stage, int variant);
// The name of a stage variant's scene, "S<stage>-<variant>".
std::string StageScene(int stage, int variant);
// The stages of a match are built in the plain order and its mirror image by turns; a match started
// from a mode menu begins with the plain one, so a match's rounds do not depend on what came before it.
void RestartStageOrder();

// Asset names shared by the scene builders.
inline constexpr int kCharacters = 10;
inline constexpr int kStageChoices = 3;
// Collision layers of the stages (defined by the module): the foreground; the shin, which lies inside the
// round sole and so never needs to meet the foreground (the sole does); the ballast, mass only, which
// meets nothing.
inline constexpr int kForegroundLayer = 20;
inline constexpr int kShinLayer = 21;
inline constexpr int kBallastLayer = 22;
std::string CharSprite(const char* part, int character);  // part: "body", "upleg", "downleg", "portrait"
std::string StagePicture(int choice);                     // the picture of stage choice 1..3
// The colours of character n's torso and legs, and of stage n's ("S<n>-...") sky and ground.
platform::Color LookBody(int character);
platform::Color LookLegs(int character);
platform::Color StageSky(int stage);
platform::Color StageGround(int stage);
inline const platform::Color kSkin = platform::Color::FromRGBA8(255, 218, 185);
// The sides' colours: player one plays blue, player two red.
inline const platform::Color kBlue = platform::Color::FromRGBA8(66, 133, 244);
inline const platform::Color kRed = platform::Color::FromRGBA8(234, 67, 53);
inline constexpr const char* kHead = "ragdoll-duel/head";
inline constexpr const char* kGround = "ragdoll-duel/ground";
inline constexpr const char* kHill = "ragdoll-duel/hill";
inline constexpr const char* kSun = "ragdoll-duel/sun";
inline constexpr const char* kTrophy = "ragdoll-duel/trophy";
inline constexpr const char* kStarEmpty = "ragdoll-duel/star-empty";
inline constexpr const char* kStarBlue = "ragdoll-duel/star-blue";
inline constexpr const char* kStarRed = "ragdoll-duel/star-red";
inline constexpr const char* kMusic = "ragdoll-duel/bgm";
inline constexpr const char* kHitEffect = "ragdoll-duel/hit";

}  // namespace ragdoll_duel::content
