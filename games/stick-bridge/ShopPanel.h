#pragma once
#include "platform/Engine.h"
#include "platform/ui/UI.h"

namespace stick_bridge {

// The apple-pack panel: four packs that add apples when tapped.
class ShopPanel : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> Item1, Item2, Item3, Item4;
    platform::Ref<platform::Text> ShopTittle;

    // True in the frame this panel answered the back key, so no one else answers it too.
    static bool HandledBackThisFrame();

    void OnEnable() override;
    void Update() override;
    void DeclareMethods(platform::Methods& m) override;
    void OnBack();
    void OnItem1Click();
    void OnItem2Click();
    void OnItem3Click();
    void OnItem4Click();

private:
    static inline int backFrame_ = -1;
};

}  // namespace stick_bridge
