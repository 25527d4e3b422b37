/*
 * Builds the local ad network's promo views from canvas images and text, then lets the caller
 * recolour, show and hide them. Create makes the canvas and hands the layout to Build, which sets
 * the image that the colour methods work on. Visibility is the active flag of the view's own game
 * object, so hiding keeps the built promo for the next show.
 */
#include "engine/services/AdView.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/AdCanvas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

constexpr Vector2 kBottom{0.5f, 0.0f};
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kLeft{0.0f, 0.5f};
constexpr Color kPink{1.0f, 0.88f, 0.92f, 1};
constexpr Color kRose{0.92f, 0.33f, 0.55f, 1};
constexpr Color kPlum{0.36f, 0.13f, 0.36f, 1};
// Both layouts in Build index this with 0 to 2, so it needs at least three entries.
constexpr Color kPolishes[] = {
    {0.98f, 0.45f, 0.42f, 1}, {0.70f, 0.55f, 0.93f, 1}, {0.42f, 0.84f, 0.72f, 1}};

}  // namespace

AdView* AdView::Create(AdFormat format) {
    Canvas* canvas = AdCanvas::Create(format == AdFormat::Banner ? "AdBanner" : "AdMRec");
    DontDestroyOnLoad(&canvas->gameObject());
    auto* view = canvas->gameObject().AddComponent<AdView>();
    view->Build(format);
    view->SetVisible(false);
    return view;
}

void AdView::Build(AdFormat format) {
    auto& root = static_cast<RectTransform&>(transform());
    if (format == AdFormat::Banner) {
        background_ = AdCanvas::MakeImage("Background", root, kBottom, kBannerSize, Color::Black());
        // Centred on the 1080 by 170 background, the strip leaves 20 at each side and 15 above and
        // below for the background colour to show.
        RectTransform& strip =
            AdCanvas::MakeImage("Strip", background_->rectTransform(), kCentre, {1040, 140}, kPink)
                ->rectTransform();
        for (int i = 0; i < 3; ++i) {
            AdCanvas::MakeImage("Nail", strip, kLeft, {44, 76}, kPolishes[i],
                                {30.0f + 60.0f * static_cast<float>(i), 0});
        }
        AdCanvas::MakeText("Title", strip, kCentre, {560, 120}, "Glamoria", 64, kRose, {-20, 0});
        AdCanvas::MakeText("Line", strip, {1.0f, 0.5f}, {300, 120}, "New looks every day!", 36,
                           kPlum, {-20, 0});
        return;
    }
    // Here the background is the card itself, so SetBackgroundColor recolours the whole card, not
    // a border.
    background_ = AdCanvas::MakeImage("Background", root, kBottom, {600, 500}, kPink, {0, 40});
    RectTransform& card = background_->rectTransform();
    AdCanvas::MakeImage("Header", card, {0.5f, 1.0f}, {600, 120}, kRose);
    AdCanvas::MakeText("Title", card, {0.5f, 1.0f}, {560, 120}, "Glamoria", 72, Color::White());
    for (int i = 0; i < 3; ++i) {
        // Offsets of -110, 0 and 110 centre the row, with gaps of 40 between nails 70 wide.
        AdCanvas::MakeImage("Nail", card, kCentre, {70, 120}, kPolishes[i],
                            {(static_cast<float>(i) - 1) * 110, 20});
    }
    AdCanvas::MakeText("Line", card, kBottom, {560, 120}, "Paint, pattern, sparkle. Play now!", 38,
                       kPlum, {0, 20});
}

void AdView::SetBackgroundColor(Color color) {
    background_->SetColor(color);
}
Color AdView::BackgroundColor() const {
    return background_->GetColor();
}
void AdView::SetVisible(bool visible) {
    gameObject().SetActive(visible);
}
bool AdView::Visible() const {
    return gameObject().ActiveSelf();
}

}  // namespace Engine
