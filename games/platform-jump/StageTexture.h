#pragma once
#include <string>
#include <vector>

#include "platform/Engine.h"

namespace platform_jump {

// A stage cube's look: one of twenty texture sets on three of its faces, picked when the stage starts.
class StageTexture : public platform::Behaviour {
public:
    static constexpr int kLooks = 20;
    std::vector<std::string> Up, Front, Left;  // texture names, indexed 0..19
    int pickedLook = -1;                       // the set picked at start

    void Start() override;

    static std::vector<int> GetRangeArray(const std::vector<int>& SourceArray, int StartIndex, int EndIndex);
};

}  // namespace platform_jump
