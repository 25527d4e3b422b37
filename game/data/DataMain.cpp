/*
 * Changes and queries the one shared progress object behind Instance(). Nails and owned items sit
 * in vectors used as sets, while screenshots are appended as they come, repeats included.
 */
#include "game/data/DataMain.h"

#include <algorithm>

namespace Game {

namespace {

// A repeated value leaves the list untouched, so entries keep the order in which they were first
// added.
template <class T>
void AppendUnlessPresent(std::vector<T>& list, const T& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

}  // namespace

void DataMain::FinishNail(int id) {
    AppendUnlessPresent(Instance().finishTotalNail, id);
}

void DataMain::SetSelectNail(int id) {
    AppendUnlessPresent(Instance().selectNail, id);
}

void DataMain::SetDoneTutorial(ETutotialPosition position) {
    // try_emplace leaves an existing entry alone, so finishing a step twice is harmless.
    Instance().tutorialInfors.try_emplace(position, true);
}

bool DataMain::IsDoneTutorial(ETutotialPosition position) {
    return Instance().tutorialInfors.contains(position);
}

void DataMain::AddToScreenshotList(std::string fileName) {
    Instance().screenshotList.push_back(std::move(fileName));
}

void DataMain::AddCollectionItemData(const HomeItemDataSaver& key) {
    AppendUnlessPresent(Instance().collectionItemData, key);
}

bool DataMain::GetCollectionItemData(const HomeItemDataSaver& key) {
    const std::vector<HomeItemDataSaver>& owned = Instance().collectionItemData;
    return std::find(owned.begin(), owned.end(), key) != owned.end();
}

}  // namespace Game
