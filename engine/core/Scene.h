/*
 * A plain record whose public side only reads; the friend classes can write its fields directly,
 * as SceneManager does with loaded_.
 */
#pragma once
// A loaded scene: its build index, name and root objects in sibling order.
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class Transform;

class Scene {
public:
    Scene(int buildIndex, std::string name, int handle)
        : buildIndex_(buildIndex), name_(std::move(name)), handle_(handle) {}

    int BuildIndex() const { return buildIndex_; }
    const std::string& Name() const { return name_; }
    int Handle() const { return handle_; }
    bool IsLoaded() const { return loaded_; }
    int RootCount() const { return static_cast<int>(rootTransforms_.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class Transform;
    friend class GameObject;
    friend class SceneManager;
    friend class World;
    int buildIndex_;
    std::string name_;
    int handle_;
    bool loaded_ = false;
    // Not owned: dropping a Scene leaves these objects alone, so SceneManager destroys them before
    // it unloads a scene.
    std::vector<Transform*> rootTransforms_;
};

}  // namespace Engine
