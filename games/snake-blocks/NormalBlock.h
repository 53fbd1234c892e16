#pragma once
#include <array>
#include <vector>

#include "platform/Engine.h"

namespace platform {
struct Collision;
}

namespace snake_blocks {

// A numbered block: each head that runs into it takes one point off and loses its head part; a spent
// block breaks when the next part touches it.
class NormalBlock : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> _TextCount;  // carries a TextMesh
    int _Count = 0, _MaxCount = 0;
    int _ID = 0;
    std::vector<platform::Ref<platform::GameObject>> _SideBlock;
    platform::Ref<platform::GameObject> _Effect;
    platform::Color targetColor = platform::Color::white();
    platform::Color colorMedium = platform::Color::white();
    int pre_random = 0;

    static const std::array<platform::Color, 10>& Palette();

    void OnEnable() override;
    void Start() override;
    void OnCollisionEnter(const platform::Collision& c) override;

    void _InitObject();
    // Breaks as a spent block does when the next part touches it.
    void Break();
    platform::Color getTargetColorBasedOnLife();
    platform::Color getTargetColorFadedOnLife() const;

private:
    void ShowBlock(bool on);
    void SetCountText();
};

}  // namespace snake_blocks
