#pragma once
// The extension point for what draws over the cameras in screen pixels (the UI
// toolkit's canvases). After every camera has rendered to the screen, the render
// service asks each registered layer, in ascending sort order (ties: the order of
// registration), to add its quads to the screen's draw list.
#include "engine/render/DrawList.h"

namespace Engine {

class ScreenSpaceLayer {
public:
    virtual ~ScreenSpaceLayer() = default;
    virtual int SortOrder() const = 0;
    // list covers the whole screen; its size is the screen size in pixels.
    virtual void DrawScreenSpace(DrawList& list) = 0;
};

}  // namespace Engine
