/*
 * Works out the combined alpha and switches for an object by walking from it towards the root on
 * each query. Nothing is cached, so a changed group or a moved object shows up in the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Engine {

namespace {
// Visits the enabled groups from the object upwards until one ignores its parents; the
// visitor returns false to stop early.
template <class Fn>
void ForEachGroupUp(const GameObject& object, Fn&& visit) {
    for (const Transform* t = &object.transform(); t; t = t->Parent()) {
        bool ignoreParents = false;
        for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
            // A disabled group neither contributes nor cuts off the groups above it.
            if (!group->Enabled()) continue;
            if (!visit(*group)) return;
            // The flag takes effect only after the loop, so the other groups on the same object
            // still count.
            ignoreParents = ignoreParents || group->IgnoreParentGroups();
        }
        if (ignoreParents) return;
    }
}
}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

float CanvasGroup::AlphaAt(const GameObject& object) {
    float alpha = 1;
    ForEachGroupUp(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha_;
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool interactable = true;
    ForEachGroupUp(object, [&](const CanvasGroup& g) {
        // Plain assignment is enough because the walk stops at the first group that is off; a
        // later group cannot turn the result back on.
        interactable = g.interactable_;
        return interactable;
    });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool blocks = true;
    ForEachGroupUp(object, [&](const CanvasGroup& g) {
        blocks = g.blocksRaycasts_;
        return blocks;
    });
    return blocks;
}

}  // namespace Engine
