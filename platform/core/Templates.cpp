/*
 * Keeps named template builders and runs each one lazily, on the first Get or LoadAll that reaches
 * it. The built root is cached in its entry and handed out again until the path is registered
 * anew.
 */
#include "platform/core/Templates.h"

#include "platform/core/Registrations.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace platform {
namespace {
struct Entry {
    std::string path;
    Templates::Builder builder;
    Ref<GameObject> built;
};
std::vector<Entry>& registry() {
    static std::vector<Entry> r;
    return r;
}
GameObject* Build(Entry& e) {
    // A builder that gave no usable root leaves this empty, so the next lookup runs it again.
    if (e.built) return e.built.get();
    World& w = World::Get();
    w.BeginBuild(true);
    GameObject* root = e.builder ? e.builder() : nullptr;
    w.EndBuild();
    if (root && !root->isTemplate()) {
        Log::Warn("template \"", e.path, "\" was not built as a template");
        return nullptr;
    }
    e.built = root;
    return root;
}
}  // namespace

void Templates::Register(const std::string& path, Builder builder) {
    if (!Registrations::Claim("template", path)) return;
    for (auto& e : registry())
        if (e.path == path) {
            e.builder = std::move(builder);
            // Forget the old root, so that the next lookup runs the new builder.
            e.built = nullptr;
            return;
        }
    registry().push_back({path, std::move(builder), nullptr});
}

bool Templates::Exists(const std::string& path) {
    for (auto& e : registry())
        if (e.path == path) return true;
    return false;
}

GameObject* Templates::Get(const std::string& path) {
    for (auto& e : registry())
        if (e.path == path) return Build(e);
    Log::Warn("no template named \"", path, "\"");
    return nullptr;
}

std::vector<GameObject*> Templates::LoadAll(const std::string& folder) {
    std::vector<GameObject*> out;
    // A plain prefix test: "Prefab/Fox" also matches "Prefab/Foxes/Red", so end the folder with a
    // slash to avoid that.
    for (auto& e : registry())
        if (e.path.rfind(folder, 0) == 0)
            if (GameObject* g = Build(e)) out.push_back(g);
    return out;
}

}  // namespace platform
