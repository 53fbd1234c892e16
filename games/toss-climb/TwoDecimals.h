#pragma once
#include <string>

namespace toss_climb {

// A height or score as shown on screen: two decimals with "." whatever the locale.
std::string TwoDecimals(float value);

}  // namespace toss_climb
