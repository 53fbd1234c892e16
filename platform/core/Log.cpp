/*
 * Sends each log line to the installed sink, or to stderr with a level tag when there is none.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace platform {
namespace {
Log::Sink& sink() {
    static Log::Sink s;
    return s;
}
bool quiet = false;
}  // namespace

void Log::Write(LogLevel level, const std::string& line) {
    if (sink()) {
        sink()(level, line);
        return;
    }
    // Quiet drops only Info lines, and a sink still receives those.
    if (quiet && level == LogLevel::Info) return;
    const char* tag = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
    std::fprintf(stderr, "[%s] %s\n", tag, line.c_str());
}

void Log::SetSink(Sink s) { sink() = std::move(s); }
void Log::SetQuiet(bool q) { quiet = q; }

}  // namespace platform
