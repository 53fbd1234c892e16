#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/Service.h"

namespace jump_splash {

// The scene's buttons (retry, night mode, back to the hub, video and rating), the day or night look
// applied every frame from stored "lamp", and the scene's own mute from stored "sound".
class UI : public platform::Behaviour {
public:
    platform::Ref<platform::Image> lampObjes, turnbackObjes;
    std::array<std::string, 2> lampSprite;      // 0 day, 1 night
    std::array<std::string, 2> turnbackSprite;  // 0 for night, 1 for day
    std::shared_ptr<platform::Material> gameObjeMate, trailMate, gameObjeTextureMate, shopMeta;
    platform::Ref<platform::Text> splashText, gameOverText, score;
    platform::Ref<platform::Button> VideoBtn, CommentBtn;
    platform::Ref<platform::GameObject> backgame;
    platform::Ref<platform::Image> backdrop;  // the result screen's, in the sky's colour
    platform::Ref<shell::Service> service;

    void Start() override;
    void Update() override;

    void retry();
    void lamp();
    void turnback();

    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace jump_splash
