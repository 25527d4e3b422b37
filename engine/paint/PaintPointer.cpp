#include "engine/paint/PaintPointer.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/paint/DecalPainter.h"
#include "engine/paint/Paintable.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace Engine {

void PaintPointer::Update() {
    if (Input::GetPointerDown()) {
        pressAllowed_ = !pressFilter_ || pressFilter_(Input::PointerPosition());
    }
    // The release frame still carries a stroke to where the pointer let go, but starts
    // none: a tap whose lift switches a paintable on (selecting a nail) leaves no dab, and
    // neither does a click whose press and release come within one frame.
    const bool touching = Input::GetPointer() || (Input::GetPointerUp() && strokeTarget_);
    const DecalPainter* painter = GetComponent<DecalPainter>();
    const std::optional<Touch> touch =
        touching && pressAllowed_ && painter && painter->IsActiveAndEnabled()
            ? FindTouch(Input::PointerPosition())
            : std::nullopt;
    if (!touch) {
        strokeTarget_.Reset();
        return;
    }
    if (strokeTarget_ != touch->target) {
        strokeTarget_ = touch->target;
        path_.Begin(touch->point);
        painter->PaintAt(*touch->target, touch->point);
    } else {
        stamps_.clear();
        path_.ContinueTo(touch->point, spacing_ * painter->Size(), stamps_);
        for (const Vector3& point : stamps_) painter->PaintAt(*touch->target, point);
    }
    if (!Input::GetPointer()) strokeTarget_.Reset();
}

std::optional<PaintPointer::Touch> PaintPointer::FindTouch(Vector2 screen) const {
    const Camera* camera = camera_ ? camera_.Get() : Camera::Main();
    if (!camera) return std::nullopt;
    const Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
    const Vector2 origin{ray.origin.x, ray.origin.y};
    // A ray straight along z leaves a zero direction here, which RaycastAll answers with the
    // colliders under the origin.
    const Vector2 direction{ray.direction.x, ray.direction.y};
    for (const RaycastHit2D& hit :
         Physics2D::RaycastAll(origin, direction, Physics2D::kInfinity, layerMask_)) {
        auto* paintable = hit.collider->GetComponent<Paintable>();
        if (paintable && paintable->IsActiveAndEnabled()) {
            return Touch{paintable,
                         {hit.point.x, hit.point.y, paintable->transform().Position().z}};
        }
    }
    return std::nullopt;
}

}  // namespace Engine
