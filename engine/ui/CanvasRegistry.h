#pragma once
// The world's enabled canvases. At the start of every frame (in the input phase, right
// after input has been read) it lays the root canvases over the screen as the input
// system reports it, so layout and pointer positions agree before the event system runs.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace Engine {

class Canvas;
class World;

class CanvasRegistry {
public:
    explicit CanvasRegistry(World& world);
    ~CanvasRegistry();
    CanvasRegistry(const CanvasRegistry&) = delete;
    CanvasRegistry& operator=(const CanvasRegistry&) = delete;

    // A canvas registers when enabled (and is laid out at once) and leaves when disabled.
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

    // Enabled root canvases from the bottom one to the top one.
    std::vector<Canvas*> RootCanvasesInDrawOrder() const;
    // The screen size in pixels, as the input system reports it.
    Vector2 ScreenSize() const;

private:
    void LayOutAll();

    World& world_;
    ConnectionId hook_;
    std::vector<Canvas*> canvases_;
    std::uint64_t lastSerial_ = 0;
};

}  // namespace Engine
