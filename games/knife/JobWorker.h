#pragma once
#include <string>

#include "platform/Engine.h"

namespace knife {

// Scene-level announcements of the knife game; nothing in the app subscribes today.
class JobWorker : public platform::Behaviour {
public:
    static inline platform::Ref<JobWorker> instance;
    static inline platform::Event<std::string> onEnterScene;
    static inline platform::Event<> onLink2Store, onDailyGiftReceived, onShowBanner, onCloseBanner, onShowFixedBanner,
        onShowInterstitial;
    void Awake() override;
};

}  // namespace knife
