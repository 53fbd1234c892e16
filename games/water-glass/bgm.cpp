/*
 * A copy that wakes while another live one is stored destroys itself; otherwise it survives scene
 * loads and becomes the stored one.
 */
#include "games/water-glass/bgm.h"

namespace water_glass {

using namespace platform;

void bgm::Awake() {
    if (GameObject* live = _bgmInstance.get(); live && live != gameObject() && !live->isPendingDestroy()) {
        Destroy(gameObject());
        return;
    }
    DontDestroyOnLoad(gameObject());
    _bgmInstance = gameObject();
}

void bgm::DestroyMusic() {
    if (GameObject* g = _bgmInstance.get()) Destroy(g);
    _bgmInstance = nullptr;
}

}  // namespace water_glass
