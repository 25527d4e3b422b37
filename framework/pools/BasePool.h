#pragma once
// A pool of reusable components of type T, handed out by GetItem: the first item
// whose object is inactive is taken again, otherwise the pool grows by one. Items are
// copies of a template under a root node, or empty objects with a T when there is no
// template. The list is kept in use order: the item handed out last is at the end.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

namespace LFramework {

template <class T>
class BasePool {
public:
    // Makes initAtStart items, each deactivated. (The items made here come from
    // BasePool's own SpawnItem and SetActive: a subclass's overrides take effect
    // once construction is over.)
    BasePool(Engine::Template itemTemplate, Engine::Transform* root, int initAtStart)
        : template_(std::move(itemTemplate)), _root(root) {
        for (int i = 0; i < initAtStart; ++i) {
            T* item = BasePool::SpawnItem();
            BasePool::SetActive(*item, false);
            _pool.emplace_back(item);
        }
    }
    virtual ~BasePool() = default;
    BasePool(const BasePool&) = delete;
    BasePool& operator=(const BasePool&) = delete;

    T* GetItem() {
        std::erase_if(_pool, [](const Engine::Ref<T>& item) { return !item; });
        for (auto it = _pool.begin(); it != _pool.end(); ++it) {
            T* item = it->Get();
            if (IsActive(*item)) continue;
            _pool.erase(it);
            _pool.emplace_back(item);
            SetActive(*item, true);
            return item;
        }
        T* item = SpawnItem();
        _pool.emplace_back(item);
        return item;
    }

    const std::vector<Engine::Ref<T>>& Items() const { return _pool; }

protected:
    virtual T* SpawnItem() {
        if (template_) {
            Engine::GameObject* copy = Engine::Instantiate(template_, _root.Get());
            if (T* item = copy->GetComponent<T>()) return item;
            throw std::logic_error("pool template '" + template_.name + "' has no item component");
        }
        Engine::GameObject* object = Engine::GameObject::Create("Pool Item");
        T* item = object->AddComponent<T>();
        object->transform().SetParent(_root.Get(), false);
        return item;
    }
    virtual bool IsActive(T& item) const { return item.gameObject().ActiveSelf(); }
    virtual void SetActive(T& item, bool active) { item.gameObject().SetActive(active); }

    std::vector<Engine::Ref<T>> _pool;
    Engine::Template template_;  // empty: items are new objects with a T
    Engine::Ref<Engine::Transform> _root;
};

}  // namespace LFramework
