#pragma once
// A scrolling surface: the player drags the content rectangle inside the viewport (the
// scroll rect's own rectangle when no viewport is set), and after the release the content
// coasts on with the drag's speed, slowing down by the deceleration rate per second
// (inertia). Elastic movement lets the content be pulled past its ends, with growing
// resistance, and springs it back; clamped movement stops it at the ends; unrestricted
// movement has no ends. Horizontal and vertical switch the player's scrolling per axis.
//
// Positions and velocities are in the content's anchored-position units (canvas units)
// and run on unscaled time, so scrolling works while the game is paused. onValueChanged
// reports the normalized position (0..1 per axis, 0 at the left and the bottom) in every
// late update in which the content's place or size or the viewport changed since the
// previous one (or since the first frame).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Signal<Vector2> onValueChanged;

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    RectTransform* Viewport() const { return viewport_.Get(); }
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    RectTransform& ViewRect() const;

    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType GetMovementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    // Seconds the elastic spring takes to bring the content back.
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    // Share of the speed left after one second of coasting.
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }

    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {0, 0}; }
    bool IsDragging() const { return dragging_; }

    Vector2 NormalizedPosition() const;
    // Places the content at once; stops the movement along the axes it sets.
    void SetNormalizedPosition(Vector2 position);
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedAxis(position, 0); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedAxis(position, 1); }

    // Moves the content by delta without it counting as scrolling: a drag in progress and
    // the velocity carry on from the new place (for lists that wrap around).
    void ShiftContent(Vector2 delta);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vector2 min{0, 0};
        Vector2 max{0, 0};
        Vector2 Size() const { return max - min; }
        friend bool operator==(const Bounds&, const Bounds&) = default;
    };

    Bounds ViewBounds() const;
    // The content's rectangle in the viewport's space; a content smaller than the view
    // counts as filling it, placed by its pivot.
    Bounds ContentBounds() const;
    // How far the content must move to respect its ends after moving by delta.
    Vector2 CalculateOffset(Vector2 delta) const;
    // Moves the content along the axes the player may scroll.
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedAxis(float position, int axis);
    void UpdatePrevData();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;

    Vector2 velocity_{0, 0};
    bool dragging_ = false;
    Vector2 pointerStartLocal_{0, 0};
    Vector2 contentStartPosition_{0, 0};
    Vector2 prevPosition_{0, 0};
    Bounds prevViewBounds_;
    Bounds prevContentBounds_;
};

}  // namespace Engine
