#pragma once
#include <string>

#include "platform/Engine.h"
#include "platform/ui/Text.h"

namespace water_glass {

// One level button of the grid: open or locked by the stored progress, with the stars of its latest win.
class LockedLevels : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> lockMark;  // shown exactly while the level is locked
    void Awake() override;
    void Update() override;
    void DeclareMethods(platform::Methods& m) override;

    void UnLockLevels();
    void LevelMenu();
    void CallShowToast(const std::string& text);
    void Back();

private:
    platform::Text* Label();
    platform::Ref<platform::Text> label_;  // child 0's text, found once
    platform::Ref<platform::Transform> labelHolder_;
};

}  // namespace water_glass
