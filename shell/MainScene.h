#pragma once
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace shell {

class Service;

// The six-picture game picker of "JovelMain". Binds its buttons (found under "Canvas") at start; the
// coin label follows the stored balance every frame.
class MainScene : public platform::Behaviour {
public:
    platform::Ref<platform::Button> Jump_Img, Sausage_Img, Pen_Img, Roer_Img, Party_Img, Snowball_Img;
    platform::Ref<platform::GameObject> Game5Lock;
    platform::Ref<platform::Text> gold_txt;
    platform::Ref<Service> service;

    void Start() override;
    void Update() override;
    // The rate-locked picture: asks for a rating while locked, else opens "QDVB".
    void IsLock();
    void DeclareMethods(platform::Methods& m) override;

private:
    long long shownCoin_ = -1LL << 40;  // the label is rewritten only when the balance changes
};

}  // namespace shell
