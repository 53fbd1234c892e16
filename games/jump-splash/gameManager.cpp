/*
 * Defines the shared read-only palettes and title, and maps a number to a palette by reference, so
 * a lookup copies nothing.
 */
#include "games/jump-splash/gameManager.h"

namespace jump_splash {

using platform::Color;

namespace {
// Takes channels in 0..255 and fixes alpha at 255, so each palette entry is fully opaque.
Color C(int r, int g, int b) { return Color::FromRGBA8(r, g, b, 255); }
}  // namespace

const gameManager::Palette gameManager::color0{C(0, 156, 255), C(250, 68, 255), C(38, 216, 255), C(188, 96, 255)};
const gameManager::Palette gameManager::color1{C(20, 255, 6), C(146, 84, 16), C(42, 122, 78), C(138, 130, 16)};
const gameManager::Palette gameManager::color2{C(255, 94, 14), C(255, 190, 74), C(255, 74, 96), C(255, 144, 84)};
const gameManager::Palette gameManager::color3{C(255, 80, 148), C(254, 98, 146), C(255, 232, 38), C(255, 255, 126)};
const std::string gameManager::gameName = "跳跃溅射";

// The last return catches 3 and above: ByIndex(-2) gives color0 and ByIndex(9) gives color3.
const gameManager::Palette& gameManager::ByIndex(int k) {
    if (k <= 0) return color0;
    if (k == 1) return color1;
    if (k == 2) return color2;
    return color3;
}

}  // namespace jump_splash
