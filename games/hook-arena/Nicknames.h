#pragma once
#include <string>
#include <vector>

namespace hook_arena {

// The built-in nicknames (187, at most 10 characters each) the bots and the menu draw from.
const std::vector<std::string>& Nicknames();

}  // namespace hook_arena
