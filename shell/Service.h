#pragma once
#include "shell/ServiceBase.h"

namespace shell {

// The host bridge of the shell and most games; sits on "Main Camera". At start it caches the objects
// that the active scene's rewards and back routes need (Module::AddSceneLookup); GameExit walks the
// Service back-key table.
class Service : public ServiceBase {
public:
    static inline int order_num1 = 99;
    static inline int order_num2 = 99;
    static inline int order_num3 = 99;

    Service() : ServiceBase(ServiceStatics{&order_num1, &order_num2, &order_num3, BridgeKind::Service}) {}

    // The bridge on "Main Camera", as loaders and hubs find it; null (with one log line) if absent.
    static Service* OnMainCamera(const char* who);

    void Start() override;
    void GameExit() override;
};

}  // namespace shell
