// The scene "StartJump": the game's menu over a figure on a cube, with the start and back buttons.
#include "content/kit/Kit.h"
#include "content/platform-jump/PlatformJumpContent.h"
#include "games/platform-jump/StartJump.h"
#include "platform/render/Render.h"
#include "shell/Service.h"

namespace platform_jump::content {

using namespace platform;

// Sets up the camera, the sound player and the figure, then the StartJump component, and last the
// canvas. The component comes before the buttons because both take its pointer as their click
// target.
void BuildStartJump() {
    // Looks down the diagonal at the origin. The camera is about 5.66 away along the ground, and
    // at 42 degrees the view drops about 5.1 over that distance, so its centre passes near y 0.4,
    // between body and head.
    Camera* cam = kit::Camera({.background = Color::FromRGBA8(214, 226, 236),
                               .orthographic = false,
                               .fieldOfView = 40,
                               .position = {-4, 5.5f, -4},
                               .euler = {42, 45, 0}});
    auto* service = cam->gameObject()->AddComponent<shell::Service>();
    MakeAudioController();

    GameObject* cube = CreatePrimitive(PrimitiveMesh::Cube, "MenuStage");
    // Half the height of 0.5 below zero, which puts the cube's top at y 0, the level the figure
    // stands on.
    cube->transform()->setPosition({0, -0.25f, 0});
    cube->transform()->setLocalScale({1.2f, 0.5f, 1.2f});
    cube->GetComponent<MeshRenderer>()->material()->color = Color::FromRGBA8(255, 167, 38);
    GameObject* body = CreatePrimitive(PrimitiveMesh::Cylinder, "MenuBody");
    body->transform()->setPosition({0, 0.2f, 0});
    body->transform()->setLocalScale({0.2f, 0.2f, 0.2f});
    body->GetComponent<MeshRenderer>()->material()->color = Color::FromRGBA8(60, 50, 90);
    GameObject* head = CreatePrimitive(PrimitiveMesh::Sphere, "MenuHead");
    // The sphere spans y 0.45 to 0.65, just above the body.
    head->transform()->setPosition({0, 0.55f, 0});
    head->transform()->setLocalScale({0.2f, 0.2f, 0.2f});
    head->GetComponent<MeshRenderer>()->material()->color = Color::FromRGBA8(60, 50, 90);

    GameObject* menu = GameObject::Create("StartJump");
    auto* start = menu->AddComponent<StartJump>();
    start->service = service;

    Transform* canvas = kit::Canvas(nullptr)->transform();
    kit::Label(canvas, {.name = "Title",
                        .pos = {0, 420},
                        .size = {640, 150},
                        .text = "跳一跳",
                        .fontSize = 110,
                        .color = kit::colors::darkText});
    kit::Label(canvas, {.name = "Hint",
                        .pos = {0, 300},
                        .size = {640, 60},
                        .text = "按住屏幕蓄力, 松开跳跃",
                        .fontSize = 36,
                        .color = kit::colors::darkText});
    // The handler is given as a string, so renaming the method in StartJump means changing it here
    // as well; the compiler does not check it.
    kit::Button(canvas, {.name = "StartGame",
                         .pos = {0, -390},  // below the cube's front corner
                         .size = {380, 120},
                         .label = "开始游戏",
                         .color = kit::colors::accept,
                         .onClick = {start, "StartGame"}});
    kit::Button(canvas,
                {.name = "Back", .pos = {0, -530}, .size = {300, 100}, .label = "返回", .onClick = {start, "Back"}});
}

}  // namespace platform_jump::content
