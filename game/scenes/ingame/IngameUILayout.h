#pragma once
// Small helpers that lay out interface objects of the scenes on the 1080 x 1920
// reference canvas: a canvas of its own: a rectangle anchored at one point of its parent, and
// pictures and buttons on it.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/services/AdView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ingame/ui/UIMove.h"

namespace Game::IngameUILayout {

// Anchor points of a parent rectangle.
inline constexpr Engine::Vector2 kTopLeft{0, 1};
inline constexpr Engine::Vector2 kTopRight{1, 1};
inline constexpr Engine::Vector2 kBottom{0.5f, 0};
inline constexpr Engine::Vector2 kCentre{0.5f, 0.5f};

inline constexpr Engine::Vector2 kCanvasSize = Engine::CanvasScaler::kDefaultReferenceResolution;

// The banner ad's strip along the bottom edge of the canvas, shown from the home screen on
// and taking the taps that land on it: controls that must take taps stand above it.
inline constexpr float kBannerHeight = Engine::AdView::kBannerSize.y;
// The gap kept between neighbouring controls, and between a control and the banner.
inline constexpr float kControlGap = 16;
// The bottom row rests on the banner: its controls, up to this tall, have their middles
// at kBottomRowY; whatever stands above the row starts at kAboveBottomRow.
inline constexpr float kBottomRowHeight = 170;
inline constexpr float kBottomRowY = kBannerHeight + kControlGap + kBottomRowHeight / 2;
inline constexpr float kAboveBottomRow = kBannerHeight + kBottomRowHeight + 2 * kControlGap;

Engine::RectTransform& RectOf(Engine::GameObject& go);

// A screen-space canvas with its scaler and raycaster, drawn in `order` among canvases.
Engine::Canvas* AddCanvas(const std::string& name, int order);

// A rectangle on the UI layer anchored at `anchor` of the parent, `at` from there.
Engine::RectTransform& AddRect(Engine::Transform& parent, const std::string& name,
                               Engine::Vector2 anchor, Engine::Vector2 size, Engine::Vector2 at);
// A rectangle that fills its parent.
Engine::RectTransform& AddStretched(Engine::Transform& parent, const std::string& name);
// A picture of the baked art (none: a plain rectangle of the image's colour).
Engine::Image* AddImage(Engine::Transform& parent, const std::string& name, std::string_view sprite,
                        Engine::Vector2 anchor, Engine::Vector2 size, Engine::Vector2 at);
Engine::Button* AddButton(Engine::Transform& parent, const std::string& name,
                          std::string_view sprite, Engine::Vector2 anchor, Engine::Vector2 size,
                          Engine::Vector2 at);
// A line of bold text in the middle of its rectangle that takes no taps.
Engine::Text* AddLabel(Engine::Transform& parent, const std::string& name, std::string text,
                       Engine::Vector2 anchor, Engine::Vector2 size, Engine::Vector2 at,
                       float fontSize, Engine::Color color);
// Slides `container` along x between its anchored x `inX` (in place) and `outX` (out of
// view), in `seconds`.
UIMove& AddHorizontalSlide(Engine::RectTransform& container, float inX, float outX,
                           float seconds = UITween::kDefaultTweenTime);
// The same along y, between `inY` and `outY`.
UIMove& AddVerticalSlide(Engine::RectTransform& container, float inY, float outY,
                         float seconds = UITween::kDefaultTweenTime);

}  // namespace Game::IngameUILayout
