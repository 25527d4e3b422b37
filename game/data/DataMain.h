#pragma once
// The player's progress, kept in the save file Game.DataMain: the level counter, the
// items owned, the guided design's progress, the pictures taken, the chosen mascot and
// a few one-time flags. Read on first use and written at every save point (pause, quit,
// scene change). A file written before a field existed loads with that field's default,
// an empty list for the lists. A loaded value the game's content cannot use is brought
// back within it, with a warning line: a level counter to the nearest level there is
// (the count of levels meaning all are done), a mascot to the nearest mascot, and an
// owned item, nail, selected nail or tutorial step that names nothing is left out.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/DataFields.h"
#include "framework/data/LDataBlock.h"
#include "game/data/DateTime.h"
#include "game/data/ETutotialPosition.h"
#include "game/data/HomeItemDataSaver.h"

namespace Game {

class DataMain : public LFramework::LDataBlock<DataMain> {
public:
    static constexpr std::string_view kFullTypeName = "Game.DataMain";

    static int CurrentLevel() { return Instance().currentLevel; }
    static void SetCurrentLevel(int level) { Instance().currentLevel = level; }
    static DateTime LastFinishLevelTime() { return Instance().lastFinishLevelTime; }
    static void SetLastFinishLevelTime(DateTime time) { Instance().lastFinishLevelTime = time; }
    // Index into the mascot list of the game configuration.
    static int MascotID() { return Instance().mascotID; }
    static void SetMascotID(int id) { Instance().mascotID = id; }
    static bool ShowRate() { return Instance().showRate; }
    static void SetshowRate(bool value) { Instance().showRate = value; }

    // Nails (0 to 4) whose guided design is finished; five of them end the tutorial.
    static const std::vector<int>& FinishTotalNail() { return Instance().finishTotalNail; }
    static void FinishNail(int id);
    // Nails the player has selected at least once.
    static const std::vector<int>& SelectNail() { return Instance().selectNail; }
    static void SetSelectNail(int id);

    static void SetDoneTutorial(ETutotialPosition position);
    static bool IsDoneTutorial(ETutotialPosition position);

    // The pictures taken, oldest first, as stored: paths relative to the pictures folder,
    // so that they move with the data folder. Older saves hold absolute paths.
    static const std::vector<std::string>& ScreenshotList() { return Instance().screenshotList; }
    // A picture written into the pictures folder (a path there, or relative to it).
    static void AddToScreenshotList(const std::string& picture);
    // Where the pictures are now: each stored path inside the current pictures folder;
    // an old absolute path (or one that would leave the folder) by its file name there.
    static std::vector<std::filesystem::path> ScreenshotFiles();

    // Owning an item: its key is listed once.
    static void AddCollectionItemData(const HomeItemDataSaver& key);
    static bool GetCollectionItemData(const HomeItemDataSaver& key);
    static const std::vector<HomeItemDataSaver>& CollectionItemData() {
        return Instance().collectionItemData;
    }

    void PersistentFields(LFramework::DataFields& field) {
        // The names are those of the save files players have: never rename one.
        field("collectionItemData", collectionItemData);
        field("screenshotList", screenshotList);
        field("finishTotalNail", finishTotalNail);
        field("selectNail", selectNail);
        field("tutorialInfors", tutorialInfors);
        field("lastFinishLevelTime", lastFinishLevelTime);
        field("currentLevel", currentLevel);
        field("mascotID", mascotID);
        field("showRate", showRate);
    }

protected:
    void Init() override;

private:
    // Brings loaded values the content cannot use back within it.
    void KeepWithinContent();

    std::vector<HomeItemDataSaver> collectionItemData;
    std::vector<std::string> screenshotList;
    std::vector<int> finishTotalNail;
    std::vector<int> selectNail;
    // A step is done when its key is present; the value is always true.
    std::map<ETutotialPosition, bool> tutorialInfors;
    DateTime lastFinishLevelTime = kEarliestDate;
    int currentLevel = 0;
    int mascotID = 1;
    bool showRate = false;
};

}  // namespace Game
