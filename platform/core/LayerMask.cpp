/*
 * Keeps one process-wide table of 32 layer names and translates between names, numbers and bit
 * masks. An empty string in the table marks an unnamed layer, which Define may fill from 8 up.
 */
#include "platform/core/LayerMask.h"

#include <array>

#include "platform/core/Log.h"

namespace platform {

namespace {
std::array<std::string, LayerMask::kLayers>& names() {
    static std::array<std::string, LayerMask::kLayers> n = [] {
        std::array<std::string, LayerMask::kLayers> a;
        a[0] = "Default";
        a[1] = "TransparentFX";
        a[2] = "Ignore Raycast";
        a[4] = "Water";
        a[5] = "UI";
        return a;
    }();
    return n;
}
}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
    // Without this check an empty name would match the first unnamed slot, layer 3.
    if (name.empty()) return -1;
    const auto& n = names();
    for (int i = 0; i < kLayers; ++i)
        if (n[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayers) return {};
    return names()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<const char*> list) {
    int mask = 0;
    for (const char* s : list) {
        int l = s ? NameToLayer(s) : -1;
        // Water (4) and UI (5) give 16 | 32 = 48. The shift is unsigned so that layer 31 can reach
        // the top bit.
        if (l >= 0) mask |= static_cast<int>(1u << l);
    }
    return mask;
}

bool LayerMask::Define(int layer, const std::string& name) {
    if (layer < 8 || layer >= kLayers || name.empty()) {
        Log::Warn("LayerMask: layer " + std::to_string(layer) + " \"" + name + "\" is not a user layer");
        return false;
    }
    auto& n = names();
    auto& slot = n[static_cast<size_t>(layer)];
    // Tested before the taken check, which would otherwise refuse a repeated definition.
    if (slot == name) return true;
    int other = NameToLayer(name);
    if (!slot.empty() || other >= 0) {
        Log::Warn("LayerMask: cannot name layer " + std::to_string(layer) + " \"" + name + "\": taken");
        return false;
    }
    slot = name;
    return true;
}

}  // namespace platform
