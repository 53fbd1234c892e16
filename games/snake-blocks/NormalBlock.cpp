/*
 * Gives a block a count drawn for the current speed band and a colour, then wears it down by
 * contacts with the head. While points are left, a contact takes one off, drops the snake's front
 * part and pauses the camera. At zero, a contact breaks the block and lets the camera follow
 * again. Breaking only hides the block, so _InitObject can bring it back with a new count.
 */
#include "games/snake-blocks/NormalBlock.h"

#include "games/snake-blocks/BlockRandom.h"
#include "games/snake-blocks/CameraMove.h"
#include "games/snake-blocks/PlayerMovment.h"
#include "games/snake-blocks/SnakeLookup.h"
#include "platform/physics3d/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

namespace snake_blocks {

using namespace platform;

const std::array<Color, 10>& NormalBlock::Palette() {
    static const std::array<Color, 10> p{Color::FromRGBA8(247, 195, 104), Color::FromRGBA8(77, 217, 186),
                                         Color::FromRGBA8(115, 151, 247), Color::FromRGBA8(112, 185, 252),
                                         Color::FromRGBA8(187, 232, 99),  Color::FromRGBA8(237, 121, 212),
                                         Color::FromRGBA8(249, 228, 98),  Color::FromRGBA8(0, 216, 34),
                                         Color::FromRGBA8(252, 99, 103),  Color::FromRGBA8(245, 131, 93)};
    return p;
}

// Both at creation and at every enable, as rows rebuild their slots.
void NormalBlock::OnEnable() { _InitObject(); }
void NormalBlock::Start() { _InitObject(); }

void NormalBlock::ShowBlock(bool on) {
    if (auto* r = GetComponent<MeshRenderer>()) r->setEnabled(on);
    if (auto* c = GetComponent<BoxCollider>()) c->setEnabled(on);
    // At most the first two side pieces follow the block; later entries are left as they are.
    for (size_t i = 0; i < _SideBlock.size() && i < 2; ++i)
        if (_SideBlock[i]) _SideBlock[i]->SetActive(on);
    if (_TextCount) _TextCount->SetActive(on);
}

void NormalBlock::SetCountText() {
    if (auto* tm = _TextCount ? _TextCount->GetComponent<TextMesh>() : nullptr) tm->text = std::to_string(_Count);
}

void NormalBlock::_InitObject() {
    ShowBlock(true);
    int count = 0;
    // Upper bounds are exclusive, so the bands give 1 to 14, 10 to 49 and 10 to 149.
    switch (SnakeLookup::Band(SnakeLookup::SpeedLevel())) {
        case 0: count = BlockRandom::Range(1, 15); break;
        case 1: count = BlockRandom::Range(10, 50); break;
        default: count = BlockRandom::Range(10, 150); break;
    }
    // _MaxCount keeps the drawn value while _Count falls, as the fade is worked out from it.
    _Count = _MaxCount = count;
    const Color c = getTargetColorBasedOnLife();
    if (auto* r = GetComponent<MeshRenderer>()) r->material()->color = c;
    SetCountText();
    if (_Count <= 0) ShowBlock(false);
}

void NormalBlock::Break() {
    ShowBlock(false);
    if (CameraMove* cam = SnakeLookup::Camera()) cam->_isStop = false;
    if (_Effect) Destroy(Instantiate(_Effect.get(), transform()->position(), _Effect->transform()->rotation()), 0.3f);
    if (PlayerMovment* snake = SnakeLookup::Player()) snake->_PlaythisSound(1);
}

Color NormalBlock::getTargetColorBasedOnLife() {
    int a = BlockRandom::Range(0, 10);
    // A draw equal to pre_random is replaced from a range that leaves that index out. If both are
    // 4, a second draw picks the side: 1 gives 5 to 9, 0 gives 0 to 3. The ends 0 and 9 have only
    // one side to draw from.
    if (a != pre_random) {
        pre_random = a;
    } else if (a == 9) {
        a = BlockRandom::Range(0, 9);
    } else if (a == 0) {
        a = BlockRandom::Range(1, 10);
    } else if (BlockRandom::Range(0, 2) == 1) {
        a = BlockRandom::Range(pre_random + 1, 10);
    } else {
        a = BlockRandom::Range(0, pre_random);
    }
    targetColor = Palette()[static_cast<size_t>(a)];
    return targetColor;
}

Color NormalBlock::getTargetColorFadedOnLife() const {
    if (_MaxCount <= 0) return Color::white();
    // With _MaxCount 10 the factor is 0.9, so a hit moves the colour a tenth of the way to white.
    return Color::Lerp(Color::white(), colorMedium, static_cast<float>(_MaxCount - 1) / static_cast<float>(_MaxCount));
}

void NormalBlock::OnCollisionEnter(const Collision& c) {
    if (!c.gameObject || !c.gameObject->CompareTag("Player") || !gameObject()->CompareTag("BlockCollider")) return;
    PlayerMovment* snake = SnakeLookup::Player();
    CameraMove* cam = SnakeLookup::Camera();
    // Tested before the head check, so any touching object tagged "Player" can break a spent
    // block, while only the head takes points off.
    if (_Count <= 0) {
        Break();
        return;
    }
    if (!SnakeLookup::IsHead(c.gameObject)) return;
    auto* r = GetComponent<MeshRenderer>();
    if (r) {
        // The fade starts from the present colour, so hits compound: with _MaxCount 10, two hits
        // leave 0.81 of the original distance from white.
        colorMedium = r->material()->color;
        r->material()->color = getTargetColorFadedOnLife();
    }
    --_Count;
    SetCountText();
    if (snake) {
        // Remembered so that a revive can break the block that stopped the snake.
        snake->_StopBlock = this;
        snake->_RemoveFirstIndex();
    }
    // If parts were left, _RemoveFirstIndex has queued _Move, which resumes the snake's camera 0.1
    // s later. After the last part, the camera stays paused until the game starts or continues.
    if (cam) cam->_isStop = true;
}

}  // namespace snake_blocks
