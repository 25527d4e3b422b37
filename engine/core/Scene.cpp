/*
 * Lists the scene's root objects in the order of its root transforms, as a new vector that later
 * changes to the roots leave alone.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(rootTransforms_.size());
    for (Transform* t : rootTransforms_) roots.push_back(&t->gameObject());
    return roots;
}

}  // namespace Engine
