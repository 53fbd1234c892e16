#include "shell/BGMusic.h"

namespace shell {

void BGMusic::Awake() {
    if (instance && instance.get() != this) {
        platform::Destroy(gameObject());
        return;
    }
    platform::DontDestroyOnLoad(gameObject());
    instance = this;
}

}  // namespace shell
