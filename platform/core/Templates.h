#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

class GameObject;

// Stored objects ("prefabs"): named builders run once into an inactive template area. Instantiate
// copies them into the scene. Names are resource paths such as "Prefab/Characters/Fox".
class Templates {
public:
    using Builder = std::function<GameObject*()>;
    static void Register(const std::string& path, Builder builder);
    static GameObject* Get(const std::string& path);  // nullptr (and a log line) when unknown
    static bool Exists(const std::string& path);
    // Every template whose path starts with the folder, in registration order.
    static std::vector<GameObject*> LoadAll(const std::string& folder);
};

}  // namespace platform
