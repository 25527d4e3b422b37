#pragma once
// One camera's share of a draw list: what it sees, in drawing order, with the mask
// buffer rewritten whenever the next masked renderer is under other sprite masks.
//
// Drawing order: sorting layer, then order in layer, then depth (farther first), then
// creation. A sorting group takes one place in its parent's order (by its own layer,
// order and depth) and sorts its renderers inside that place.
#include <span>
#include <vector>

#include "engine/render/DrawList.h"

namespace Engine {

class Camera;
class Renderer;
class SortingLayers;
class SpriteMask;

struct CameraPassInputs {
    std::span<Renderer* const> renderers;
    std::span<SpriteMask* const> masks;
    const SortingLayers& layers;
};

// The renderers the camera draws, in drawing order, for a target of the list's size.
std::vector<const Renderer*> DrawingOrder(const Camera& camera, const CameraPassInputs& in,
                                          int targetWidth, int targetHeight);

// Clears (when the camera clears) and adds everything the camera shows.
void AddCameraPass(const Camera& camera, const CameraPassInputs& in, DrawList& list);

}  // namespace Engine
