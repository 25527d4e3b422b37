#pragma once
// Where the level scene puts its world: the camera, the two sets and the picture inside
// each set. The driver moves a whole set between fixed poses (the overview at (5, 2.45)
// scale 2.5, one close-up per nail from the tuning lists, the capture poses), so the
// picture's place inside the set is chosen to make every close-up bring its nail's bed
// to nearly the same point of the world, the focus, and the camera is chosen to show
// the focus left of the middle (the pickers' strips stand on the right) and the whole
// set in the overview, which the driver stands right of the origin.
#include <string_view>

#include "engine/core/Math.h"

namespace Game::Scenes {

// 100 picture pixels per world unit, like the baked art.
inline constexpr float kPixelsPerUnit = 100;

// The level camera: 22.8 units tall, 12.8 wide on a 9:16 screen.
inline constexpr Engine::Vector3 kLevelCameraPosition{2.9f, 2.6f, -10};
inline constexpr float kLevelCameraSize = 11.4f;
// The free design's camera, as large, looks at its overview (the set at the origin) and
// has no strips to leave room for.
inline constexpr Engine::Vector3 kFreeCameraPosition{0, 2.2f, -10};

// The camera the level's picture is taken with: the set's final frame, (0, 2) for a
// hand and (0, 2.45) for a foot at scale 2.5, fills it.
inline constexpr Engine::Vector3 kPictureCameraPosition{0, 2.2f, -10};
inline constexpr float kPictureCameraSize = 8.4f;

// Object layers of the two cameras' backdrops.
inline constexpr int kLevelBackdropLayer = 8;
inline constexpr int kPictureBackdropLayer = 9;

// The picture of the hand (or foot) inside its set: its scale and the set-space point of
// its middle. With these the tuning's close-ups of the hand meet within 0.3 units of
// (-0.24, 1.5) and those of the foot within 0.2 of (1.06, 1.95).
struct SetPictureLayout {
    float scale;
    Engine::Vector2 offset;
};
inline constexpr SetPictureLayout kHandPicture{0.406f, {-0.04f, -0.04f}};
inline constexpr SetPictureLayout kFootPicture{0.395f, {0.02f, 0.13f}};

// A nail is as wide as its bed in the picture; its tap target is this much larger than
// the nail, so a finger tip on the finger's end counts too.
inline constexpr float kNailTapMargin = 1.5f;

// Sorting on the "Item" layer: the skin picture, the single-finger pictures over it (both
// show while they cross-fade, and their depths alone would order them by rounding as the
// set turns), then each nail's layers in a band of its own, the decals drawn where its
// sticker and icons layers stand, its marker last.
inline constexpr int kSkinOrder = 0;
inline constexpr int kFingerOrder = 1;
inline constexpr int kNailOrderBand = 20;
inline constexpr int kNailFirstOrder = 20;

}  // namespace Game::Scenes
