#include "platform/headless/ScriptUi.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UIQuery.h"

namespace platform::headless::ui {

bool ScreenCenter(GameObject* go, Vector2& out, std::string& error) {
    if (UIQuery::ScreenCenter(go, out)) return true;
    error = go && go->activeInHierarchy() ? "\"" + go->name() + "\" has no screen position (no canvas or camera)"
                                          : std::string("the object is missing or inactive");
    return false;
}

bool VisibleTexts(std::vector<std::string>& out, std::string&) {
    out = UIQuery::VisibleTexts();
    return true;
}

bool Dump(std::string& out, std::string&) {
    out = UIQuery::Dump();
    return true;
}

}  // namespace platform::headless::ui
