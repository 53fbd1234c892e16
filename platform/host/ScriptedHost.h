#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/host/Bridge.h"

namespace platform::host {

// The host used by tests and scripts: answers nothing by itself (the test answers through
// Bridge::Answer when and how it likes) and remembers what expectations can ask about the calls since
// the start or the last Clear: each method's count and the argument texts it was called with, and the
// most recent calls in order. Long runs stay bounded: a method keeps its latest kArgsPerMethod
// distinct arguments.
class ScriptedHost : public Bridge {
public:
    static constexpr size_t kRecent = 32;
    static constexpr size_t kArgsPerMethod = 256;

    void Call(const std::string& method) override;
    void Call(const std::string& method, int arg) override;
    void Call(const std::string& method, const std::string& arg) override;

    // The latest calls (at most kRecent), oldest first.
    const std::vector<HostCall>& calls() const { return recent_; }
    // Every call since the start or the last Clear.
    size_t total() const { return total_; }
    void Clear();
    bool HasCall(const std::string& method) const;
    bool HasCall(const std::string& method, const std::string& argText) const;
    int CountCalls(const std::string& method) const;

private:
    void Record(HostCall call);

    struct Method {
        int count = 0;
        std::vector<std::string> args;  // distinct argument texts, oldest first
    };
    std::unordered_map<std::string, Method> methods_;
    std::vector<HostCall> recent_;
    size_t total_ = 0;
};

}  // namespace platform::host
