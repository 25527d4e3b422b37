// Which renderer ends up on top: sorting layers, order in layer, depth, creation, and
// sorting groups that sort their renderers as one unit.
#include <gtest/gtest.h>

#include "engine/render/CameraPass.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

using namespace Engine;

namespace {

// The tests build a scene of overlapping squares and read the result in two ways: Order() lists
// names from the back to the front without drawing, and RenderAndRead() or Frame() gives the pixel
// that ended up on top.
class DrawOrderTest : public Testing::RenderFixture {
protected:
    DrawOrderTest() : camera(MakePixelCamera()) {}

    // Each square is 4 x 4 and starts at (10, 10) in world space, whatever its parent, so squares
    // hide one another and only the sorting rules decide which one shows. A test that needs
    // another place moves it afterwards.
    SpriteRenderer* Square(const char* name, Color color, float z = 0,
                           Transform* parent = nullptr) {
        auto* go = GameObject::Create(name, parent);
        go->transform().SetPosition({10, 10, z});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(PixelSprite(SolidTexture(4, 4, color)));
        return r;
    }

    // Asks DrawingOrder for the pass the camera would draw, with the service's current renderers
    // and layers. Renderers that the camera skips are absent from the list, which lets the culling
    // test use it too.
    std::vector<std::string> Order() {
        const CameraPassInputs inputs{render().Renderers(), {}, render().sortingLayers()};
        std::vector<std::string> names;
        for (const Renderer* r : DrawingOrder(*camera, inputs, kWidth, kHeight))
            names.push_back(r->gameObject().Name());
        return names;
    }

