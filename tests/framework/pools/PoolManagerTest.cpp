/*
 * Checks the static spawn and despawn calls that work through a manager component placed in the
 * scene. The manager names the object pool it draws from, so a scene with both must be loaded
 * before anything is spawned. Spawned objects go under the manager unless a parent is given, and
 * despawned ones are handed out again.
 */
#include "framework/pools/PoolManager.h"

#include <stdexcept>

#include "engine/core/World.h"
#include "engine/pools/ObjectPool.h"
#include "tests/support/TestWorld.h"

using namespace LFramework;

namespace {

class FlyItem : public Engine::Component {};

// Each call builds a new template, yet spawning from an equal one has to reuse earlier items. The
// variant without a FlyItem serves to test the filtering by component.
Engine::Template WithFlyItem(bool withItem) {
    return {withItem ? "fly" : "spark", [withItem] {
                Engine::GameObject* root = Engine::GameObject::Create("item");
                if (withItem) root->AddComponent<FlyItem>();
                return root;
            }};
}

class PoolManagerTest : public Testing::TestWorld {
protected:
    PoolManagerTest() {
        world().scenes().Register(0, "Home", [](Engine::Scene&) {
            Engine::GameObject::Create("pools")->AddComponent<Engine::ObjectPool>("HomeItems");
            Engine::GameObject* manager = Engine::GameObject::Create("manager");
            // The offset separates world from local coordinates: an item spawned at x = 1 must be
            // at world x = 1 under the manager, not at 5 + 1 = 6.
            manager->transform().SetPosition({5, 0, 0});
            manager->AddComponent<PoolManager>()->poolName = "HomeItems";
        });
    }

    void LoadHome() {
        world().scenes().LoadScene(0);
        StepFrames(2);
    }
};

TEST_F(PoolManagerTest, SpawnsFromTheNamedPoolUnderTheManagerByDefault) {
    LoadHome();
    Engine::Transform* managerTransform = &Engine::FindObjectOfType<PoolManager>()->transform();
    FlyItem* item = PoolManager::Spawn<FlyItem>(WithFlyItem(true), {1, 1, 0}, {1, 0, 0, 0});
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->transform().Parent(), managerTransform);
    EXPECT_NEAR(item->transform().Position().x, 1, 1e-5);

    Engine::Transform* own = &Engine::GameObject::Create("own")->transform();
    FlyItem* atOrigin = PoolManager::Spawn<FlyItem>(WithFlyItem(true), own);
    EXPECT_EQ(atOrigin->transform().Parent(), own);
    EXPECT_EQ(atOrigin->transform().Position(), Engine::Vector3(0));

    Engine::Transform* spark = PoolManager::Spawn(WithFlyItem(false), {}, {1, 0, 0, 0});
    // The spark is active too, but it has no FlyItem and so is left out.
    EXPECT_EQ(PoolManager::GetActiveInstances<FlyItem>(), (std::vector<FlyItem*>{item, atOrigin}));

    PoolManager::Despawn(&item->gameObject());
    PoolManager::Despawn(spark);
    EXPECT_EQ(PoolManager::GetActiveInstances<FlyItem>(), (std::vector<FlyItem*>{atOrigin}));
    // The despawned object itself comes back, not a new one.
    EXPECT_EQ(PoolManager::Spawn<FlyItem>(WithFlyItem(true), {}, {1, 0, 0, 0}), item);
}

TEST_F(PoolManagerTest, UsingItWithoutAPoolIsAProgrammingError) {
    // No scene is loaded yet, so there is no manager to spawn through. The same call passes after
    // the load.
    EXPECT_THROW(PoolManager::Spawn(WithFlyItem(true), {}, {1, 0, 0, 0}), std::logic_error);
    LoadHome();
    EXPECT_NO_THROW(PoolManager::Spawn(WithFlyItem(true), {}, {1, 0, 0, 0}));
}

}  // namespace
