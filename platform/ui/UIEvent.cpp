/*
 * Carries out one content-made call, choosing its argument and then its receiver, and reports
 * failure by a warning and false.
 */
#include "platform/ui/UIEvent.h"

#include "platform/core/GameObject.h"

namespace platform {

MethodArg UIBinding::argument() const {
    switch (kind) {
        case Arg::Int: return intArg;
        case Arg::Float: return floatArg;
        case Arg::String: return stringArg;
        case Arg::Object: return objectArg.get();
        default: return {};
    }
}

bool UIBinding::Call(const MethodArg& dynamicArg) const {
    MethodArg arg = kind == Arg::Dynamic ? dynamicArg : argument();
    // A live target behaviour takes precedence; targetObject is tried only without one.
    if (Behaviour* b = target.get()) {
        if (b->CallMethod(method, arg)) return true;
        Log::Warn("UI binding: \"", b->name(), "\" has no method \"", method, "\" taking that argument");
        return false;
    }
    if (GameObject* g = targetObject.get()) {
        if (method == "SetActive") {
            // Only a non-zero int or float switches the object on; a string, an object or no
            // argument switches it off. Handled before SendMessage, so behaviours do not receive
            // this name.
            bool on = false;
            if (auto* i = std::get_if<int>(&arg)) on = *i != 0;
            else if (auto* f = std::get_if<float>(&arg)) on = *f != 0;
            g->SetActive(on);
            return true;
        }
        if (g->SendMessage(method, arg)) return true;
        Log::Warn("UI binding: no behaviour of \"", g->name(), "\" has method \"", method, "\"");
        return false;
    }
    Log::Warn("UI binding to \"", method, "\": its target is gone");
    return false;
}

}  // namespace platform
