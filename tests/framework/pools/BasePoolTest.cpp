/*
 * Checks a pool of components whose free items are recognised by their inactive game objects.
 * Items are made up front under a given root, handed out active, and returned simply by
 * deactivating them. The pool's list is kept in order of use, which the tests read directly.
 */
#include "framework/pools/BasePool.h"

#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using namespace LFramework;

namespace {

class Clip : public Engine::Component {};

// The function builds a fresh object with a Clip on each call, so pool items never share a game
// object.
Engine::Template ClipTemplate() {
    return {"clip", [] {
                Engine::GameObject* root = Engine::GameObject::Create("clip");
                root->AddComponent<Clip>();
                return root;
            }};
}

class BasePoolTest : public Testing::TestWorld {
protected:
    Engine::Transform* root = &Engine::GameObject::Create("root")->transform();
};

TEST_F(BasePoolTest, ItemsMadeAtStartWaitInactiveUnderTheRoot) {
    BasePool<Clip> pool(ClipTemplate(), root, 2);
    ASSERT_EQ(pool.Items().size(), 2u);
    for (const auto& item : pool.Items()) {
        EXPECT_FALSE(item->gameObject().ActiveSelf());
        EXPECT_EQ(item->transform().Parent(), root);
        EXPECT_EQ(item->gameObject().Name(), "clip");
    }
}

// The list goes from [first, second] to [second, first] and back to [first, second]. With both
// active a third is made, and once first is switched off it is the only free one.
TEST_F(BasePoolTest, GetItemTakesTheFirstFreeItemAndMovesItToTheEnd) {
    BasePool<Clip> pool(ClipTemplate(), root, 2);
    Clip* first = pool.Items()[0].Get();
    Clip* second = pool.Items()[1].Get();
    EXPECT_EQ(pool.GetItem(), first);
    EXPECT_TRUE(first->gameObject().ActiveSelf());
    EXPECT_EQ(pool.Items()[1].Get(), first);
    EXPECT_EQ(pool.GetItem(), second);

    Clip* grown = pool.GetItem();
    EXPECT_NE(grown, first);
    EXPECT_NE(grown, second);
    EXPECT_EQ(pool.Items().size(), 3u) << "all busy: the pool grows by one";

    first->gameObject().SetActive(false);
    EXPECT_EQ(pool.GetItem(), first);
}

TEST_F(BasePoolTest, DestroyedItemsAreDroppedAndWithoutATemplateItemsAreNewObjects) {
    BasePool<Clip> pool({}, root, 1);
    Clip* item = pool.Items()[0].Get();
    EXPECT_EQ(item->transform().Parent(), root);
    Engine::Destroy(&item->gameObject());
    StepFrames(1);
    Clip* fresh = pool.GetItem();
    ASSERT_NE(fresh, nullptr);
    // The destroyed item's entry was dropped; had it stayed, the list would now hold two.
    EXPECT_EQ(pool.Items().size(), 1u);
}

}  // namespace
