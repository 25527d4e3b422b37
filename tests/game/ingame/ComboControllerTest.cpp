// The praise flourish of a finished nail: a random praise picture springs up, hovers,
// hops, drops away while it tilts and fades, and rests hidden, upright and opaque again.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/ingame/ui/ComboController.h"
#include "tests/support/TestWorld.h"

using namespace Game;

namespace {

class ComboControllerTest : public Testing::TestWorld {
protected:
    // Builds a controller with two named praise sprites and an inactive item. The names let a test
    // recognise the random pick, and the final frame lets the components start before Show is
    // called.
    ComboControllerTest() {
        combo = Engine::GameObject::Create("Combo")->AddComponent<ComboController>();
        for (const char* name : {"great", "wow"})
            combo->allIcons.push_back(
                Engine::Sprite::Create(Engine::Texture::Create(4, 4, name), 100));
        auto* go = Engine::GameObject::Create("Item", &combo->transform());
        go->SetActive(false);
        combo->item = go->AddComponent<ComboItem>();
        combo->item->icon = go->AddComponent<Engine::SpriteRenderer>();
        StepFrames(1);
    }

    Engine::Transform& Item() { return combo->item->transform(); }
    // The height relative to the combo, not the world; the two agree as long as the combo stands
    // at the origin.
    float Y() { return Item().LocalPosition().y; }

    ComboController* combo = nullptr;
};

TEST_F(ComboControllerTest, APraiseSpringsUpHoversDropsAndComesToRest) {
    ASSERT_TRUE(combo->ComboControllerSeam::Find() == combo);
    combo->Show();
    Engine::SpriteRenderer& icon = *combo->item->icon;
    ASSERT_TRUE(icon.sprite());
    EXPECT_TRUE(icon.sprite()->Name() == "great" || icon.sprite()->Name() == "wow");
    EXPECT_TRUE(combo->item->gameObject().ActiveSelf());
    // Show starts the item at scale 0 within the call, so it grows from nothing instead of
    // appearing at full size for a frame.
    EXPECT_EQ(Item().LocalScale().x, 0);

    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(Y(), 4) << "risen";
    StepSeconds(0.9f);  // 1.15 s
    EXPECT_FLOAT_EQ(Y(), 4) << "hovering";
    EXPECT_NEAR(Item().LocalScale().x, 1, 1e-4f) << "grown, elastically";
    EXPECT_EQ(icon.GetColor().a, 1);
    StepSeconds(0.3f);  // 1.45 s
    // From here on the item is in the middle of its movements, so bounds are checked instead of
    // exact values.
    EXPECT_LT(Y(), 5.5f) << "hopped and dropping";
    EXPECT_LT(icon.GetColor().a, 1);
    EXPECT_GT(Item().LocalEulerAngles().z, 0);
    StepSeconds(0.4f);  // 1.85 s
    EXPECT_LT(Y(), -5);

    // The steps add up to 1.95 s, just past the end. The item is then hidden by its zero scale,
    // with colour, position and tilt restored for the next praise.
    StepSeconds(0.1f);  // past the end at 1.9 s
    EXPECT_EQ(icon.GetColor(), Engine::Color::White());
    EXPECT_EQ(Item().LocalScale(), Engine::Vector3(0, 0, 0));
    EXPECT_EQ(Item().LocalPosition(), Engine::Vector3(0, 0, 0));
    EXPECT_NEAR(Item().LocalEulerAngles().z, 0, 1e-4f);
}

TEST_F(ComboControllerTest, TheRisesCountFromWhereTheItemStandsInTheWorld) {
    // Moving the parent separates local from world height. The item's world height of 1 plus 4
    // gives a local 5, which puts it at 6 in the world; at the origin both ways of counting would
    // give 4.
    combo->transform().SetPosition({0, 1, 0});
    combo->Show();
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(Y(), 5) << "local height = world height 1 + 4";
}

}  // namespace
