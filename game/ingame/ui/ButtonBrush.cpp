/*
 * A click only broadcasts the brush and reports it. The looks change in OnSelectBrush, which
 * answers the same message whoever sent it, so buttons with different brushes stay in step without
 * knowing each other.
 */
#include "game/ingame/ui/ButtonBrush.h"

#include "framework/events/Messenger.h"
#include "game/ingame/EnumText.h"
#include "game/services/AnalyticsEvents.h"

namespace Game {

using LFramework::Messenger;

void ButtonBrush::AddListener() {
    Messenger::AddListener<EBrushType>(GameEvent::SelectBrush, {this, &ButtonBrush::OnSelectBrush});
}

void ButtonBrush::RemoveListener() {
    Messenger::RemoveListener<EBrushType>(GameEvent::SelectBrush,
                                          {this, &ButtonBrush::OnSelectBrush});
}

void ButtonBrush::OnClick() {
    Messenger::Broadcast(GameEvent::SelectBrush, brushType);
    AnalyticsEvents::SelectBrush(brushType);
}

void ButtonBrush::OnSelectBrush(EBrushType type) {
    if (red) red->SetActive(type != brushType);
    if (green) green->SetActive(type == brushType);
}

}  // namespace Game
