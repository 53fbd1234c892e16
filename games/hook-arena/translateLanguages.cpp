/*
 * Replaces the label's text once, on Awake, with the string matching the device language; an
 * unlisted language or an empty string leaves the text as it was.
 */
#include "games/hook-arena/translateLanguages.h"

#include "platform/render/TextMesh.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"

namespace hook_arena {

using namespace platform;

void translateLanguages::Awake() {
    std::string chosen;
    switch (Device::language()) {
        case SystemLanguage::Russian: chosen = rus; break;
        case SystemLanguage::Arabic: chosen = Oman; break;
        case SystemLanguage::French: chosen = France; break;
        case SystemLanguage::Vietnamese: chosen = Vietnam; break;
        case SystemLanguage::Portuguese: chosen = Brazil; break;
        default: return;
    }
    if (chosen.empty()) return;
    // An asterisk stands for a line break in these strings, so "a*b" shows as two lines.
    for (char& c : chosen)
        if (c == '*') c = '\n';
    if (canvass) {
        if (auto* t = GetComponent<Text>()) t->text = chosen;
    } else if (auto* tm = GetComponent<TextMesh>()) {
        tm->text = chosen;
    }
}

}  // namespace hook_arena
