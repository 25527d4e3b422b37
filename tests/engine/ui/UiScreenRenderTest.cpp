// A small screen built from every kind of part the toolkit has, drawn headless and
// written as a PNG (to the test temp folder) for a person to look at.
#include <gmock/gmock.h>

#include <cmath>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/render/Png.h"
#include "engine/render/RenderService.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace Engine;

namespace {

// Takes the colour as 0xRRGGBB and makes it opaque. 0xEE6FA0 becomes 238, 111 and 160 over 255,
// about (0.93, 0.44, 0.63).
Color Rgb(int hex) {
    return {static_cast<float>((hex >> 16) & 255) / 255, static_cast<float>((hex >> 8) & 255) / 255,
            static_cast<float>(hex & 255) / 255, 1};
}

// A rounded rectangle picture for 9-slicing: fill, an outline of `border` texels, soft
// edges.
SpritePtr RoundedSprite(int width, int height, float radius, float border, Color fill,
                        Color outline) {
    auto texture = Texture::Create(width, height, "rounded");
    const Vector2 half{static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Signed distance to the rounded rectangle's edge (negative inside).
            const Vector2 p = glm::abs(
                Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - half);
            // Measured from the centre of the corner's circle. Taking absolute values above folds
            // the four corners into one. With 96 texels and a radius of 40 that centre is 8 from
            // the middle, so the corner texel at 47.5 gives (39.5, 39.5), which is 55.9 - 40 =
            // 15.9 outside.
            const Vector2 q = p - (half - Vector2(radius));
            const float outside =
                glm::length(glm::max(q, Vector2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
            // Goes from 1 to 0 across one texel centred on the edge, which makes the edge soft.
            const float coverage = std::clamp(0.5f - outside, 0.0f, 1.0f);
            // The same ramp moved inwards by the border: with 6 texels the outline is pure down to
            // a depth of 5.5 and the fill is pure from 6.5. With a border of 0 it equals the
            // coverage.
            const float inner = std::clamp(-outside - border + 0.5f, 0.0f, 1.0f);
            Color c = Lerp(outline, fill, inner);
            // Multiplied rather than assigned, so that a see-through fill or outline keeps its own
            // alpha.
            c.a *= coverage;
            texture->SetPixel(x, y, c);
        }
    }
    Sprite::Settings settings;
    // The slices have to hold the whole curve, as the part between them is stretched. For the
    // 96-texel frame they are 42 each, leaving 12 straight texels in the middle.
    const float slice = radius + 2;
    settings.border = {slice, slice, slice, slice};
    return Sprite::Create(texture, settings);
}

class UiScreenRenderTest : public Testing::UiTestWorld {
protected:
    class SwatchCell : public ListCellView {
    public:
        // Both pointers are filled in by the template's builder and have to be set before the
        // first refresh, which uses them unchecked.
        Image* swatch = nullptr;
        Text* label = nullptr;
        void RefreshCellView() override {
            // The source has 30 cells, so the list goes once round the colour circle.
            const float hue = static_cast<float>(DataIndex()) / 30.0f;
            swatch->SetColor(Pastel(hue));
            label->SetText(std::to_string(DataIndex()));
        }
        static Color Pastel(float hue) {
            // The three channels follow one cosine, about a third of a turn apart, and stay
            // between 0.58 and 0.98, so nothing needs clamping. Hue 0 gives red 0.98 with green
            // and blue near 0.68.
            auto channel = [&](float offset) {
                return 0.78f + 0.2f * std::cos(6.2831853f * (hue + offset));
            };
            return {channel(0), channel(0.33f), channel(0.67f), 1};
        }
    };

    class SwatchSource : public Component, public IListViewDataSource {
    public:
        Template cell;
        int GetNumberOfCells(ListView&) override { return 30; }
        float GetCellViewSize(ListView&, int) override { return 180; }
        ListCellView* GetCellView(ListView& list, int, int) override {
            ListCellView* view = list.GetCellView(cell);
            // Without this a reused cell would go on showing the colour and number of its earlier
            // index.
            view->RefreshCellView();
            return view;
        }

    protected:
        bool WantsFrameCalls() const override { return false; }
    };

    Image* AddImage(RectTransform& rect, const SpritePtr& sprite, Color color, Image::Type type) {
        auto* image = rect.gameObject().AddComponent<Image>();
        image->SetSprite(sprite);
        image->SetColor(color);
        image->SetType(type);
        return image;
    }
    Text* AddText(RectTransform& rect, const std::string& s, float size, Color color,
                  FontWeight weight) {
        auto* text = rect.gameObject().AddComponent<Text>();
        text->SetText(s);
        text->SetFontSize(size);
        text->SetColor(color);
        text->SetAlignment(TextAnchor::MiddleCenter);
        text->SetFont(FontLibrary::Current().DefaultFont(weight));
        return text;
    }
};

TEST_F(UiScreenRenderTest, DrawsAPanelABarATextAButtonAndAList) {
    // Input and rendering are given the same screen size, so both see the canvas at two units to a
    // pixel.
    world().Service<InputSystem>().SetScreen(540, 960, 160);
    RenderService& render = world().Service<RenderService>();
    render.SetScreenSize(540, 960);

    const Color ink = Rgb(0x8A3A5C);
    const SpritePtr frame = RoundedSprite(96, 96, 40, 6, Color::White(), Rgb(0xF4A7C4));
    const SpritePtr pill = RoundedSprite(64, 64, 30, 0, Color::White(), Color::White());
    // The bar's fill is cut, not sliced, so its picture has the bar's own shape.
    const SpritePtr bar = RoundedSprite(720, 64, 30, 0, Color::White(), Color::White());

    Canvas* canvas = MakeCanvas();
    RectTransform* background = MakeRect("background", canvas->transform(), {0, 0});
    // The rectangle is made without a size and takes the whole canvas from stretching. It comes
    // first, and the parts after it are drawn on top.
    background->StretchToParent();
    AddImage(*background, nullptr, Rgb(0xFDE9F1), Image::Type::Simple);

    RectTransform* panel = MakeRect("panel", canvas->transform(), {900, 1200}, {0, 60});
    AddImage(*panel, frame, Color::White(), Image::Type::Sliced);

    RectTransform* title = MakeRect("title", *panel, {800, 140}, {0, 480});
    AddText(*title, "Glamoria", 96, ink, FontWeight::Bold);

    RectTransform* time = MakeRect("time", *panel, {800, 180}, {0, 320});
    AddText(*time, "01:00:05", 140, Rgb(0x5B4B8A), FontWeight::Medium);

    // The place of this bar decides which pixels are read at the end: with the panel's 60 its
    // centre is 210 units above the middle of the screen.
    RectTransform* barBack = MakeRect("bar", *panel, {720, 64}, {0, 150});
    AddImage(*barBack, pill, Rgb(0xF6DCE6), Image::Type::Sliced);
    RectTransform* barFill = MakeRect("fill", *barBack, {0, 0});
    barFill->StretchToParent();
    Image* fill = AddImage(*barFill, bar, Rgb(0xEE6FA0), Image::Type::Filled);
    fill->SetFillAmount(0.6f);
    RectTransform* percent = MakeRect("percent", *panel, {720, 80}, {0, 75});
    AddText(*percent, "60 %", 56, ink, FontWeight::Regular);

    RectTransform* buttonRect = MakeRect("button", *panel, {440, 150}, {0, -110});
    AddImage(*buttonRect, pill, Rgb(0xEE6FA0), Image::Type::Sliced);
    buttonRect->gameObject().AddComponent<Button>();
    RectTransform* label = MakeRect("label", *buttonRect, {0, 0});
    label->StretchToParent();
    AddText(*label, "Play", 72, Color::White(), FontWeight::Bold);

    RectTransform* listRect = MakeRect("list", *panel, {820, 240}, {0, -380});
    AddImage(*listRect, frame, Rgb(0xFFF6FA), Image::Type::Sliced);
    RectTransform* viewport = MakeRect("viewport", *listRect, {0, 0});
    viewport->StretchToParent();
    // Insets the viewport by 20 units on each side, so cells are cut off inside the frame's
    // outline. That leaves 780 x 200 of the list's 820 x 240.
    viewport->SetOffsetMin({20, 20});
    viewport->SetOffsetMax({-20, -20});
    viewport->gameObject().AddComponent<RectMask2D>();
    RectTransform* content = MakeRect("content", *viewport, {0, 0});
    auto* scroll = listRect->gameObject().AddComponent<ScrollRect>();
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    auto* source = listRect->gameObject().AddComponent<SwatchSource>();
    // The builder captures the sprite and the ink colour by reference. They are locals of this
    // test, so cells may be built only while it runs.
    source->cell = {"Swatch", [&] {
                        auto* go = GameObject::Create<RectTransform>("Swatch");
                        go->SetLayer(kUILayer);
                        auto* cell = go->AddComponent<SwatchCell>();
                        RectTransform* chip = MakeRect("chip", go->transform(), {0, 0});
                        chip->StretchToParent();
                        // Narrows the coloured chip to 160 of the cell's 180 units. With the
                        // list's spacing of 20, neighbouring chips are 40 units apart.
                        chip->SetOffsetMin({10, 0});
                        chip->SetOffsetMax({-10, 0});
                        cell->swatch = AddImage(*chip, pill, Color::White(), Image::Type::Sliced);
                        RectTransform* number = MakeRect("number", *chip, {0, 0});
                        number->StretchToParent();
                        // The number is written later, when the source refreshes the cell for its
                        // index.
                        cell->label = AddText(*number, "", 64, ink, FontWeight::Bold);
                        return go;
                    }};
    auto* list = listRect->gameObject().AddComponent<ListView>();
    list->SetScrollDirection(ListView::ScrollDirection::Horizontal);
    list->SetSpacing(20);
    list->SetDataSource(source);
    list->ReloadData();
    // Cells start 200 units apart with the spacing, so cell 12 starts at 2400. The list can scroll
    // to about 5200, so the cell can reach the viewport's left edge without being held back by the
    // end.
    list->JumpToDataIndex(12);
    StepFrames(1);

    ListCellView* twelve = list->GetCellViewAtDataIndex(12);
    ASSERT_NE(twelve, nullptr);
    // The jump leaves no cell before 12 alive, so it has to be the first active one. Its left edge
    // is then compared with the viewport's in pixels.
    EXPECT_EQ(list->ActiveCellViews().front(), twelve);
    EXPECT_NEAR(RectTransformOf(*twelve).GetWorldCorners()[0].x, viewport->GetWorldCorners()[0].x,
                0.01f);

    render.RenderFrameNow();
    const Texture& shot = render.Framebuffer().color();
    // The bar: filled up to 60 % of its 360 pixels from its left end at x 90.
    const Color filled = shot.GetPixel(90 + 200, 480 + 105);
    // Both samples lie on the bar's centre line, 105 pixels above the middle, with rows counted
    // upwards. The fill ends 216 pixels from the left end, so 200 is 16 pixels inside it and 240
    // is 24 pixels past it.
    const Color empty = shot.GetPixel(90 + 240, 480 + 105);
    EXPECT_NEAR(filled.r, Rgb(0xEE6FA0).r, 0.03f);
    // Green separates the two colours well: 0.86 for the bare bar against 0.44 for the fill.
    EXPECT_NEAR(empty.g, Rgb(0xF6DCE6).g, 0.03f);

    const std::string path = ::testing::TempDir() + "ui_screen.png";
    EXPECT_EQ(SavePng(shot, path), "");
    std::printf("ui screen written to %s\n", path.c_str());
}

}  // namespace
