/*
 * Fills a row's slots with fresh blocks after clearing the previous set. Start builds the first
 * set, and _ResetPosition rebuilds after moving the row to _ResetPositionObj. Both go through
 * RandomBlockType, which records what it makes in _BlockSet so that its next call can destroy it.
 */
#include "games/snake-blocks/BlockScript.h"

#include "games/snake-blocks/BlockRandom.h"
#include "games/snake-blocks/SnakeLookup.h"

namespace snake_blocks {

using namespace platform;

Quaternion BlockScript::CapRotation() { return Quat::Normalize(Quaternion(0, 90, 0, 0)); }

void BlockScript::DeclareMethods(Methods& m) {
    m.Add("RandomBlockType", &BlockScript::RandomBlockType);
    m.Add("_ResetPosition", &BlockScript::_ResetPosition);
}

void BlockScript::Start() { RandomBlockType(); }

void BlockScript::RandomBlockType() {
    for (auto& b : _BlockSet)
        if (b) Destroy(b.get());
    _BlockSet.clear();
    for (auto& slot : _SpwanPoint) {
        if (!slot) continue;
        // Draws 0 to 12, where 12 gives the cap and lastNumbered splits the rest. In band 0, 0 to
        // 9 are numbered and 10 and 11 are line pieces; in the other bands only 11 is a line
        // piece.
        _BlockType = BlockRandom::Range(0, 13);
        const bool low = SnakeLookup::Band(SnakeLookup::SpeedLevel()) == 0;
        const int lastNumbered = low ? 9 : 10;
        GameObject* made = nullptr;
        if (_BlockType <= 11) {
            const Ref<GameObject>& prefab = _BlockType <= lastNumbered ? _NormalBlock_Prefab : _LineBlock_Prefab;
            if (!prefab) continue;
            made = Instantiate(prefab.get(), slot->transform());
            if (!made) continue;
            made->transform()->setLocalScale(Vector3(1, 1, 1));
            made->transform()->setLocalRotation(Quat::identity);
            made->transform()->setLocalPosition(Vector3(0, 0, 0));
        } else {
            if (!_CapBlock_Prefab) continue;
            made = Instantiate(_CapBlock_Prefab.get(), slot->transform());
            if (!made) continue;
            made->transform()->setLocalScale(Vector3(0.320624f, 0.06637092f, 0.320624f));
            // Set in world space, so the cap lies the same way however the slot is turned; the
            // other pieces take the slot's rotation.
            made->transform()->setRotation(CapRotation());
            made->transform()->setLocalPosition(Vector3(0, 0, 0));
        }
        _BlockSet.push_back(made);
    }
}

void BlockScript::_ResetPosition() {
    if (!_ResetPositionObj) return;
    transform()->setPosition(_ResetPositionObj->transform()->position());
    RandomBlockType();
}

}  // namespace snake_blocks
