// A level scene "PX<n>": camera and bridge, the music and coin keepers, the spline and its decorator,
// the ground, the finish, the pen and the level canvas.
#include <cmath>
#include <memory>

#include "content/kit/Kit.h"
#include "content/pen-levels/LevelCanvas.h"
#include "content/pen-levels/PenLevelsContent.h"
#include "games/pen-levels/BezierSpline.h"
#include "games/pen-levels/ButtonCanvasN.h"
#include "games/pen-levels/CameraFollowN.h"
#include "games/pen-levels/PathJoints.h"
#include "games/pen-levels/Pen.h"
#include "games/pen-levels/SplineDecorator.h"
#include "games/pen-levels/WorldCurver.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "shell/BackMainScene.h"
#include "shell/Service.h"

namespace pen_levels::content {

using namespace platform;

namespace {

// A one-sided ground tile: the unit square in x and z, its face up. The curved world sinks the far tiles
// past the horizon, where they turn their underside to the camera; one-sided, they are then not drawn,
// and the clear colour, the ground's, shows instead of a darker band.
std::shared_ptr<platform::Mesh> GroundTileMesh() {
    static std::shared_ptr<platform::Mesh> mesh = [] {
        auto m = std::make_shared<platform::Mesh>();
        m->name = "pen-levels/ground-tile";
        m->vertices = {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}};
        m->triangles = {0, 2, 1, 0, 3, 2};
        return m;
    }();
    return mesh;
}

// The track's centre line: joints evenly along +z swinging left and right, handles a third of the way
// to the neighbours, so the curve leaves every joint straight ahead.
void Track(BezierSpline* spline, const LevelDescription& d) {
    spline->points.clear();
    spline->modes.clear();
    const float seg = d.length / static_cast<float>(d.curves);
    for (int k = 0; k <= d.curves; ++k) {
        const float x = k == 0 ? 0.0f : (k % 2 ? d.swing : -d.swing);
        const Vector3 joint(x, 0, seg * static_cast<float>(k));
        if (k > 0) spline->points.push_back(joint - Vector3(0, 0, seg / 3));
        spline->points.push_back(joint);
        if (k < d.curves) spline->points.push_back(joint + Vector3(0, 0, seg / 3));
        spline->modes.push_back(BezierControlPointMode::Aligned);
    }
}

Pen* PenObject(GameObject* inkBar, float xReach) {
    GameObject* pen = GameObject::Create("Pen");
    pen->setTag("Player");
    pen->transform()->setPosition({0, 0.6f, -4});
    // First child: the ink tip with its trail; it stays behind where the pen dies.
    GameObject* tip = GameObject::Create("Tip", pen->transform());
    tip->transform()->setLocalPosition({0, -0.55f, 0});
    auto* trail = tip->AddComponent<TrailRenderer>();
    trail->time = 1.2f;
    trail->startWidth = 0.7f;
    trail->endWidth = 0.5f;
    trail->startColor = Color::white();
    trail->endColor = Color::white();
    trail->setSharedMaterial(Material::Shared(kPenTrail));
    // A white barrel with a dark cap, so the pen shows on the path it has painted in its own colour;
    // the pen colour is on its band and nib.
    Mesh(PrimitiveMesh::Cylinder, "Body", pen->transform(), {0, 0.1f, 0}, {0.45f, 0.5f, 0.45f}, kPenBarrel);
    Mesh(PrimitiveMesh::Cylinder, "Band", pen->transform(), {0, 0.25f, 0}, {0.54f, 0.12f, 0.54f}, kPenBody);
    GameObject* cap = CreatePrimitive(PrimitiveMesh::Cylinder, "Cap", pen->transform());
    cap->transform()->setLocalPosition({0, 0.65f, 0});
    cap->transform()->setLocalScale({0.5f, 0.12f, 0.5f});
    cap->GetComponent<MeshRenderer>()->material()->color = Color::FromRGBA8(50, 54, 66);
    Mesh(PrimitiveMesh::Sphere, "Nib", pen->transform(), {0, -0.45f, 0}, {0.3f, 0.25f, 0.3f}, kPenBody);

    auto* box = pen->AddComponent<BoxCollider>();
    box->setSize({0.6f, 1.2f, 0.6f});
    auto* body = pen->AddComponent<Rigidbody>();
    body->setConstraints(RigidbodyConstraints_FreezePositionY | RigidbodyConstraints_FreezeRotation);
    body->setCollisionDetectionMode(CollisionDetectionMode::Continuous);
    kit::Source(pen->transform(), {.name = "", .clip = "pen-levels/draw", .volume = 0.4f, .loop = true});

    auto* p = pen->AddComponent<Pen>();
    for (const PenColour& c : PenColours()) p->colors.push_back(c.color);
    p->colorMaterial = Material::Shared(kPenBody);
    p->trailMaterial = Material::Shared(kPenTrail);
    p->collectibleMaterial = Material::Shared(kCollectible);
    p->inkBar = inkBar;
    p->collectibleParticles = Templates::Get(kInkBurst);
    p->collectSound = AudioClips::Get("pen-levels/collect");
    p->drawSound = AudioClips::Get("pen-levels/draw");
    p->winSound = AudioClips::Get("pen-levels/win");
    p->hitSound = AudioClips::Get("pen-levels/hit");
    p->coinSound = AudioClips::Get("pen-levels/coin");
    p->xClamp = {-xReach, xReach};
    p->initialLerpSpeed = 8;
    p->finalLerpSpeed = 14;
    p->timeToChange = 0.5f;
    return p;
}

}  // namespace

