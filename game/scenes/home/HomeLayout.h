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
inline constexpr float kDesignButtonsY = -2.55f;
inline constexpr float kDesignButtonsGap = 1.95f;
inline constexpr float kDesignButtonScale = 0.52f;
// The home mascot stands here (the mascot itself comes with the home popups).
inline constexpr Engine::Vector3 kMascotAt{0, -4.4f, 0};

// Canvas sort orders.
inline constexpr int kMapUICanvasOrder = 5;
inline constexpr int kHomeUICanvasOrder = 10;
inline constexpr int kPopupCanvasOrder = 20;

}  // namespace Game::Scenes::HomeLayout
