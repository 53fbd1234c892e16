/*
 * Wires the scene's buttons on Start and repaints the look every frame from the stored "lamp",
 * where nonzero means night. The button methods do not touch the colours themselves: `lamp` flips
 * and saves the value and reloads the scene, and Update paints from what is stored.
 */
#include "games/jump-splash/UI.h"

#include "platform/audio/Audio.h"
#include "platform/render/Camera.h"
#include "platform/services/Services.h"
#include "platform/store/Store.h"
#include "shell/GlobalValue.h"

namespace jump_splash {

using namespace platform;

void UI::Start() {
    if (backgame) backgame->SetActive(true);
    if (GameObject* cam = GameObject::Find("Main Camera")) service = cam->GetComponent<shell::Service>();
    PlayerSignIn::Authenticate([](bool) {});

    if (VideoBtn) {
        VideoBtn->gameObject()->SetActive(shell::GlobalValue::VideoAppear() == 1);
        // The listener captures a Ref and tests it and `service` at the moment of the tap, so a
        // tap with either one gone does nothing.
        Ref<UI> self(this);
        VideoBtn->onClick.AddListener([self] {
            if (self && self->service) self->service->CallVideo(1);
        });
    }
    if (CommentBtn) {
        CommentBtn->gameObject()->SetActive(shell::GlobalValue::CommentAppear() == 1);
        Ref<UI> self(this);
        CommentBtn->onClick.AddListener([self] {
            if (self && self->service) self->service->CallComment(1);
        });
    }
}

void UI::Update() {
    const bool night = Store::GetInt("lamp", 0) != 0;
    const Color fore = night ? Color::white() : Color::black();
    const Color back = night ? Color::black() : Color::white();
    if (Camera* cam = Camera::main()) {
        cam->backgroundColor = back;
        if (backdrop) backdrop->color = back;
    }
    // These materials take the colour opposite the background, so they stand out in both looks;
    // `shopMeta` takes the background's own.
    for (const auto& m : {gameObjeMate, trailMate, gameObjeTextureMate})
        if (m) m->SetColor("_Color", fore);
    if (shopMeta) shopMeta->SetColor("_Color", back);
    for (Text* t : {splashText.get(), gameOverText.get(), score.get()})
        if (t) t->color = fore;
    if (lampObjes) lampObjes->sprite = lampSprite[night ? 1 : 0];
    // The index runs the other way from `lampSprite`: night picks 0 here but 1 there.
    if (turnbackObjes) turnbackObjes->sprite = turnbackSprite[night ? 0 : 1];

    if (auto* src = GetComponent<AudioSource>()) src->setMute(Store::GetInt("sound", 0) != 0);
}

void UI::retry() {
    Store::Save();
    SceneManager::LoadScene("game2");
}

void UI::lamp() {
    Store::SetInt("lamp", Store::GetInt("lamp", 0) == 0 ? 1 : 0);
    Store::Save();
    SceneManager::LoadScene("game2");
}

void UI::turnback() { SceneManager::LoadScene("Mainmenu"); }

void UI::DeclareMethods(Methods& m) {
    m.Add("retry", &UI::retry);
    m.Add("lamp", &UI::lamp);
    m.Add("turnback", &UI::turnback);
}

}  // namespace jump_splash
