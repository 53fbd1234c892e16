/*
 * Adapts ServiceBase for the hook arena: it sets the time scale to 1 on waking, sends one extra
 * host call and takes one extra answer.
 */
#include "shell/Service_hook.h"

#include "shell/TextParse.h"

namespace shell {

void Service_hook::Awake() {
    platform::Time::setTimeScale(1);
    ServiceBase::Awake();
}

void Service_hook::CallCheckAgain() { Host("checkSendFlag_Again"); }

void Service_hook::GameExit() {
    // In other scenes the call does nothing.
    if (platform::SceneManager::GetActiveScene().name == "menu") Host("gameExit");
}

void Service_hook::GetOpenCallback(const std::string& text) {
    std::optional<bool> open = TextParse::Bool(text);
    if (!open || !*open) return;
    if (platform::GameObject* ads = platform::GameObject::Find("ADS"))
        ads->SendMessage("ShowRewarded", std::string("500coins"));
}

void Service_hook::DeclareMethods(platform::Methods& m) {
    // Without the base call the inherited names would not be declared for this class.
    ServiceBase::DeclareMethods(m);
    m.Add("GetOpenCallback", &Service_hook::GetOpenCallback);
}

}  // namespace shell
