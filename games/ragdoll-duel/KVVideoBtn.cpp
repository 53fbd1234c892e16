#include "games/ragdoll-duel/KVVideoBtn.h"

#include "platform/ui/UI.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"

namespace ragdoll_duel {

using namespace platform;

void KVVideoBtn::Start() {
    service = shell::Service::OnMainCamera("KVVideoBtn");
    GameObject* go = shell::ServiceBase::FindUnder("Canvas", "VideoBtn");
    videoBtn = go ? go->GetComponent<Button>() : nullptr;
    if (!videoBtn) return;
    videoBtn->gameObject()->SetActive(shell::GlobalValue::VideoAppear() == 1);
    Ref<KVVideoBtn> self = this;
    videoBtn->onClick.AddListener([self] {
        if (self && self->service) self->service->CallVideo(21);
    });
}

}  // namespace ragdoll_duel
