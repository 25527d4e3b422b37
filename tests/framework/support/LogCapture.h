/*
 * Swaps the log's sink for one that appends each line, with its kind, to a list, and hands the
 * former sink back on destruction. Because each capture restores what it found, nested captures
 * have to end in the reverse order of their start. The readers filter that one list by kind and
 * return copies in logging order.
 */
#pragma once
// Collects the engine's log lines for the lifetime of the capture.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace Testing {

class LogCapture {
public:
    LogCapture()
        : previous_(Engine::Log::SetSink([this](Engine::LogKind kind, std::string_view text) {
              lines_.push_back({kind, std::string(text)});
          })) {}
    ~LogCapture() { Engine::Log::SetSink(std::move(previous_)); }
    // The installed sink holds this object's address, and a copy would restore the former sink a
    // second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Warnings() const { return TextsOf(Engine::LogKind::Warning); }
    std::vector<std::string> Errors() const { return TextsOf(Engine::LogKind::Error); }
    std::vector<std::string> Messages() const { return TextsOf(Engine::LogKind::Message); }

private:
    struct Line {
        Engine::LogKind kind;
        std::string text;
    };

    std::vector<std::string> TextsOf(Engine::LogKind kind) const {
        std::vector<std::string> texts;
        for (const Line& line : lines_) {
            if (line.kind == kind) texts.push_back(line.text);
        }
        return texts;
    }

    Engine::Log::Sink previous_;
    std::vector<Line> lines_;
};

}  // namespace Testing