void BuildLevel(int level) {
    const LevelDescription d = Level(level);

    // The clear colour is the ground's: the curved world bends the far ground out of sight.
    Camera* cam = kit::Camera({.background = Color::FromRGBA8(120, 190, 230),
                               .orthographic = false,
                               .fieldOfView = 60,
                               .position = {0, 7, -12},
                               .euler = {22, 0, 0}});
    cam->farClipPlane = 260;
    GameObject* camGo = cam->gameObject();
    camGo->AddComponent<shell::Service>();
    camGo->AddComponent<shell::BackMainScene>();
    camGo->AddComponent<CameraFollowN>()->smoothing = 40;
    camGo->AddComponent<WorldCurver>()->curveStrength = 0.0005f;
    MusicAndCoins();

    GameObject* inkBar = nullptr;
    ButtonCanvasN* bc = LevelCanvas(inkBar);
    (void)bc;

    // The track.
    GameObject* path = GameObject::Create("Path");
    auto* spline = path->AddComponent<BezierSpline>();
    Track(spline, d);
    auto* deco = path->AddComponent<SplineDecorator>();
    deco->spline = spline;
    deco->frequency = d.frequency;
    deco->lookForward = true;
    for (const std::string& item : d.items) deco->items.emplace_back(Templates::Get(item));
    path->AddComponent<PathJoints>()->length = kPieceLength;

    // Ground tiles under the whole run (tiles, so the curved world can bend them). Flat and one-sided
    // (see GroundTileMesh): a block's front face or a two-sided plane's underside would cross the sky as a
    // thin dark line at the horizon.
    const float reach = d.swing + 4;
    GameObject* ground = GameObject::Create("Ground");
    for (float z = -20; z < d.length + 80; z += 20) {
        GameObject* tile = Mesh(PrimitiveMesh::Quad, "Tile", ground->transform(), {0, -0.3f, z + 10},
                                {2 * reach + 40, 1, 20}, kGroundMat);
        tile->GetComponent<MeshFilter>()->setSharedMesh(GroundTileMesh());
        tile->setTag("Ground");
    }

    // The finish across the track just past the last piece.
    const Vector3 end = spline->points.back();
    GameObject* finish = GameObject::Create("Finish");
    finish->setTag("Finish");
    finish->transform()->setPosition(end + Vector3(0, 1, 6));
    auto* gate = finish->AddComponent<BoxCollider>();
    gate->setIsTrigger(true);
    gate->setSize({2 * reach + 4, 4, 1});
    Mesh(PrimitiveMesh::Cube, "Line", finish->transform(), {0, -0.98f, 0}, {12, 0.05f, 1.6f}, kFinishMat);
    Mesh(PrimitiveMesh::Cube, "PostL", finish->transform(), {-6.5f, 1, 0}, {0.4f, 4, 0.4f}, kFinishMat);
    Mesh(PrimitiveMesh::Cube, "PostR", finish->transform(), {6.5f, 1, 0}, {0.4f, 4, 0.4f}, kFinishMat);
    Mesh(PrimitiveMesh::Cube, "Banner", finish->transform(), {0, 3, 0}, {13.4f, 0.8f, 0.2f}, kCoinMat);

    PenObject(inkBar, reach);
}

}  // namespace pen_levels::content
