#pragma once
// What a nail asks of its polish-painting component (PaintableUI, on the nail's polish
// layer): the polish step's work state, the nail shape for its colour counter, and one
// more polish material on top of the stack. PaintableUI derives from this.
#include "engine/paint/ColorCounter.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "framework/events/MessengerBehaviour.h"
#include "game/ingame/EWorkState.h"

namespace Game {

class PaintableUISeam : public MessengerBehaviour {
public:
    virtual EWorkState WorkState() const = 0;
    // The guarded set (GuardedWorkState); strokes reach the nail only while Working.
    virtual void SetWorkState(EWorkState value) = 0;
    // The nail-shape texture becomes the colour counter's mask; the counter is switched on.
    virtual void SetMask(const Engine::TexturePtr& mask) = 0;
    // Appends the material on top of the polish stack and chooses the textures that
    // receive strokes; returns true.
    virtual bool AddMaterials(const Engine::MaterialPtr& newMaterial) = 0;
    // The colour counter over the polish texture, which the fill check reads.
    virtual Engine::ColorCounter* ColorCounter() const = 0;
};

}  // namespace Game
