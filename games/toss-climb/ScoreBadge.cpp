/*
 * Switches its own Image by whether the followed text is empty, in LateUpdate, after the Update
 * calls that may change that text.
 */
#include "games/toss-climb/ScoreBadge.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace toss_climb {

using namespace platform;

void ScoreBadge::LateUpdate() {
    auto* plate = GetComponent<Image>();
    if (!plate || !Follow) return;
    bool shown = !Follow->text.empty();
    if (plate->enabled() != shown) plate->setEnabled(shown);
}

}  // namespace toss_climb
