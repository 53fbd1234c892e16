// A frame drawn after other frames is the frame a fresh canvas draws from the same list: the corners
// a mesh keeps from the frame before are used only while nothing they come from has changed.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/Offscreen.h"
#include "platform/desktop/tests/DrawItems.h"

using namespace platform;
using namespace platform::desktop;
using namespace drawitems;

namespace {

// Owns the custom mesh's corners and indices and lists them for drawing. The list holds raw
// pointers to the two vectors, so a scene must stay alive while its list is rendered. Editing a
// vector in place leaves those pointers as they were, so the address alone cannot tell that the
// contents changed.
struct Scene {
    std::shared_ptr<std::vector<Vector3>> vertices =
        std::make_shared<std::vector<Vector3>>(std::vector<Vector3>{{-2, -1, 0}, {2, -1, 0}, {2, 2, -1}, {-2, 2, -1}});
    std::shared_ptr<std::vector<int>> indices = std::make_shared<std::vector<int>>(std::vector<int>{0, 1, 2, 0, 2, 3});
    DrawList list;

    Scene() {
        list.cameras = {Perspective({0.2f, 0.3f, 0.4f, 1})};
        DrawMesh cube;
        cube.mesh = PrimitiveMesh::Cube;
        cube.world = glm::rotate(glm::translate(Matrix4x4(1.0f), {0.5f, 0.2f, 1}), 0.6f, Vector3{1, 1, 0});
        cube.color = {0.9f, 0.4f, 0.1f, 1};
        DrawMesh custom;
        custom.mesh = PrimitiveMesh::Custom;
        custom.vertices = vertices.get();
        custom.indices = indices.get();
        custom.color = {0.1f, 0.7f, 0.3f, 1};
        list.meshes = {custom, cube};
        // Entries name meshes by index: 0 is the custom mesh, 1 the cube. The changes below rely
        // on that.
        list.order = {{DrawItem::Kind::Mesh, 0}, {DrawItem::Kind::Mesh, 1}};
    }
};

// Compares row by row, because a pitch may be wider than the W * 4 bytes of pixels and the padding
// must not count.
bool SamePixels(const OffscreenFrame& a, const OffscreenFrame& b) {
    for (int y = 0; y < H; ++y)
        if (std::memcmp(static_cast<const char*>(a.pixels()) + static_cast<size_t>(y) * a.pitch(),
                        static_cast<const char*>(b.pixels()) + static_cast<size_t>(y) * b.pitch(),
                        static_cast<size_t>(W) * 4) != 0)
            return false;
    return true;
}

}  // namespace

TEST(MeshReuse, AFrameAfterAChangeIsTheFrameAFreshCanvasDraws) {
    const struct {
        std::string name;
        std::function<void(Scene&)> change;
    } cases[] = {
        {"nothing", [](Scene&) {}},
        {"the cube moves", [](Scene& s) { s.list.meshes[1].world[3].x += 0.25f; }},
        {"the camera moves",
         [](Scene& s) {
             s.list.cameras[0].view = glm::lookAt(Vector3{1, 0.5f, 9}, Vector3{0, 0, 0}, Vector3{0, 1, 0});
         }},
        {"the vertices change in place",
         [](Scene& s) {
             (*s.vertices)[2] = {2.5f, 2.5f, 0};
         }},
        {"a vertex is added in place",
         [](Scene& s) {
             // The vector may move its storage to grow, but the mesh points at the vector itself,
             // so that pointer stays good. The new corner is index 4, used by the added third
             // triangle.
             s.vertices->push_back({0, 3, -1});
             *s.indices = {0, 1, 2, 0, 2, 3, 3, 2, 4};
         }},
        {"the viewport narrows",
         [](Scene& s) {
             // The view now covers the middle half of the width, from 0.25 to 0.75.
             s.list.cameras[0].viewportX = 0.25f;
             s.list.cameras[0].viewportW = 0.5f;
         }},
        {"the world bends", [](Scene& s) { s.list.meshes[0].curve = 0.02f; }},
        {"the meshes swap places", [](Scene& s) { std::swap(s.list.meshes[0], s.list.meshes[1]); }},
        {"the first mesh goes",
         [](Scene& s) {
             // Erasing moves the cube from index 1 to 0. Dropping the last order entry leaves the
             // one for index 0, so the cube is still drawn and no entry points past the end.
             s.list.meshes.erase(s.list.meshes.begin());
             s.list.order.pop_back();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        OffscreenFrame drawn, fresh;
        ASSERT_TRUE(drawn.ok() && fresh.ok());
        ASSERT_TRUE(drawn.Render(scene.list));
        // The second identical frame gives the canvas a chance to reuse what the first one left,
        // before the change arrives.
        ASSERT_TRUE(drawn.Render(scene.list));
        c.change(scene);
        ASSERT_TRUE(drawn.Render(scene.list));
        ASSERT_TRUE(fresh.Render(scene.list));
        EXPECT_TRUE(SamePixels(drawn, fresh));
        // And back: the frame before the change comes again.
        Scene before;
        // The scene before it has vectors of its own, at other addresses than the changed scene's,
        // which is still alive. This canvas has no earlier frames and serves as the reference for
        // the way back.
        OffscreenFrame again;
        ASSERT_TRUE(drawn.Render(before.list));
        ASSERT_TRUE(again.Render(before.list));
        EXPECT_TRUE(SamePixels(drawn, again));
        // Each change shows, but for a swap of meshes drawn depth-tested apart.
        EXPECT_EQ(SamePixels(fresh, again), c.name == "nothing" || c.name == "the meshes swap places");
    }
}
