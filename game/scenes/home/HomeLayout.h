#pragma once
// Where the home scene's objects stand. The map camera shows 10.8 world units from
// bottom to top (a 9:16 screen: 6.075 across); each map is 12.15 units wide and 10.8
// tall, so the camera sees half a map; the maps stand side by side in real-index order
// with the centre map (2) at x = 0.
#include "engine/core/Math.h"

namespace Game::Scenes::HomeLayout {

inline constexpr float kCameraSize = 5.4f;
inline constexpr float kMapWidth = 12.15f;
inline constexpr float kMapHeight = 10.8f;
inline constexpr int kCenterMap = 2;

// Drawing orders on the map.
inline constexpr int kMapOrder = 0;
inline constexpr int kBoardOrder = 10;
inline constexpr int kCellOrder = 20;
inline constexpr int kPanelOrder = 40;

// The level panel on the centre map, and the design buttons below it.
inline constexpr Engine::Vector3 kPanelAt{0, 1.25f, 0};
inline constexpr float kPanelScale = 0.76f;
inline constexpr float kDesignButtonsY = -1.85f;
inline constexpr float kDesignButtonsGap = 1.95f;
inline constexpr float kDesignButtonScale = 0.52f;
// The home mascot: what scales in and out stands here, the puppet's feet below it,
// and the button of the mascot choice beside it.
// It stands on the grass below the design buttons, its touch area clear of theirs and
// 16 canvas units above the banner's strip (the camera's 10.8 units are 1920 canvas units).
inline constexpr Engine::Vector3 kMascotAt{0, -3.6f, 0};
inline constexpr Engine::Vector3 kMascotFeetAt{0, -0.7f, 0};
inline constexpr float kMascotScale = 0.24f;
inline constexpr Engine::Vector2 kMascotTouchSize{1.1f, 1.5f};
inline constexpr Engine::Vector3 kMascotButtonAt{1.0f, -0.3f, 0};
inline constexpr float kMascotButtonScale = 0.42f;
// In the button's own units (its picture is 1.6 x 1.68).
inline constexpr Engine::Vector2 kMascotButtonSize{1.6f, 1.68f};

// Canvas sort orders.
inline constexpr int kMapUICanvasOrder = 5;
inline constexpr int kHomeUICanvasOrder = 10;
inline constexpr int kPopupCanvasOrder = 20;

}  // namespace Game::Scenes::HomeLayout
