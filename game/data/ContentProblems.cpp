/*
 * Gathers problem lines in order of first arrival and drops exact repeats, so overlapping checks
 * can report freely. The whole list can then be thrown as one exception.
 */
#include "game/data/ContentProblems.h"

#include <algorithm>

#include "engine/core/ContentError.h"

namespace Game {

void ContentProblems::Add(std::string line) {
    if (std::find(lines_.begin(), lines_.end(), line) == lines_.end()) {
        lines_.push_back(std::move(line));
    }
}

void ContentProblems::Add(const Engine::ContentReader& reader) {
    // Goes through the line version, so repeats are dropped here too.
    for (const std::string& line : reader.Errors()) Add(line);
}

void ContentProblems::Add(const ContentProblems& other) {
    for (const std::string& line : other.Lines()) Add(line);
}

void ContentProblems::ThrowIfAny() const {
    if (!lines_.empty()) throw Engine::ContentError(lines_);
}

}  // namespace Game
