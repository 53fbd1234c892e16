/*
 * Finds where an object sits on screen, lists the texts of the last frame and prints the object
 * tree. Positions come from a UI rect under a canvas or from a world point projected through the
 * main camera. The tree dump starts at parentless objects and recurses through their children,
 * writing into one shared stream. Nothing here keeps state between calls.
 */
#include "platform/ui/UIQuery.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <typeinfo>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {
// Demangles the component's dynamic type and cuts a leading namespace of ten characters, so
// "platform::Text" becomes "Text". __cxa_demangle allocates with malloc, hence std::free as the
// deleter; if it fails, the raw mangled name is used.
std::string TypeName(const Component& c) {
    const char* raw = typeid(c).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
    std::string n = status == 0 && d ? d.get() : raw;
    if (n.rfind("platform::", 0) == 0) n = n.substr(10);
    return n;
}

void DumpTree(const GameObject* g, int depth, std::ostringstream& out) {
    out << std::string(depth * 2, ' ') << g->name();
    if (!g->activeSelf()) out << " [inactive]";
    else if (!g->activeInHierarchy()) out << " [inactive in parent]";
    else out << " [active]";
    out << " (";
    bool first = true;
    for (auto& c : g->components()) {
        if (c->isPendingDestroy()) continue;
        out << (first ? "" : ", ") << TypeName(*c);
        if (auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->enabled()) out << " off";
        first = false;
    }
    out << ")";
    for (auto& c : g->components()) {
        if (auto* t = dynamic_cast<const Text*>(c.get())) out << " text=\"" << t->text << "\"";
        else if (auto* tm = dynamic_cast<const TextMesh*>(c.get())) out << " text=\"" << tm->text << "\"";
    }
    out << "\n";
    for (Transform* ch : g->transform()->children())
        if (ch->gameObject() && !ch->gameObject()->isPendingDestroy()) DumpTree(ch->gameObject(), depth + 1, out);
}
}  // namespace

bool UIQuery::ScreenCenter(GameObject* go, Vector2& out) {
    if (!go || go->isPendingDestroy() || !go->activeInHierarchy()) return false;
    // A rect transform outside a canvas falls through to the camera path.
    if (auto* rt = dynamic_cast<RectTransform*>(go->transform()); rt && rt->rootCanvas()) {
        out = rt->ScreenCenter();
        return true;
    }
    Camera* cam = Camera::main();
    if (!cam) return false;
    Vector3 world = go->transform()->position();
    // The object's own renderer goes before one found in its children; without either, the
    // transform's position stands.
    Renderer* r = go->GetComponent<Renderer>();
    if (!r) r = go->GetComponentInChildren<Renderer>();
    if (r) world = r->bounds().center;
    Vector3 s = cam->WorldToScreenPoint(world);
    out = Vector2(s);
    return true;
}

std::vector<std::string> UIQuery::VisibleTexts() { return Graphics::frame().VisibleTexts(); }

std::string UIQuery::Dump() {
    std::ostringstream out;
    for (GameObject* g : World::Get().Objects()) {
        // Children are reached through their root; starting at them too would print them twice.
        if (g->isPendingDestroy() || g->transform()->parent()) continue;
        DumpTree(g, 0, out);
    }
    return out.str();
}

}  // namespace platform
