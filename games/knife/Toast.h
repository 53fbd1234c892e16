#pragma once
#include <deque>
#include <string>

#include "platform/Engine.h"
#include "platform/ui/UI.h"

namespace knife {

// On-screen messages shown one after another, each for its own time plus one second of hiding.
class Toast : public platform::Behaviour {
public:
    struct AToast {
        std::string msg;
        float time = 1.5f;
    };

    static inline platform::Ref<Toast> instance;

    platform::Ref<platform::RectTransform> backgroundTransform, messageTransform;
    bool isShowing = false;
    std::deque<AToast> queue;

    void Awake() override;
    void DeclareMethods(platform::Methods& m) override;

    void ShowMessage(const std::string& msg, float time);
    // Through the scene's toast, if there is one.
    static void Show(const std::string& msg, float time);
    void ShowOldestToast();
    void Show(const AToast& t);
    void SetMessage(const std::string& msg);
    void Hide();
    void CompleteHiding();

private:
    void SetChildrenActive(bool on);
    void SetAnimatorShow(bool on);
};

}  // namespace knife
