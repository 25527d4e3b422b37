#pragma once
// The problems found while reading authored content, one `file: field: what is wrong`
// line each, gathered over as many files as a load touches so that all of them are
// reported at once.
#include <string>
#include <vector>

#include "engine/core/ContentReader.h"

namespace Game {

class ContentProblems {
public:
    void Add(std::string line);
    void Add(const Engine::ContentReader& reader);
    void Add(const ContentProblems& other);

    bool Empty() const { return lines_.empty(); }
    const std::vector<std::string>& Lines() const { return lines_; }

    // Throws Engine::ContentError with every line, if there are any.
    void ThrowIfAny() const;

private:
    std::vector<std::string> lines_;
};

}  // namespace Game
