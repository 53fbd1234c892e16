#pragma once
#include <string>
#include <vector>

#include "platform/host/Bridge.h"

namespace platform::host {

// The host used by tests and scripts: records every call in order and answers nothing by itself;
// the test answers through Bridge::Answer when and how it likes.
class ScriptedHost : public Bridge {
public:
    void Call(const std::string& method) override;
    void Call(const std::string& method, int arg) override;
    void Call(const std::string& method, const std::string& arg) override;

    const std::vector<HostCall>& calls() const { return calls_; }
    void Clear() { calls_.clear(); }
    bool HasCall(const std::string& method) const;
    bool HasCall(const std::string& method, const std::string& argText) const;
    int CountCalls(const std::string& method) const;

private:
    std::vector<HostCall> calls_;
};

}  // namespace platform::host
