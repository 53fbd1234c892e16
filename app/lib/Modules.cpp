/*
 * Gathers the shell and the games found at compile time behind one registration call. The
 * preprocessor looks for a game's header, includes it and defines a macro; RegisterModules then
 * calls that game's entry only under the same macro. A game whose folder is absent thus leaves
 * neither an include nor a call behind. RegisterOnce in App.cpp uses this function when the
 * Environment brings none of its own.
 */
#include "app/lib/Modules.h"

#include "shell/ShellModule.h"

// Each game that is built offers games/<folder>/Module.h with <folder as identifier>::RegisterModule()
// (see shell/Module.h). The list is in build order: the shell's scenes first ("firstScene" is index 0),
// then the games in the order of the collection.
#if __has_include("games/hook-arena/Module.h")
#include "games/hook-arena/Module.h"
// Carries the result of the header test down to the call in RegisterModules. The two spellings
// must match: an #ifdef on a misspelled name is simply false, and the game would vanish without a
// compile error.
#define CG_HAS_HOOK_ARENA 1
#endif
#if __has_include("games/ball-shooter/Module.h")
#include "games/ball-shooter/Module.h"
// The order of these header blocks has no effect on the scenes; only the order of the calls below
// counts.
#define CG_HAS_BALL_SHOOTER 1
#endif
#if __has_include("games/path-runner/Module.h")
#include "games/path-runner/Module.h"
#define CG_HAS_PATH_RUNNER 1
#endif
#if __has_include("games/circle-hop/Module.h")
#include "games/circle-hop/Module.h"
#define CG_HAS_CIRCLE_HOP 1
#endif
#if __has_include("games/stick-bridge/Module.h")
#include "games/stick-bridge/Module.h"
#define CG_HAS_STICK_BRIDGE 1
#endif
#if __has_include("games/knife/Module.h")
#include "games/knife/Module.h"
#define CG_HAS_KNIFE 1
#endif
#if __has_include("games/pen-levels/Module.h")
#include "games/pen-levels/Module.h"
#define CG_HAS_PEN_LEVELS 1
#endif
#if __has_include("games/stacking/Module.h")
#include "games/stacking/Module.h"
#define CG_HAS_STACKING 1
#endif
#if __has_include("games/ragdoll-duel/Module.h")
#include "games/ragdoll-duel/Module.h"
#define CG_HAS_RAGDOLL_DUEL 1
#endif
#if __has_include("games/snake-blocks/Module.h")
#include "games/snake-blocks/Module.h"
#define CG_HAS_SNAKE_BLOCKS 1
#endif
#if __has_include("games/water-glass/Module.h")
#include "games/water-glass/Module.h"
#define CG_HAS_WATER_GLASS 1
#endif
#if __has_include("games/jump-splash/Module.h")
#include "games/jump-splash/Module.h"
#define CG_HAS_JUMP_SPLASH 1
#endif
#if __has_include("games/platform-jump/Module.h")
#include "games/platform-jump/Module.h"
#define CG_HAS_PLATFORM_JUMP 1
#endif
#if __has_include("games/glass-ball/Module.h")
#include "games/glass-ball/Module.h"
#define CG_HAS_GLASS_BALL 1
#endif
#if __has_include("games/toss-climb/Module.h")
#include "games/toss-climb/Module.h"
#define CG_HAS_TOSS_CLIMB 1
#endif
#if __has_include("games/cheese-tower/Module.h")
#include "games/cheese-tower/Module.h"
#define CG_HAS_CHEESE_TOWER 1
#endif

namespace app {

void RegisterModules() {
    // Has no #ifdef because its header is included unconditionally: the shell is part of each
    // build.
    shell::ShellModule::Register();
#ifdef CG_HAS_HOOK_ARENA
    // The namespace is the folder name with underscores for hyphens: hook-arena becomes
    // hook_arena.
    hook_arena::RegisterModule();
#endif
#ifdef CG_HAS_BALL_SHOOTER
    ball_shooter::RegisterModule();
#endif
#ifdef CG_HAS_PATH_RUNNER
    path_runner::RegisterModule();
#endif
#ifdef CG_HAS_CIRCLE_HOP
    circle_hop::RegisterModule();
#endif
#ifdef CG_HAS_STICK_BRIDGE
    stick_bridge::RegisterModule();
#endif
#ifdef CG_HAS_KNIFE
    knife::RegisterModule();
#endif
#ifdef CG_HAS_PEN_LEVELS
    pen_levels::RegisterModule();
#endif
#ifdef CG_HAS_STACKING
    stacking::RegisterModule();
#endif
#ifdef CG_HAS_RAGDOLL_DUEL
    ragdoll_duel::RegisterModule();
#endif
#ifdef CG_HAS_SNAKE_BLOCKS
    snake_blocks::RegisterModule();
#endif
#ifdef CG_HAS_WATER_GLASS
    water_glass::RegisterModule();
#endif
#ifdef CG_HAS_JUMP_SPLASH
    jump_splash::RegisterModule();
#endif
#ifdef CG_HAS_PLATFORM_JUMP
    platform_jump::RegisterModule();
#endif
#ifdef CG_HAS_GLASS_BALL
    glass_ball::RegisterModule();
#endif
#ifdef CG_HAS_TOSS_CLIMB
    toss_climb::RegisterModule();
#endif
#ifdef CG_HAS_CHEESE_TOWER
    // A new game needs both a header block above and a guarded call here, placed where its scenes
    // belong in the build order.
    cheese_tower::RegisterModule();
#endif
}

}  // namespace app
