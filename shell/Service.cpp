/*
 * Connects the bridge to Module's tables: Start runs the active scene's lookups, and GameExit
 * passes the scene and this bridge to the back routes.
 */
#include "shell/Service.h"

namespace shell {

Service* Service::OnMainCamera(const char* who) {
    platform::GameObject* cam = platform::GameObject::Find("Main Camera");
    Service* s = cam ? cam->GetComponent<Service>() : nullptr;
    if (!s) platform::Log::Warn(who, ": no Service on \"Main Camera\"; its host calls are skipped");
    return s;
}

void Service::Start() { Module::RunLookups(platform::SceneManager::GetActiveScene().name, *this); }

void Service::GameExit() {
    BackContext c{platform::SceneManager::GetActiveScene().name, this, this};
    // When no row matches, the back press does nothing.
    Module::Route(Router::Service, c);
}

}  // namespace shell
