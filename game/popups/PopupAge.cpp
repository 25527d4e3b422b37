/*
 * Turns the list's scroll position into a chosen entry. Start hands the dialog to the list as its
 * data source and fills the entries; Update then waits until the list is slow, moves the selected
 * flag and refreshes the visible cells, which read the same entries. oldIDX holds the chosen index
 * throughout, and LogAge reports that entry and closes the dialog.
 */
#include "game/popups/PopupAge.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/ui/RectTransform.h"
#include "framework/audio/LAudioManager.h"
#include "game/services/AnalyticsEvents.h"

namespace Game {

namespace {

constexpr int kLastAge = 99;
// Ten ages come first, so index 9 is "10", index 10 is "-" and index 11 is "11".
constexpr size_t kNoAnswerIndex = 10;
constexpr const char* kNoAnswer = "-";

// The whole text as a decimal integer, else -1.
int AgeValue(const std::string& text) {
    int value = 0;
    // A lone "-" has no digits, so parsing fails and it becomes -1.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : -1;
}

}  // namespace

void PopupAge::Start() {
    BasePopup::Start();
    if (popupBehaviour) popupBehaviour->OnClose.Add({this, &PopupAge::OnPopupClose});
    if (!scroller) return;
    // Set before LoadData, whose ReloadData needs a source to ask for cells.
    scroller->SetDataSource(this);
    scrollConnection = scroller->scrollerScrolled.Subscribe(
        [this](Engine::ListView&, Engine::Vector2, float) { OnScrolled(); });
    LoadData();
}

void PopupAge::OnDestroy() {
    if (scroller) scroller->scrollerScrolled.Unsubscribe(scrollConnection);
}

void PopupAge::LoadData() {
    _data.clear();
    for (int age = 1; age <= kLastAge; ++age) _data.push_back({std::to_string(age), false});
    _data.insert(_data.begin() + kNoAnswerIndex, AgeData{kNoAnswer, true});
    scroller->ReloadData();
    scroller->JumpToDataIndex(kFirstIndex);
    oldIDX = kFirstIndex;
}

void PopupAge::Update() {
    if (!scroller || _data.empty() || scroller->ScrollSize() <= 0) return;
    if (std::abs(scroller->LinearVelocity()) >= kSettledSpeed) return;
    // The 100 entries have indices 0 to 99, so kLastAge doubles as the last index: a fraction of
    // 0.5 gives 49.5, which rounds to 50. The clamp covers a list pulled past either end.
    const float fraction = scroller->ScrollPosition() / scroller->ScrollSize();
    // Halves go to the even neighbour, as the list's snapping does.
    const int index = std::clamp(static_cast<int>(std::nearbyint(fraction * kLastAge)), 0,
                                 static_cast<int>(_data.size()) - 1);
    if (index == oldIDX) return;
    _data[static_cast<size_t>(oldIDX)].selected = false;
    _data[static_cast<size_t>(index)].selected = true;
    oldIDX = index;
    scroller->RefreshActiveCellViews();
}

void PopupAge::OnScrolled() {
    LFramework::LAudioManager::playSound(LFramework::LAudioManager::slider);
}

void PopupAge::OnPopupClose() {
    if (closeCallback) closeCallback();
}

void PopupAge::LogAge() {
    // Without a scroller the entries were not loaded, so the dialog closes without a report.
    if (oldIDX >= 0 && oldIDX < static_cast<int>(_data.size())) {
        AnalyticsEvents::UserAge(AgeValue(_data[static_cast<size_t>(oldIDX)].value));
    }
    if (popupBehaviour) popupBehaviour->ForceClose();
}

int PopupAge::GetNumberOfCells(Engine::ListView& /*list*/) {
    return static_cast<int>(_data.size());
}

float PopupAge::GetCellViewSize(Engine::ListView& /*list*/, int /*dataIndex*/) {
    return kCellSize;
}

Engine::ListCellView* PopupAge::GetCellView(Engine::ListView& list, int /*dataIndex*/,
                                            int /*cellIndex*/) {
    auto* cell = dynamic_cast<AgeCellView*>(list.GetCellView(cellTemplate));
    if (!cell) throw std::logic_error("the age list's cell template has no AgeCellView");
    // The cell keeps a pointer to the entries, so flag changes made in Update reach it on its next
    // refresh.
    cell->SetSource(_data);
    cell->RefreshCellView();
    return cell;
}

}  // namespace Game
