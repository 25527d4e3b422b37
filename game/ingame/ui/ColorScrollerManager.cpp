/*
 * Builds the colour offer for a selected nail and announces the player's pick. BuildOffer gathers
 * the target and the level's colours, shuffles them and numbers them in their final order.
 * OnItemClick keeps the picked colour, broadcasts it and completes the Color tutorial at the same
 * cell that ShowClickTutorial points to.
 */
#include "game/ingame/ui/ColorScrollerManager.h"

#include "framework/events/Messenger.h"
#include "game/data/DataFactorySO2.h"
#include "game/data/DataMain.h"
#include "game/data/TutorialInforSO.h"
#include "game/ingame/DataIntent.h"
#include "game/ingame/EnumText.h"
#include "game/services/AnalyticsEvents.h"

namespace Game {

using LFramework::Messenger;

void ColorScrollerManager::BuildOffer(const NailLevelInfor& levelInfor) {
    // Stays empty when no glossy paint has the nail's pattern colour. This is the one record made
    // with rightItem set.
    std::optional<ColorData> target;
    if (const PaintHomeItemSO* paint =
            DataFactorySO2::GetPaintByID(EPaintType::Glossy, levelInfor.PatternColor()))
        target = ColorData{paint->ID(), paint->ColorID(), false, true, 0};
    std::vector<ColorData> offered;
    if (dataIntent) {
        for (const PaintHomeItemSO* paint : dataIntent->PatternColorList())
            offered.push_back({paint->ID(), paint->ColorID(), false, false, 0});
    }
    // Colours are matched by colorID, so two paints with different ids but the same colour count
    // as equal.
    BuildTargetFirst(target, offered,
                     [](const ColorData& a, const ColorData& b) { return a.colorID == b.colorID; });
    Shuffle();
    // Has to follow the shuffle, which would otherwise move the tutorial colour out of its cell
    // again.
    if (!NailFinished(1)) {
        if (const TutorialInforSO* tutorial = TutorialInforSO::Instance()) {
            if (const TutorialInfor* record = tutorial->GetTutorialInfor(1)) {
                MoveToTutorialCell(
                    [&](const ColorData& color) { return color.colorID == record->PatternColor(); },
                    false);
            }
        }
    }
    // Comes last because the shuffle and the tutorial move both change positions.
    NumberByPosition();
}

// The colours stay still until the guided design has had the player pick a pattern; they
// coast the other way from the pattern strip beside them.
void ColorScrollerManager::OnShown() {
    if (!DataMain::IsDoneTutorial(ETutotialPosition::Pattern)) {
        SetPlayerScrolling(false);
        return;
    }
    SetPlayerScrolling(true);
    CoastWhenLong(-kCoastVelocity);
}

void ColorScrollerManager::OnItemClick(int dataIndex) {
    // Without a record the click ends here and the last colour is kept.
    const std::optional<ColorData> record = Pick(dataIndex);
    if (!record) return;
    colorID = record->colorID;
    Messenger::Broadcast(GameEvent::SelectColor, colorID);
    Messenger::Broadcast(GameEvent::SelectUIItem, record->rightItem);
    AnalyticsEvents::SelectPatternColor(colorID, record->id, AnalyticsLevel());
    // Releases the strip in case OnShown had locked it.
    SetPlayerScrolling(true);
    CompleteTutorial(ETutotialPosition::Color, CellPosition(kTutorialIndex));
}

void ColorScrollerManager::ShowClickTutorial() {
    if (DataMain::IsDoneTutorial(ETutotialPosition::Color)) return;
    AnalyticsEvents::StartTutorial(ETutotialPosition::Color);
    Messenger::Broadcast(GameEvent::Tutorial, ETutotialPosition::Color,
                         CellPosition(kTutorialIndex), true);
}

}  // namespace Game
