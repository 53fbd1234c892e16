/*
 * Answers the script's questions about the screen: UIQuery gives positions, the listed texts and
 * the dump, LayoutCheck what the current frame really draws. ScreenCenter alone can fail here,
 * giving the reason in error; the rest return true with their result in the first parameter.
 */
#include "platform/headless/ScriptUi.h"

#include "platform/core/GameObject.h"
#include "platform/headless/FrameCheck.h"
#include "platform/headless/FrameRaster.h"
#include "platform/render/Graphics.h"
#include "platform/ui/LayoutCheck.h"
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

bool DrawnTexts(std::vector<std::string>& out, const std::string& part, std::string&) {
    std::function<bool(const std::string&)> want;
    // Holds part by reference, so want must not outlive this call. With no part, want stays empty
    // and sets no condition.
    if (!part.empty()) want = [&](const std::string& t) { return t.find(part) != std::string::npos; };
    out = LayoutCheck::DrawnTexts(Graphics::frame(), FrameRaster::Shared(), want);
    return true;
}

bool Readable(std::vector<std::string>& findings, std::string&, FrameCheck* watching) {
    findings.clear();
    // A check that is already attached gives the findings itself, in place of the direct layout
    // check below.
    if (watching) {
        findings = watching->Now();
        return true;
    }
    for (auto& f : LayoutCheck::Check(Graphics::frame(), FrameRaster::Shared())) findings.push_back(f.message);
    return true;
}

bool Dump(std::string& out, std::string&) {
    out = UIQuery::Dump();
    return true;
}

}  // namespace platform::headless::ui
