/*
 * Spawns, returns, destroys and looks up pooled objects, and checks which object comes back and in
 * what state. Each test gets a new fixture with one pool named Effects, a parent transform to
 * spawn under, and a template whose factory builds an object carrying an enable counter. The
 * checks compare transform pointers, so an equal pointer means that an object was reused and not
 * built again.
 */
#include "engine/pools/ObjectPool.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "tests/framework/support/LogCapture.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

// Counts how often it is enabled, to show that respawning reuses the object.
class Star : public Component {
public:
    int enables = 0;

protected:
    void OnEnable() override { ++enables; }
};

Template Named(std::string name) {
    // The lambda keeps its own copy of the name, so the factory still works after this function
    // has returned.
    return {name, [name] {
                GameObject* root = GameObject::Create(name);
                root->AddComponent<Star>();
                return root;
            }};
}

class ObjectPoolTest : public Testing::TestWorld {
protected:
    ObjectPoolTest()
        : pool(GameObject::Create("pools")->AddComponent<ObjectPool>("Effects")),
          parent(&GameObject::Create("parent")->transform()) {
        // Away from the origin, so that a world placement can be told from a local one: a child at
        // world x 1 has local x -9 here.
        parent->SetPosition({10, 0, 0});
    }

    ObjectPool* pool;
    Transform* parent;
    Template star = Named("star");
};

TEST_F(ObjectPoolTest, SpawnsUnderAParentAtAWorldPlacement) {
    Transform* t = pool->Spawn(star, {1, 2, 0}, QuaternionFromEuler({0, 0, 90}), parent);
    EXPECT_EQ(t->Parent(), parent);
    EXPECT_NEAR(t->Position().x, 1, 1e-5);
    EXPECT_NEAR(t->Position().y, 2, 1e-5);
    EXPECT_NEAR(t->EulerAngles().z, 90, 1e-3);
    EXPECT_EQ(pool->Spawn(star, {}, {1, 0, 0, 0})->Parent(), &pool->transform())
        << "without a parent the pool's own object holds it";
}

TEST_F(ObjectPoolTest, DespawnKeepsTheObjectAndRespawnReusesIt) {
    Transform* first = pool->Spawn(star, {}, {1, 0, 0, 0}, parent);
    Transform* second = pool->Spawn(star, {}, {1, 0, 0, 0}, parent);
    EXPECT_NE(first, second) << "the pool grows while everything is out";
    EXPECT_EQ(pool->ActiveInstances(), (std::vector<Transform*>{first, second}));

    // Despawning switches the object off and moves it from its parent to the pool's own object,
    // but does not destroy it.
    pool->Despawn(first);
    EXPECT_FALSE(first->gameObject().ActiveSelf());
    EXPECT_EQ(first->Parent(), &pool->transform());
    EXPECT_FALSE(pool->IsSpawned(first));
    EXPECT_EQ(pool->ActiveInstances(), (std::vector<Transform*>{second}));

    Transform* again = pool->Spawn(star, {3, 0, 0}, {1, 0, 0, 0}, parent);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->gameObject().ActiveSelf());
    EXPECT_EQ(again->Parent(), parent);
    EXPECT_NEAR(again->Position().x, 3, 1e-5);
    // One enable from the first spawn and one from the respawn; a newly built object would show 1.
    EXPECT_EQ(again->gameObject().GetComponent<Star>()->enables, 2);
    EXPECT_EQ(pool->Count(), 2);
    // The list follows the order of spawning, so the reused object now comes after the one that
    // stayed out.
    EXPECT_EQ(pool->ActiveInstances(), (std::vector<Transform*>{second, first}));
}

TEST_F(ObjectPoolTest, InstancesAreKeptPerTemplate) {
    Transform* s = pool->Spawn(star, {}, {1, 0, 0, 0});
    pool->Despawn(s);
    // A free star is waiting in the pool at this point, yet another template must not receive it.
    Transform* h = pool->Spawn(Named("heart"), {}, {1, 0, 0, 0});
    EXPECT_NE(h, s);
    EXPECT_EQ(h->gameObject().Name(), "heart");
    EXPECT_EQ(pool->Spawn(star, {}, {1, 0, 0, 0}), s);
}

TEST_F(ObjectPoolTest, DestroyedInstancesLeaveThePoolAndStrangersAreRefused) {
    Transform* s = pool->Spawn(star, {}, {1, 0, 0, 0});
    Destroy(&s->gameObject());
    // The pool is checked after a full frame, once the destruction has gone through.
    StepFrames(1);
    EXPECT_TRUE(pool->ActiveInstances().empty());
    EXPECT_EQ(pool->Count(), 0);

    // The capture has to exist before the refused call, or the warning would not be recorded.
    Testing::LogCapture log;
    Transform* stranger = &GameObject::Create("stranger")->transform();
    pool->Despawn(stranger);
    EXPECT_TRUE(stranger->gameObject().ActiveSelf());
    EXPECT_EQ(log.Warnings(),
              (std::vector<std::string>{"pool 'Effects': 'stranger' is not out of this pool"}));
}

TEST_F(ObjectPoolTest, PoolsAreFoundByName) {
    // The second pool sits on an inactive object, which shows that the lookup by name does not
    // depend on the object being active.
    GameObject::Create("other")->AddComponent<ObjectPool>("Items")->gameObject().SetActive(false);
    EXPECT_EQ(ObjectPool::Find("Effects"), pool);
    EXPECT_EQ(ObjectPool::Find("Items")->PoolName(), "Items");
    EXPECT_EQ(ObjectPool::Find("Nothing"), nullptr);
}

}  // namespace
