#pragma once
// The content tool's view of the game's content: the authored JSON of an assets folder
// (edited in place) with the pictures of a bake beside it. Commands change the loaded
// objects; Save writes back every file whose document changed, each atomically, and
// prints per file what changed.
#include <filesystem>
#include <iosfwd>
#include <map>
#include <set>
#include <string>

#include "game/data/AuthoredContent.h"
#include "game/data/ContentProblems.h"
#include "game/data/ContentWrites.h"

namespace Tools::Content {

struct WorkspaceFolders {
    std::filesystem::path assets;  // the authored JSON (the source tree's assets/)
    std::filesystem::path art;     // a bake (the build's content/Art)

    // The source tree's assets and this build's bake.
    static WorkspaceFolders Defaults();
};

class ContentWorkspace {
public:
    // Points the content folder at folders.assets and the sprite library at folders.art,
    // and reads all of the content; what could not be read is in LoadProblems.
    explicit ContentWorkspace(const WorkspaceFolders& folders);

    Game::AuthoredContent& Content() { return content_; }
    const Game::ContentProblems& LoadProblems() const { return loadProblems_; }

    // A file to delete at the next Save (a level the generator no longer makes).
    void Remove(const std::string& resourcePath) { removed_.insert(resourcePath); }

    // Writes every changed or new file and deletes the removed ones, printing each
    // change to `out`; returns the number of files touched. Throws std::runtime_error
    // when a file cannot be written (files written before it stay written).
    int Save(std::ostream& out);

private:
    // Every file the commands can change, by resource path, as it should now read.
    std::map<std::string, Game::ContentJson> Documents() const;

    std::filesystem::path assets_;
    Game::ContentProblems loadProblems_;
    Game::AuthoredContent content_;
    std::set<std::string> removed_;
};

}  // namespace Tools::Content
