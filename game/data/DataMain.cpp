/*
 * Keeps the player's saved progress usable and gives the rest of the game static access to it.
 * Init runs the base class's step first and then KeepWithinContent, which compares the values with
 * the level list, the configuration and the catalog, and moves or drops those that do not fit,
 * with a warning for each. The static methods all work on the one shared Instance(). Pictures are
 * stored as text relative to the pictures folder and turned back into full paths on request.
 */
#include "game/data/DataMain.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "game/data/DataFactorySO2.h"
#include "game/data/EnumNames.h"
#include "game/data/GameConfigSO.h"
#include "game/data/LevelDataSO.h"

namespace Game {

namespace {

// Adding a value twice changes nothing, and entries stay in the order they were first added. The
// search is linear.
template <class T>
void AppendUnlessPresent(std::vector<T>& list, const T& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

constexpr int kNails = 5;

void Report(std::string_view field, std::string_view what) {
    Engine::Log::Warning("save file {}: {}: {}", DataMain::kFullTypeName, field, what);
}

// Leaves out the entries `unknown` refuses, naming each.
template <class T, class Unknown, class Describe>
void LeaveOut(std::string_view field, std::vector<T>& list, Unknown unknown, Describe describe) {
    // The predicate also reports, which works because erase_if calls it exactly once per entry:
    // one warning for each entry removed.
    std::erase_if(list, [&](const T& entry) {
        if (!unknown(entry)) return false;
        Report(field, describe(entry) + " names nothing; it is left out");
        return true;
    });
}

// `value` within [0, last], reported when it moves.
void Clamp(std::string_view field, int& value, int last, std::string_view past) {
    // std::clamp needs a lower bound no greater than the upper one, so a negative `last` is raised
    // to 0.
    const int within = std::clamp(value, 0, std::max(last, 0));
    if (within == value) return;
    Report(field,
           fmt::format("{} is {}; it is now {}", value, value < 0 ? "negative" : past, within));
    value = within;
}

}  // namespace

void DataMain::Init() {
    LDataBlock::Init();
    KeepWithinContent();
}

void DataMain::KeepWithinContent() {
    // Level 0 is always there; the level list is read only to judge another.
    if (currentLevel != 0) {
        const auto levels = LevelDataSO::Main();
        // Without a level list the counter serves as its own limit, so only a negative one
        // changes.
        const int count =
            levels ? static_cast<int>(levels->LevelList().size()) : std::max(currentLevel, 0);
        // The limit is the count itself, not count - 1, because that value means all levels are
        // done. With 10 levels, 12 becomes 10, 10 stays and -3 becomes 0.
        Clamp("currentLevel", currentLevel, count, "past the last level");
    }
    const std::size_t mascots = GameConfigSO::MascotInfors().size();
    // An empty mascot list gives nothing to judge by, so the stored choice is kept. With 3
    // mascots, 7 becomes 2.
    if (mascots > 0) {
        Clamp("mascotID", mascotID, static_cast<int>(mascots) - 1, "past the last mascot");
    }
    const auto nail = [](int id) { return id < 0 || id >= kNails; };
    const auto number = [](int id) { return "nail " + std::to_string(id); };
    LeaveOut("finishTotalNail", finishTotalNail, nail, number);
    LeaveOut("selectNail", selectNail, nail, number);
    std::erase_if(tutorialInfors, [](const auto& step) {
        // NameOf gives an empty name for a value outside the enumeration; a negative one turns
        // into a huge index and fails the same test.
        if (!NameOf(step.first).empty()) return false;
        Report("tutorialInfors",
               fmt::format("step {} names nothing; it is left out", static_cast<int>(step.first)));
        return true;
    });
    if (!collectionItemData.empty()) {
        // With no catalog at hand the owned items stay as they are, so a failed load costs the
        // player nothing.
        if (const DataFactorySO2* catalog = DataFactorySO2::Instance()) {
            LeaveOut(
                "collectionItemData", collectionItemData,
                [catalog](const HomeItemDataSaver& key) {
                    // The type is tested first, so FindItem is asked only about types that have a
                    // name.
                    return NameOf(key.ItemType()).empty() ||
                           !catalog->FindItem(key.ItemType(), key.ID());
                },
                [](const HomeItemDataSaver& key) {
                    return fmt::format("item {} of type {}", key.ID(),
                                       static_cast<int>(key.ItemType()));
                });
        }
    }
}

void DataMain::FinishNail(int id) {
    AppendUnlessPresent(Instance().finishTotalNail, id);
}

void DataMain::SetSelectNail(int id) {
    AppendUnlessPresent(Instance().selectNail, id);
}

void DataMain::SetDoneTutorial(ETutotialPosition position) {
    // The key alone marks the step done, so repeating the call has no effect.
    Instance().tutorialInfors.try_emplace(position, true);
}

bool DataMain::IsDoneTutorial(ETutotialPosition position) {
    return Instance().tutorialInfors.contains(position);
}

void DataMain::AddToScreenshotList(const std::string& picture) {
    const std::filesystem::path path(picture);
    // With pictures in /data/Pictures, /data/Pictures/a/b.png gives a/b.png, while /old/x.png
    // gives ../../old/x.png and is stored as x.png. The result is empty when no relative path
    // exists, as between two drives.
    const std::filesystem::path relative =
        path.is_absolute() ? path.lexically_relative(Engine::DataFolder::PicturesPath()) : path;
    // A picture outside the pictures folder is found by its name there, as old saves are.
    const bool inside = !relative.empty() && *relative.begin() != "..";
    Instance().screenshotList.push_back(inside ? relative.generic_string()
                                               : path.filename().generic_string());
}

std::vector<std::filesystem::path> DataMain::ScreenshotFiles() {
    const std::filesystem::path pictures = Engine::DataFolder::PicturesPath();
    std::vector<std::filesystem::path> files;
    for (const std::string& stored : Instance().screenshotList) {
        const std::filesystem::path path(stored);
        // Whatever a save holds, a picture is looked for inside the pictures folder.
        const bool within =
            path.is_relative() &&
            std::none_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; });
        // Joining an absolute path with / would discard `pictures`, so such a path is cut to its
        // file name first. The result has one path per stored entry, in the same order, without
        // checking that the file exists.
        files.push_back(pictures / (within ? path : path.filename()));
    }
    return files;
}

void DataMain::AddCollectionItemData(const HomeItemDataSaver& key) {
    AppendUnlessPresent(Instance().collectionItemData, key);
}

bool DataMain::GetCollectionItemData(const HomeItemDataSaver& key) {
    const std::vector<HomeItemDataSaver>& owned = Instance().collectionItemData;
    return std::find(owned.begin(), owned.end(), key) != owned.end();
}

}  // namespace Game
