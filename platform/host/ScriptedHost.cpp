/*
 * Records outgoing host calls so they can be asked about later, and sends no answer. The three
 * Call overloads wrap their argument in a HostCall for Record, which updates a total, a per-method
 * tally with argument texts and a short list of the latest calls. HasCall and CountCalls read the
 * tally, so they still know a call that has left the short list.
 */
#include "platform/host/ScriptedHost.h"

#include <algorithm>

namespace platform::host {

void ScriptedHost::Call(const std::string& method) { Record({method, std::monostate{}}); }
void ScriptedHost::Call(const std::string& method, int arg) { Record({method, arg}); }
void ScriptedHost::Call(const std::string& method, const std::string& arg) { Record({method, arg}); }

void ScriptedHost::Record(HostCall call) {
    ++total_;
    Method& m = methods_[call.method];
    ++m.count;
    std::string text = call.ArgText();
    // A text already held moves to the end: with a, b, c stored, another a gives b, c, a.
    if (auto it = std::find(m.args.begin(), m.args.end(), text); it != m.args.end()) {
        std::rotate(it, it + 1, m.args.end());  // latest last, so the oldest goes first
    } else {
        if (m.args.size() >= kArgsPerMethod) m.args.erase(m.args.begin());
        m.args.push_back(std::move(text));
    }
    if (recent_.size() >= kRecent) recent_.erase(recent_.begin());
    // Moved last, because the method name and text are read from it above.
    recent_.push_back(std::move(call));
}

void ScriptedHost::Clear() {
    methods_.clear();
    recent_.clear();
    total_ = 0;
}

bool ScriptedHost::HasCall(const std::string& method) const { return CountCalls(method) > 0; }

bool ScriptedHost::HasCall(const std::string& method, const std::string& argText) const {
    auto it = methods_.find(method);
    return it != methods_.end() &&
           std::find(it->second.args.begin(), it->second.args.end(), argText) != it->second.args.end();
}

int ScriptedHost::CountCalls(const std::string& method) const {
    auto it = methods_.find(method);
    return it == methods_.end() ? 0 : it->second.count;
}

}  // namespace platform::host
