#pragma once
// Bad authored content, thrown by a loader once it has read everything it could: every
// line already reads `file: field: what is wrong`, so whoever catches it shows the
// lines as they are.
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

class ContentError : public std::runtime_error {
public:
    explicit ContentError(std::vector<std::string> lines);

    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

}  // namespace Engine
