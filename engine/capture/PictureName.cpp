/*
 * Fills in a name pattern and tries numbered candidates against a folder until one is not taken.
 * The time is filled in once, so all candidates of a call share it, and failures come back as text
 * in the result.
 */
#include "engine/capture/PictureName.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <string_view>

namespace Engine {

namespace {

constexpr int kMostTries = 100000;

// The search resumes after the inserted value, so a value containing the token cannot cause an
// endless loop.
std::string Replace(std::string text, std::string_view token, std::string_view value) {
    for (size_t at = text.find(token); at != std::string::npos;
         at = text.find(token, at + value.size())) {
        text.replace(at, token.size(), value);
    }
    return text;
}

bool IsPlainFileName(const std::string& name) {
    // The explicit length 2 keeps the NUL in the set; a plain literal would end before it.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string::npos;
}

// The n-th candidate: "{n}" replaced, or a "_n" suffix from the second one on.
std::string Candidate(const std::string& name, int n) {
    // Without "{n}", "cat.png" is tried first, then "cat_2.png".
    if (name.find("{n}") != std::string::npos) return Replace(name, "{n}", std::to_string(n));
    if (n == 1) return name;
    const std::filesystem::path path(name);
    return fmt::format("{}_{}{}", path.stem().string(), n, path.extension().string());
}

}  // namespace

PictureNameResult FreePictureName(const std::string& pattern, const std::filesystem::path& folder,
                                  const std::tm& localTime) {
    const std::string name = Replace(pattern, "{time}", fmt::format("{:%Y%m%d-%H%M%S}", localTime));
    if (!IsPlainFileName(Candidate(name, 1))) {
        return {{},
                fmt::format("the picture name pattern {:?} does not make a file name", pattern)};
    }
    for (int n = 1; n <= kMostTries; ++n) {
        std::string candidate = Candidate(name, n);
        std::error_code error;
        if (!std::filesystem::exists(folder / candidate, error) && !error)
            return {std::move(candidate), {}};
        // A name that is merely absent sets no error, so an error here means the folder could not
        // be examined.
        if (error)
            return {{}, fmt::format("cannot look into {}: {}", folder.string(), error.message())};
    }
    return {{}, fmt::format("no free picture name for {:?} in {}", pattern, folder.string())};
}

}  // namespace Engine
