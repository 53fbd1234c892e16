/*
 * Requests the UI type in Awake and reads the stored value only in GotoNext, so an answer stored
 * during the delay still decides the scene.
 */
#include "shell/LoadingUIType.h"

#include "shell/GlobalValue.h"
#include "shell/Service.h"

namespace shell {

void LoadingUIType::Awake() {
    service = Service::OnMainCamera("LoadingUIType");
    if (service) service->CallUIType();
}

void LoadingUIType::Start() { Invoke("GotoNext", 3); }

void LoadingUIType::GotoNext() {
    platform::SceneManager::LoadScene(GlobalValue::UITpyeAppear() == 1 ? "Mainmenu" : "Mainmenu1");
}

void LoadingUIType::DeclareMethods(platform::Methods& m) { m.Add("GotoNext", &LoadingUIType::GotoNext); }

}  // namespace shell
