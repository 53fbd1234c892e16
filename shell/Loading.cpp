/*
 * Runs the launch wait as a routine and picks the next scene from the stored UI type when the wait
 * ends.
 */
#include "shell/Loading.h"

#include "shell/GlobalValue.h"
#include "shell/Service.h"

namespace shell {

void Loading::Start() {
    service = Service::OnMainCamera("Loading");
    platform::Log::Info("进入loading");
    StartRoutine(Load());
}

platform::Routine Loading::Load() {
    if (service) service->CallUIType();
    co_await platform::WaitForSecondsRealtime{3};
    // With no stored type, this first read stores 1, so "JovelMain" opens. A missing service does
    // not stop that.
    platform::Log::Info("检测：", GlobalValue::UITpyeAppear());
    if (GlobalValue::UITpyeAppear() == 1) platform::SceneManager::LoadScene("JovelMain");
    else if (GlobalValue::UITpyeAppear() == 2) platform::SceneManager::LoadScene("Main");
}

void Loading::DeclareMethods(platform::Methods& m) { m.Add("Load", &Loading::Load); }

}  // namespace shell
