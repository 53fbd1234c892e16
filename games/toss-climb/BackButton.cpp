/*
 * Hooks the "Back_Btn" object's click at Start, so that it ends the shared music and loads
 * "Mainmenu"; with no such button nothing is hooked.
 */
#include "games/toss-climb/BackButton.h"

#include "platform/ui/UI.h"
#include "shell/BGMusic.h"
#include "shell/Service.h"

namespace toss_climb {

using namespace platform;

void BackButton::Start() {
    service = shell::Service::OnMainCamera("BackButton");
    GameObject* go = GameObject::Find("Back_Btn");
    Back_Btn = go ? go->GetComponent<Button>() : nullptr;
    if (!Back_Btn) return;
    // The listener captures nothing, so it does not depend on this behaviour's fields.
    Back_Btn->onClick.AddListener([] {
        if (shell::BGMusic::instance) Destroy(shell::BGMusic::instance->gameObject());
        SceneManager::LoadScene("Mainmenu");
    });
}

}  // namespace toss_climb
