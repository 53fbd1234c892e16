/*
 * Start looks up the service and the button and makes a click call CallVideo(1); Update then keeps
 * the button's object in step with the video switch and the game over flag. Without a button both
 * return early.
 */
#include "games/toss-climb/VideoBtn.h"

#include "games/ragdoll-duel/Global.h"
#include "platform/ui/UI.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"

namespace toss_climb {

using namespace platform;

void VideoBtn::Start() {
    service = shell::Service::OnMainCamera("VideoBtn");
    GameObject* go = shell::ServiceBase::FindUnder("Canvas", "VideoBtn");
    videoBtn = go ? go->GetComponent<Button>() : nullptr;
    if (!videoBtn) return;
    // The listener holds a Ref and tests it, so a click after this component is gone does nothing.
    Ref<VideoBtn> self = this;
    videoBtn->onClick.AddListener([self] {
        if (self && self->service) self->service->CallVideo(1);
    });
}

void VideoBtn::Update() {
    if (!videoBtn) return;
    const bool show = shell::GlobalValue::VideoAppear() == 1 && ragdoll_duel::Global::GameOver;
    if (videoBtn->gameObject()->activeSelf() != show) videoBtn->gameObject()->SetActive(show);
}

}  // namespace toss_climb
