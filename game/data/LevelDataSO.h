#pragma once
// The level list: every level in play order, each an asset of its own that the list
// refers to by resource path. Level n (from 0) is entry n; the player's level counter
// indexes the list directly, and a counter equal to the count means all levels are done.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ContentReader.h"
#include "game/data/ContentProblems.h"
#include "game/data/ContentWrites.h"
#include "game/data/LevelInforDataSO.h"

namespace Game {

class LevelDataSO {
public:
    // Where the game's level list lives.
    static constexpr std::string_view kResourcePath = "Levels/LevelDataSO";

    explicit LevelDataSO(std::string resourcePath = {}) : resourcePath_(std::move(resourcePath)) {}

    // The game's level list, loaded once; none (logged) while it cannot be loaded.
    static std::shared_ptr<const LevelDataSO> Main();

    const std::vector<LevelInforPtr>& LevelList() const { return levelList; }
    void SetLevelList(std::vector<LevelInforPtr> list) { levelList = std::move(list); }
    // The list has a level `index` (0 <= index < count).
    bool HasLevel(int index) const {
        return index >= 0 && index < static_cast<int>(levelList.size());
    }
    // Level `index`; HasLevel(index) is the caller's duty.
    const LevelInforDataSO& GetLevel(int index) const { return *levelList.at(index); }

    // Authoring commands (the content tool runs them; the game never does).
    // Every nail's pattern colour rounded to two decimals (ties to even), stored back
    // and set as "_ColorID" of its pattern material.
    void ForcePattern();
    // Every Glossy nail's polish colour rounded the same way, stored back and set as
    // "_ColorID" of its polish material.
    void ForcePaintable();

    const std::string& ResourcePath() const { return resourcePath_; }

    // Reads the list and every level and material file it names; problems go to
    // `problems`.
    static std::shared_ptr<LevelDataSO> Load(std::string_view resourcePath,
                                             ContentProblems& problems);
    // The list's own file: the resource paths of the levels.
    ContentJson ToJson() const;

private:
    std::string resourcePath_;
    std::vector<LevelInforPtr> levelList;
};

// A colour identifier rounded to two decimals, ties to even (0.125 -> 0.12).
float RoundColorID(float value);

}  // namespace Game
