// "PreLoad": the pen game's entry; resumes the level played last after a short title.
#include "content/kit/Kit.h"
#include "content/pen-levels/PenLevelsContent.h"
#include "games/pen-levels/PreLoad.h"
#include "shell/Service.h"

namespace pen_levels::content {

using namespace platform;

// Builds a title screen with a camera, the shared music and coin objects, and a canvas holding the
// game's name, a pen icon in the first pen colour and a loading line. Nothing here handles input
// or changes scene itself: that is left to the PreLoad component on the camera object, which is
// given a delay of 2. The service is added to the same object before it.
void BuildPreLoad() {
    Camera* cam = kit::Camera({.background = Color::FromRGBA8(170, 215, 245)});
    cam->gameObject()->AddComponent<shell::Service>();
    cam->gameObject()->AddComponent<PreLoad>()->delay = 2;
    MusicAndCoins();

    Transform* c = kit::Canvas(nullptr)->transform();
    kit::Label(c, {.name = "Title",
                   .pos = {0, 160},
                   .size = {660, 130},
                   .text = "画笔涂涂乐",
                   .fontSize = 88,
                   .color = kit::colors::darkText,
                   .bold = true});
    kit::Image(c, {.name = "PenIcon",
                   .pos = {0, -20},
                   .size = {60, 200},
                   .color = PenColours()[0].color,
                   .sprite = kit::kRounded,
                   .raycastTarget = false});
    kit::Label(c, {.name = "Loading",
                   .pos = {0, -220},
                   .size = {500, 70},
                   .text = "加载中…",
                   .fontSize = 40,
                   .color = kit::colors::darkText});
}

}  // namespace pen_levels::content
