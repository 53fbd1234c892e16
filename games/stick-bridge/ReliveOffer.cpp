#include "games/stick-bridge/ReliveOffer.h"

#include "shell/GlobalValue.h"

namespace stick_bridge {

void ReliveOffer::Sync() {
    // The same test as the tap's own (HomePanelView::OnRelive).
    const bool video = shell::GlobalValue::VideoAppear() == 1;
    if (byVideo && byVideo->activeSelf() != video) byVideo->SetActive(video);
    if (byCoins && byCoins->activeSelf() == video) byCoins->SetActive(!video);
}

}  // namespace stick_bridge
