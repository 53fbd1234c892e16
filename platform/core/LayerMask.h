#pragma once
// Layer names, as the project's layer table holds them: 0..31, the first few built in, the rest named by
// the modules that use them. Objects keep the number (GameObject::layer); masks are bit sets of numbers.
#include <initializer_list>
#include <string>

namespace platform {

class LayerMask {
public:
    static constexpr int kLayers = 32;
    // The layer's number by name, -1 when no layer has that name.
    static int NameToLayer(const std::string& name);
    // The name of a layer number, empty when unnamed or out of range.
    static std::string LayerToName(int layer);
    // A mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<const char*> names);
    // Names a user layer (8..31). Naming a layer again with the same name is harmless; a layer or a name
    // already taken otherwise is refused (logged, false).
    static bool Define(int layer, const std::string& name);
};

}  // namespace platform
