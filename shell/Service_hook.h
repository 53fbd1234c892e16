#pragma once
#include <string>

#include "shell/ServiceBase.h"

namespace shell {

// The hook arena's own bridge: Service with statics of its own, orders 31..34, the more-games answer
// and a back key that only closes the app from the arena's menu.
class Service_hook : public ServiceBase {
public:
    static inline int order_num1 = 99;
    static inline int order_num2 = 99;
    static inline int order_num3 = 99;
    // Extra round time bought in this run (order 34 adds 50); the arena resets and reads it.
    static inline int reviveCount = 0;

    Service_hook() : ServiceBase(ServiceStatics{&order_num1, &order_num2, &order_num3, BridgeKind::Service_hook}) {}

    void Awake() override;
    void CallCheckAgain() override;
    void GameExit() override;
    // "true" with an "ADS" object present: that object gets the message ShowRewarded("500coins").
    void GetOpenCallback(const std::string& text);
    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace shell
