/*
 * Reacts to brush and polish choices by finding the list entry that matches both size and kind,
 * making it current and recolouring the painters. Both handlers look up first and change state
 * only on a match, then call RefreshBrush, which resets every painter, before they apply the
 * marker to the chosen one. The marker outlives a size change, which is how the last polish choice
 * reaches the next brush.
 */
#include "game/ingame/BrushManager.h"

#include "framework/events/Messenger.h"
#include "game/ingame/MarkerColors.h"
#include "game/ingame/ui/PaintCapUI.h"

namespace Game {

using LFramework::Messenger;

const BrushInfor* BrushManager::CurrentBrush() const {
    // The upper bound also covers an empty list, where even the default index 0 gives null.
    if (currentBrush < 0 || currentBrush >= static_cast<int>(listBrush.size())) return nullptr;
    return &listBrush[static_cast<std::size_t>(currentBrush)];
}

EPaintType BrushManager::CurrentBrushPaintType() const {
    const BrushInfor* brush = CurrentBrush();
    return brush ? brush->paintType : EPaintType::Glossy;
}

bool BrushManager::CurrentIsEraser() const {
    const BrushInfor* brush = CurrentBrush();
    return brush && brush->brushType == EBrushType::Eraser;
}

void BrushManager::AddListener() {
    Messenger::AddListener<EBrushType>(GameEvent::SelectBrush,
                                       {this, &BrushManager::OnSelectBrush});
    Messenger::AddListener<EPaintType, float, bool>(GameEvent::SelectPaint,
                                                    {this, &BrushManager::OnSelectPaint});
}

// Names the same events, argument types and handlers as AddListener; keep the two in step when a
// signature changes.
void BrushManager::RemoveListener() {
    Messenger::RemoveListener<EBrushType>(GameEvent::SelectBrush,
                                          {this, &BrushManager::OnSelectBrush});
    Messenger::RemoveListener<EPaintType, float, bool>(GameEvent::SelectPaint,
                                                       {this, &BrushManager::OnSelectPaint});
}

int BrushManager::FindBrush(EBrushType brushType, EPaintType paintType) const {
    for (std::size_t i = 0; i < listBrush.size(); ++i) {
        if (listBrush[i].brushType == brushType && listBrush[i].paintType == paintType)
            return static_cast<int>(i);
    }
    return -1;
}

void BrushManager::OnSelectBrush(EBrushType brushType) {
    // The eraser entry is itself found as Glossy, so a size picked straight after erasing looks up
    // a Glossy brush, whatever polish was in use before.
    const EPaintType kind =
        brushType == EBrushType::Eraser ? EPaintType::Glossy : CurrentBrushPaintType();
    const int found = FindBrush(brushType, kind);
    if (found < 0) return;
    currentBrush = found;
    RefreshBrush();
    // The new size keeps marking the chosen polish: its paint colour is yellow now, and
    // a stamp lays paint x blend colour, so its blend colour carries the marker.
    BrushInfor& brush = listBrush[static_cast<std::size_t>(found)];
    if (brush.paintDecal) ChangeBlendColor(*brush.paintDecal, marker);
    if (PaintCapUI* cap = PaintCapUI::Instance()) cap->SetBrushType(brushType);
}

void BrushManager::OnSelectPaint(EPaintType paintType, float /*colorID*/, bool rightColor) {
    if (CurrentIsEraser()) {
        // Every brush listener follows the switch back to a painting brush.
        Messenger::Broadcast(GameEvent::SelectBrush, EBrushType::Medium);
        // Needed when the broadcast did not reach this object, for instance because its listeners
        // are not added; otherwise Medium is normally current by now and this is skipped.
        if (CurrentIsEraser()) OnSelectBrush(EBrushType::Medium);
    }
    // Fetched only after the eraser switch, which may have moved currentBrush. With Medium Glossy
    // current and Glitter chosen, the lookup below is for Medium Glitter.
    const BrushInfor* current = CurrentBrush();
    if (!current) return;
    const int found = FindBrush(current->brushType, paintType);
    if (found < 0) return;
    currentBrush = found;
    RefreshBrush();
    // Stored for OnSelectBrush, and only once a brush was found, so a failed lookup leaves the
    // earlier marker in force.
    marker = rightColor ? MarkerColors::kRight : MarkerColors::kWrong;
    BrushInfor& brush = listBrush[static_cast<std::size_t>(found)];
    if (!brush.paintDecal) return;
    if (rightColor) {
        brush.paintDecal->SetPaintColor(MarkerColors::kRight);
        ChangeBlendColor(*brush.paintDecal, MarkerColors::kRight);
    } else {
        // The paint colour needs no call here because RefreshBrush has just set it to kWrong.
        ChangeBlendColor(*brush.paintDecal, MarkerColors::kWrong);
    }
}

void BrushManager::RefreshBrush() {
    const BrushInfor* current = CurrentBrush();
    for (BrushInfor& brush : listBrush) {
        if (brush.paintDecal) brush.paintDecal->SetPaintColor(MarkerColors::kWrong);
        if (brush.brushObject) {
            // Compares size and kind rather than the index, so two entries with the same pair
            // would both become active.
            brush.brushObject->SetActive(current && brush.brushType == current->brushType &&
                                         brush.paintType == current->paintType);
        }
    }
}

void BrushManager::SetState(bool show) {
    if (container) container->SetActive(show);
}

void BrushManager::ChangeBlendColor(Engine::DecalPainter& painter, const Engine::Color& color) {
    painter.SetBlendColor(color);
}

}  // namespace Game
