/*
 * Keeps the log's switch and optional sink as process-wide state and sends each line to the sink,
 * or to standard error without one.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/StaticState.h"

namespace Engine {

namespace {
bool gEnabled = true;
Log::Sink gSink;

const char* Prefix(LogKind kind) {
    switch (kind) {
        case LogKind::Message:
            return "";
        case LogKind::Warning:
            return "warning: ";
        case LogKind::Error:
            return "error: ";
    }
    return "";
}

const StaticState::Registration kReset{[] { Log::Reset(); }};
}  // namespace

void Log::SetEnabled(bool enabled) {
    gEnabled = enabled;
}
bool Log::Enabled() {
    return gEnabled;
}

Log::Sink Log::SetSink(Sink sink) {
    // The swap leaves the previous sink in the parameter, so callers can restore it.
    std::swap(gSink, sink);
    return sink;
}

void Log::Write(LogKind kind, std::string_view line) {
    if (!gEnabled) return;
    if (gSink) {
        gSink(kind, line);
        return;
    }
    // A string_view need not be null-terminated, so its length goes in as the precision.
    std::fprintf(stderr, "%s%.*s\n", Prefix(kind), static_cast<int>(line.size()), line.data());
}

// Only the switch is restored; a sink stays set.
void Log::Reset() {
    gEnabled = true;
}

}  // namespace Engine
