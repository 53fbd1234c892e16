#include "platform/host/ScriptedHost.h"

namespace platform::host {

void ScriptedHost::Call(const std::string& method) { calls_.push_back({method, std::monostate{}}); }
void ScriptedHost::Call(const std::string& method, int arg) { calls_.push_back({method, arg}); }
void ScriptedHost::Call(const std::string& method, const std::string& arg) { calls_.push_back({method, arg}); }

bool ScriptedHost::HasCall(const std::string& method) const { return CountCalls(method) > 0; }

bool ScriptedHost::HasCall(const std::string& method, const std::string& argText) const {
    for (auto& c : calls_)
        if (c.method == method && c.ArgText() == argText) return true;
    return false;
}

int ScriptedHost::CountCalls(const std::string& method) const {
    int n = 0;
    for (auto& c : calls_)
        if (c.method == method) ++n;
    return n;
}

}  // namespace platform::host
