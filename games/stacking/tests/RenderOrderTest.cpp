// The sliding block is drawn over the pile through the meshes' sorting order; the software renderer
// depth-sorts triangles only within one order.
#include <gtest/gtest.h>

#include "platform/desktop/Offscreen.h"

namespace {

using namespace platform;

DrawList TwoCubes(int farOrder, int nearOrder) {
    DrawList l;
    DrawCamera cam;
    cam.view = glm::lookAt(Vector3{0, 0, -10}, Vector3{0, 0, 0}, Vector3{0, 1, 0});
    cam.view = glm::scale(Matrix4x4(1.0f), Vector3(-1, 1, 1)) * cam.view;  // left-handed eye space
    cam.projection = glm::ortho(-2.0f, 2.0f, -2.0f, 2.0f, 0.3f, 100.0f);
    cam.orthographic = true;
    l.cameras.push_back(cam);
    auto cube = [&](float z, Color c, int order) {
        DrawMesh m;
        m.mesh = PrimitiveMesh::Cube;
        m.world = glm::translate(Matrix4x4(1.0f), Vector3(0, 0, z));
        m.color = c;
        m.sortingOrder = order;
        l.meshes.push_back(m);
    };
    cube(3, Color(1, 0, 0), farOrder);   // far, red
    cube(0, Color(0, 0, 1), nearOrder);  // near, blue
    // The draw list comes sorted by order within the camera.
    std::vector<uint32_t> idx{0, 1};
    if (l.meshes[1].sortingOrder < l.meshes[0].sortingOrder) idx = {1, 0};
    for (uint32_t i : idx) l.order.push_back({DrawItem::Kind::Mesh, i});
    return l;
}

TEST(StackingRenderOrder, AHigherSortingOrderDrawsOverANearerMesh) {
    desktop::OffscreenFrame frame(200, 200);
    ASSERT_TRUE(frame.ok());
    auto centre = [&](const DrawList& l) {
        EXPECT_TRUE(frame.Render(l));
        uint32_t rgb = frame.PixelRGB(100, 100);
        return std::make_pair((rgb >> 16) & 0xff, rgb & 0xff);  // red, blue
    };
    auto [r0, b0] = centre(TwoCubes(0, 0));
    EXPECT_GT(b0, r0);  // same order: the nearer one wins
    auto [r1, b1] = centre(TwoCubes(1, 0));
    EXPECT_GT(r1, b1);  // the far one of the higher order is drawn last
}

}  // namespace
