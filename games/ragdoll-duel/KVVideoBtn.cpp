#include "games/ragdoll-duel/KVVideoBtn.h"

#include "games/ragdoll-duel/Global.h"
#include "platform/store/Store.h"
#include "platform/ui/UI.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"

namespace ragdoll_duel {

using namespace platform;

bool KVVideoBtn::Offered() {
    static const std::string kShown = "CurrentPlayerOne";  // asked every frame: built once
    return shell::GlobalValue::VideoAppear() == 1 && !Global::Owned(Store::GetInt(kShown, 1));
}

void KVVideoBtn::Start() {
    service = shell::Service::OnMainCamera("KVVideoBtn");
    GameObject* go = shell::ServiceBase::FindUnder("Canvas", "VideoBtn");
    videoBtn = go ? go->GetComponent<Button>() : nullptr;
    if (!videoBtn) return;
    Follow();
    Ref<KVVideoBtn> self = this;
    videoBtn->onClick.AddListener([self] {
        // A tap in the frame the shown character became owned buys nothing with a video.
        if (self && self->service && Offered()) self->service->CallVideo(21);
    });
}

// The choice arrows, a purchase and the reward change the shown character's lock at any time.
void KVVideoBtn::LateUpdate() { Follow(); }

void KVVideoBtn::Follow() {
    if (!videoBtn) return;
    const bool offered = Offered();
    if (videoBtn->gameObject()->activeSelf() != offered) videoBtn->gameObject()->SetActive(offered);
}

}  // namespace ragdoll_duel