    Camera* camera;
};

using DrawnOrder = std::vector<std::string>;

TEST_F(DrawOrderTest, SortsByLayerThenOrderThenDepthThenCreation) {
    render().sortingLayers().Add("Item");
    render().sortingLayers().Add("UI");
    // This layer sorts before the default one, while the layers made with Add sort after it.
    render().sortingLayers().AddInFront("Background");
    auto* ui = Square("ui", Color::White());
    ui->SetSortingLayerName("UI");
    auto* itemHigh = Square("itemHigh", Color::White());
    itemHigh->SetSortingLayerName("Item");
    itemHigh->SetSortingOrder(5);
    auto* itemLow = Square("itemLow", Color::White());
    itemLow->SetSortingLayerName("Item");
    itemLow->SetSortingOrder(-5);
    auto* back = Square("back", Color::White());
    back->SetSortingLayerName("Background");
    back->SetSortingOrder(100);
    Square("near", Color::White(), -1);
    Square("far", Color::White(), 3);
    Square("first", Color::White());
    Square("second", Color::White());
    // Layers decide first: back has order 100 yet comes first. In the default layer all orders are
    // equal, so distance decides: far at z 3, then the two at z 0 as created, then near at z -1,
    // though near was created before far. In Item, -5 precedes 5.
    EXPECT_EQ(Order(),
              (DrawnOrder{"back", "far", "first", "second", "near", "itemLow", "itemHigh", "ui"}));
    EXPECT_EQ(ui->SortingLayerName(), "UI");
    EXPECT_THROW(ui->SetSortingLayerName("Nope"), std::invalid_argument);
}

TEST_F(DrawOrderTest, SortingGroupSortsItsRenderersAsOneUnit) {
    auto* groupRoot = GameObject::Create("group");
    auto* group = groupRoot->AddComponent<SortingGroup>();
    group->SetSortingOrder(1);
    auto* inside = Square("insideHigh", {1, 0, 0, 1}, 0, &groupRoot->transform());
    inside->SetSortingOrder(100);
    Square("insideLow", Color::White(), 0, &groupRoot->transform())->SetSortingOrder(-100);
    Square("outside", {0, 0, 1, 1})->SetSortingOrder(50);
    Square("below", Color::White())->SetSortingOrder(0);
    // Outside the group only its order 1 counts, so both members fall between 0 and 50. Their own
    // 100 and -100 sort them against each other alone.
    EXPECT_EQ(Order(), (DrawnOrder{"below", "insideLow", "insideHigh", "outside"}));
    EXPECT_EQ(RenderAndRead(11, 11), PremultipliedPixel({0, 0, 1, 1}));

    group->SetEnabled(false);  // the group no longer holds them together
    // With the group disabled the members' own orders meet the rest directly: -100, 0, 50, 100.
    // The red square therefore moves to the top at the pixel read next.
    EXPECT_EQ(Order(), (DrawnOrder{"insideLow", "below", "outside", "insideHigh"}));
    EXPECT_EQ(RenderAndRead(11, 11), PremultipliedPixel({1, 0, 0, 1}));
}

TEST_F(DrawOrderTest, NestedGroupsSortInsideTheirParentGroup) {
    auto* outer = GameObject::Create("outer");
    outer->AddComponent<SortingGroup>()->SetSortingOrder(10);
    auto* inner = GameObject::Create("inner", &outer->transform());
    inner->AddComponent<SortingGroup>()->SetSortingOrder(-1);
    Square("outerChild", Color::White(), 0, &outer->transform());
    Square("innerChild", Color::White(), 0, &inner->transform())->SetSortingOrder(99);
    Square("top", Color::White())->SetSortingOrder(11);
    Square("bottom", Color::White())->SetSortingOrder(9);
    // The outer group's 10 lies between 9 and 11. Inside it the inner group's -1 comes before
    // outerChild's 0, and innerChild's 99 matters only within the inner group.
    EXPECT_EQ(Order(), (DrawnOrder{"bottom", "innerChild", "outerChild", "top"}));
}

TEST_F(DrawOrderTest, CameraDrawsOnlyItsLayersAndWhatItCanSee) {
    Square("default", Color::White());
    auto* ui = Square("onUiLayer", Color::White());
    ui->gameObject().SetLayer(kUILayer);
    auto* away = Square("offScreen", Color::White());
    away->transform().SetPosition({500, 500, 0});
    Square("disabled", Color::White())->SetEnabled(false);
    auto* hidden = Square("inactive", Color::White());
    hidden->gameObject().SetActive(false);
    // All layers but the UI one remain visible, which leaves five squares less the one on that
    // layer, the one off screen, the disabled one and the inactive one.
    camera->SetCullingMask(~(1u << kUILayer));
    EXPECT_EQ(Order(), (DrawnOrder{"default"}));
    camera->SetCullingMask(1u << kUILayer);
    EXPECT_EQ(Order(), (DrawnOrder{"onUiLayer"}));
}

TEST_F(DrawOrderTest, CamerasRenderByDepthAndKeepWhatTheyDoNotClear) {
    Square("square", {1, 0, 0, 1});
    auto* overlayGo = GameObject::Create("Overlay camera");
    // Moving the camera 2 pixels left shifts what it shows 2 pixels right: the square covers
    // columns 10 to 13 for the first camera and 12 to 15 for this one, so column 15 belongs to the
    // overlay alone.
    overlayGo->transform().SetPosition(
        {kWidth / 2.0f - 2, kHeight / 2.0f, -10});  // sees the square 2 px to the right
    auto* overlay = overlayGo->AddComponent<Camera>();
    overlay->SetOrthographicSize(kHeight / 2.0f);
    overlay->SetClearFlags(CameraClearFlags::Nothing);
    overlay->SetDepth(1);
    camera->SetBackgroundColor({0, 1, 0, 1});
    render().RenderFrameNow();
    EXPECT_EQ(Frame(10, 10), PremultipliedPixel({1, 0, 0, 1}));  // first camera's square
    EXPECT_EQ(Frame(15, 10), PremultipliedPixel({1, 0, 0, 1}));  // overlay's square
    EXPECT_EQ(Frame(30, 30), PremultipliedPixel({0, 1, 0, 1}));

    overlay->SetDepth(-1);  // now first: the other camera clears over it
    render().RenderFrameNow();
    EXPECT_EQ(Frame(15, 10), PremultipliedPixel({0, 1, 0, 1}));
}

}  // namespace
