#pragma once
#include <string>
#include <vector>

#include "platform/Engine.h"

namespace snake_blocks {

// A box whose six faces take separate materials; face 2 shows ItemTexture.
class BoxShaderDivided : public platform::Behaviour {
public:
    std::string ItemTexture;

    void Start() override;
    void RandomTexture();
    // The elements from start to end, both included (clamped to the array).
    static std::vector<int> GetRangeArray(const std::vector<int>& source, int start, int end);
};

}  // namespace snake_blocks
