#pragma once
// The engine's log: message, warning and error lines behind one on/off switch.
// Lines go to standard error; tests can watch them through a sink.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogKind { Message, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogKind, std::string_view)>;

    static void SetEnabled(bool enabled);
    static bool Enabled();
    // Replaces where lines go (nullptr: standard error). Returns the previous sink.
    static Sink SetSink(Sink sink);

    static void Write(LogKind kind, std::string_view line);

    template <class... A>
    static void Message(fmt::format_string<A...> f, A&&... args) {
        if (Enabled()) Write(LogKind::Message, fmt::format(f, std::forward<A>(args)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... args) {
        if (Enabled()) Write(LogKind::Warning, fmt::format(f, std::forward<A>(args)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... args) {
        if (Enabled()) Write(LogKind::Error, fmt::format(f, std::forward<A>(args)...));
    }

    static void Reset();
};

}  // namespace Engine
