#pragma once
// One still frame that exercises the whole engine (`glamoria --engine-showcase`), laid out
// for a 1080 x 1920 portrait screen: six labelled cards drawn by the camera (rotated and
// scaled sprites, nail masks clipping solid and gradient polish, three stacked polish
// layers, a pattern at two zoom factors, a sticker clipped by a sprite mask, particles)
// over a background picture, and a canvas panel below them with a sliced panel, a 60 %
// filled bar, the text 01:00:05, a button and a horizontal recycling list of 30 cells
// scrolled to cell 12. The pictures come from the baked art (Engine::SpriteLibrary).
#include <span>
#include <string_view>

namespace Engine {
class Scene;
class World;
}  // namespace Engine

namespace Game::App {

inline constexpr std::string_view kEngineShowcaseSceneName = "EngineShowcase";
// Far above the game's own scenes, so registering it never takes one of their places.
inline constexpr int kEngineShowcaseBuildIndex = 1000;

// The list cell the list is scrolled to, and the fill of the bar.
inline constexpr int kEngineShowcaseListCell = 12;
inline constexpr int kEngineShowcaseListCells = 30;
inline constexpr float kEngineShowcaseBarFill = 0.6f;

// Builds the showcase's objects into the scene being loaded.
void BuildEngineShowcase(Engine::Scene& scene);

// Every picture the showcase draws, by name (what a start decodes ahead of building it).
std::span<const std::string_view> EngineShowcasePictures();

// Registers the showcase scene with the world and loads it at the end of this frame.
void LoadEngineShowcase(Engine::World& world);

}  // namespace Game::App
