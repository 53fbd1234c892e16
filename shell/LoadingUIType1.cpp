/*
 * Requests the UI type in Awake, then chooses the scene after the delay from whatever is stored by
 * then.
 */
#include "shell/LoadingUIType1.h"

#include "shell/GlobalValue.h"
#include "shell/Service.h"

namespace shell {

void LoadingUIType1::Awake() {
    service = Service::OnMainCamera("LoadingUIType1");
    if (service) service->CallUIType();
}

void LoadingUIType1::Start() { Invoke("GotoNext", 3); }

void LoadingUIType1::GotoNext() {
    // A type never stored reads as 1, which opens "MainMenu".
    if (GlobalValue::UITpyeAppear() == 1) platform::SceneManager::LoadScene("MainMenu");
    else if (GlobalValue::UITpyeAppear() == 2) platform::SceneManager::LoadScene("MainMenu1");
}

void LoadingUIType1::DeclareMethods(platform::Methods& m) { m.Add("GotoNext", &LoadingUIType1::GotoNext); }

}  // namespace shell
