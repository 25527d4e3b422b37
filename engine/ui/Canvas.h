#pragma once
// The root of a user-interface tree drawn over the cameras in screen space.
//
// A root canvas (one with no canvas above it) lays its rectangle over the whole screen:
// its world units are screen pixels (origin at the lower-left corner), its scale is the
// CanvasScaler's factor (1 without one), so its children are laid out in canvas units.
// Root canvases draw in ascending sorting order (ties: the order they were enabled), each
// drawing its graphics in hierarchy order, parents before children and earlier siblings
// first. A canvas below another one only groups its subtree: disabling it hides that
// subtree. Canvases are the render service's screen-space layers. Masks (ImageMask) act
// on the graphics drawn after them within the same root canvas only.
//
// Layout follows the screen size the input system reports; should a frame be drawn at
// another size, the canvas is laid out for that frame's size before it draws.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/ScreenSpaceLayer.h"

namespace Engine {

class Graphic;
class RectTransform;

class Canvas : public Component, public ScreenSpaceLayer {
public:
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    bool IsRootCanvas() const;
    // The root canvas of this one's tree (itself when it is a root).
    Canvas& RootCanvas();
    const Canvas& RootCanvas() const;
    RectTransform& rectTransform() const;

    // Screen pixels per canvas unit (the root canvas's scale).
    float ScaleFactor() const;
    // Sprite texels per canvas unit at 100 pixels per unit.
    float ReferencePixelsPerUnit() const;

    // Lays a root canvas over a screen of this size (screen pixels); nothing when nested
    // or when already laid out so.
    void LayOutForScreen(Vector2 screenSize);
    // Lays it out again for the screen it last covered (after its scaler changed).
    void RefreshLayout();
    Vector2 LaidOutScreenSize() const { return screenSize_; }

    // Enabled graphics on active objects of this canvas's tree, in drawing order (bottom
    // first).
    std::vector<Graphic*> GraphicsInDrawOrder() const;

    // Order of enabling among the world's canvases, to break sorting-order ties.
    std::uint64_t EnableSerial() const { return enableSerial_; }

    int SortOrder() const override { return sortingOrder_; }
    void DrawScreenSpace(DrawList& list) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameCalls() const override { return false; }

private:
    friend class CanvasRegistry;

    int sortingOrder_ = 0;
    float scaleFactor_ = 1;
    Vector2 screenSize_{0, 0};
    std::uint64_t enableSerial_ = 0;
};

}  // namespace Engine
