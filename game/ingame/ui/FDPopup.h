#pragma once
// What the free design's three picker popups share. Each is a grid: a recycling list
// whose cells are rows of `slotsPerRow` item slots, ⌈records ÷ slots per row⌉ rows of
// kCellSize canvas units. When the popup starts it becomes its list's data source, builds
// its list from the driver's offer, and adds its tutorial starter to its show
// notification. A pick closes the popup at once.
#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollRect.h"
#include "framework/events/Messenger.h"
#include "game/data/DataMain.h"
#include "game/data/ETutotialPosition.h"
#include "game/ingame/DataIntent.h"
#include "game/ingame/EnumText.h"
#include "game/ingame/IngameManager.h"
#include "game/popups/BasePopup.h"
#include "game/services/AnalyticsEvents.h"

namespace Game {

template <class Derived, class TEntry, class TCell>
class FDPopup : public BasePopup, public Engine::IListViewDataSource {
public:
    static constexpr float kCellSize = 220;
    // The analytics level of every free-design pick.
    static constexpr int kFreeLevel = -1;

    // Set on the template.
    Engine::Ref<Engine::ListView> scroller;
    Engine::Template cellTemplate;
    int slotsPerRow = 4;
    Engine::Ref<Engine::ScrollRect> scrollRect;

    const std::vector<TEntry>& Data() const { return _data; }

    int GetNumberOfCells(Engine::ListView&) override {
        if (slotsPerRow <= 0) return 0;
        return (static_cast<int>(_data.size()) + slotsPerRow - 1) / slotsPerRow;
    }
    float GetCellViewSize(Engine::ListView&, int) override { return kCellSize; }
    Engine::ListCellView* GetCellView(Engine::ListView& list, int dataIndex, int) override {
        auto* cell = dynamic_cast<TCell*>(list.GetCellView(cellTemplate));
        if (!cell) {
            Engine::Log::Error("{}: row template '{}' makes no row of this grid",
                               gameObject().Name(), cellTemplate.name);
            return nullptr;
        }
        Engine::Ref<Derived> self(static_cast<Derived*>(this));
        cell->Bind(_data, dataIndex * slotsPerRow, *this, [self](auto... arguments) {
            if (self) self->OnItemClick(arguments...);
        });
        cell->RefreshCellView();
        return cell;
    }

    // Where the second slot of the first row is: the guided design points there.
    Engine::Vector3 SecondSlotPosition() const {
        const auto* row =
            scroller ? dynamic_cast<const TCell*>(scroller->GetCellViewAtDataIndex(0)) : nullptr;
        if (!row || row->rows.size() < 2 || !row->rows[1]) return Engine::Vector3(0);
        return row->rows[1]->transform().Position();
    }

protected:
    void Start() override {
        BasePopup::Start();
        if (scroller) scroller->SetDataSource(static_cast<Derived*>(this));
        Construct();
        if (popupBehaviour) popupBehaviour->OnShow.Add({this, &FDPopup::ShowTutorialClick});
    }

    // The grid's tutorial position.
    virtual ETutotialPosition TutorialPosition() const = 0;
    // Builds _data from the offer and reloads the list.
    virtual void Load() = 0;

    // Once the popup has finished showing: the first-time hint at the second slot.
    void ShowTutorialClick() {
        const ETutotialPosition position = TutorialPosition();
        if (DataMain::IsDoneTutorial(position)) return;
        AnalyticsEvents::StartTutorial(position);
        LFramework::Messenger::Broadcast(GameEvent::Tutorial, position, SecondSlotPosition(), true);
    }

    // Unless the grid's position is done: its hint hidden, done, "complete_tutorial".
    void CompleteTutorial() {
        const ETutotialPosition position = TutorialPosition();
        if (DataMain::IsDoneTutorial(position)) return;
        LFramework::Messenger::Broadcast(GameEvent::Tutorial, position, transform().Position(),
                                         false);
        DataMain::SetDoneTutorial(position);
        AnalyticsEvents::CompleteTutorial(position);
    }

    void SetPlayerScrolling(bool on) {
        if (scrollRect) scrollRect->SetVertical(on);
    }
    void Reload() {
        if (scroller) scroller->ReloadData(0);
    }
    void RefreshCells() {
        if (scroller) scroller->RefreshActiveCellViews();
    }
    // The driver's step becomes `state` unless it already is.
    static void EnterStep(EIngameState state) {
        if (IngameManager* driver = IngameManager::Instance()) driver->ChangeStateByButton(state);
    }
    void CloseAtOnce() {
        if (popupBehaviour) popupBehaviour->ForceClose();
    }

    std::vector<TEntry> _data;
    Engine::Ref<DataIntent> _dataIntent;

private:
    void Construct() {
        const IngameManager* driver = IngameManager::Instance();
        _dataIntent = driver ? driver->DataIntent() : nullptr;
        Load();
    }
};

}  // namespace Game
