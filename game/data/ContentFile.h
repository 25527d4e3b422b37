#pragma once
// Reading one authored file. Content names its files by resource path, as one asset
// refers to another ("Levels/3/Level" is the file Levels/3/Level.json of the content
// folder, LFramework::AssetSource).
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/ContentReader.h"
#include "engine/core/Resources.h"
#include "framework/lifecycle/AssetSource.h"
#include "game/data/ContentProblems.h"

namespace Game {

// Reads a parsed document of the file `file` with `read(root)`; the reader's problems
// go to `problems`.
template <class Read>
auto ReadContentDocument(const nlohmann::json& document, const std::string& file,
                         ContentProblems& problems, Read&& read)
    -> decltype(read(std::declval<const Engine::ContentNode&>())) {
    Engine::ContentReader reader(document, file);
    auto result = read(reader.Root());
    problems.Add(reader);
    return result;
}

// Reads the file of `resourcePath` with `read(root)`, a function of an
// Engine::ContentNode, and returns what it returns. A missing or malformed file, and
// every problem the reader meets, goes to `problems`; `read` is then not called (for a
// file that cannot be parsed) and the result is value-initialised.
template <class Read>
auto ReadContentFile(std::string_view resourcePath, ContentProblems& problems, Read&& read)
    -> decltype(read(std::declval<const Engine::ContentNode&>())) {
    using Result = decltype(read(std::declval<const Engine::ContentNode&>()));
    const std::string file = LFramework::AssetSource::FileFor(resourcePath);
    const Engine::JsonResult json = Engine::Resources::LoadJson(file);
    if (!json.Ok()) {
        problems.Add(json.error);
        return Result{};
    }
    return ReadContentDocument(json.value, file, problems, read);
}

}  // namespace Game
