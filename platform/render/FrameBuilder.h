#pragma once
// Engine side of the draw-list build, shared by the renderers.
#include <cstdint>
#include <vector>

#include "platform/render/DrawList.h"

namespace platform {

struct FrameBuilder {
    DrawList& list;
    struct Item {
        int order;
        uint32_t index;
    };
    std::vector<Item> meshes, sprites, lines, texts;  // this camera's items, creation order
    void Clear() {
        meshes.clear();
        sprites.clear();
        lines.clear();
        texts.clear();
    }
};

}  // namespace platform
