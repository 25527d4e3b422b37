/*
 * Decides which paintable textures take strokes and when the nail can be painted at all. The work
 * state drives the collider, while new polishes and SelectBrush messages switch textures by index.
 * Texture 0 is never switched here, as each range starts at 1.
 */
#include "game/ingame/PaintableUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/paint/PaintableTexture.h"
#include "framework/events/Messenger.h"

namespace Game {

using LFramework::Messenger;

void PaintableUI::Start() {
    mainMesh = GetComponent<NailLayer>();
    if (meshCollider) meshCollider->SetEnabled(workState.Get() == EWorkState::Working);
    MessengerBehaviour::Start();
}

void PaintableUI::AddListener() {
    Messenger::AddListener<EBrushType>(GameEvent::SelectBrush, {this, &PaintableUI::OnSelectBrush});
}

void PaintableUI::RemoveListener() {
    Messenger::RemoveListener<EBrushType>(GameEvent::SelectBrush,
                                          {this, &PaintableUI::OnSelectBrush});
}

void PaintableUI::SetWorkState(EWorkState value) {
    // A value the guard doesn't accept leaves the collider as it was.
    if (!workState.Set(value)) return;
    if (meshCollider) meshCollider->SetEnabled(value == EWorkState::Working);
}

void PaintableUI::SetMask(const Engine::TexturePtr& mask) {
    if (!colorCounter) return;
    colorCounter->SetMask(mask);
    colorCounter->SetEnabled(true);
}

bool PaintableUI::AddMaterials(const Engine::MaterialPtr& newMaterial) {
    // The layer is looked up here as well, in case a polish is added before Start has run.
    if (!mainMesh) mainMesh = GetComponent<NailLayer>();
    if (mainMesh) mainMesh->AddMaterials(newMaterial);
    // The nail adds the new polish's texture next, switched on: strokes then go into
    // texture 0 and the newest polish only.
    SwitchTextures(1, TextureCount() - 1, false);
    return true;
}

// With four textures, the eraser switches 1 to 3 on, while a painting brush switches 1 and 2 off
// and leaves 0 and 3 as they are. With two textures the painting range is 1 to 0, which is empty.
void PaintableUI::OnSelectBrush(EBrushType value) {
    brushType = value;
    const int k = TextureCount();
    if (value == EBrushType::Eraser)
        SwitchTextures(1, k - 1, true);
    else
        SwitchTextures(1, k - 2, false);
}

int PaintableUI::TextureCount() const {
    return paintable ? static_cast<int>(paintable->Textures().size()) : 0;
}

void PaintableUI::SwitchTextures(int first, int last, bool on) {
    if (!paintable) return;
    const auto& textures = paintable->Textures();
    // Clamping both ends lets callers pass ranges such as 1 to -1 when there are no textures.
    last = std::min(last, static_cast<int>(textures.size()) - 1);
    for (int i = std::max(first, 0); i <= last; ++i) {
        if (Engine::PaintableTexture* texture = textures[static_cast<std::size_t>(i)].Get())
            texture->SetEnabled(on);
    }
}

}  // namespace Game
