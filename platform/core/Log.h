#pragma once
#include <functional>
#include <sstream>
#include <string>

namespace platform {

enum class LogLevel { Info, Warning, Error };

// The engine's debug log. Lines go to stderr unless a sink is installed (tests capture them).
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    template <class... A>
    static void Info(const A&... a) {
        Write(LogLevel::Info, Join(a...));
    }
    template <class... A>
    static void Warn(const A&... a) {
        Write(LogLevel::Warning, Join(a...));
    }
    template <class... A>
    static void Error(const A&... a) {
        Write(LogLevel::Error, Join(a...));
    }

    static void Write(LogLevel level, const std::string& line);
    static void SetSink(Sink sink);    // empty sink restores stderr
    static void SetQuiet(bool quiet);  // drop Info lines (headless runs)

    template <class... A>
    static std::string Join(const A&... a) {
        std::ostringstream s;
        (s << ... << a);
        return s.str();
    }
};

}  // namespace platform
