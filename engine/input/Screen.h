#pragma once
// The screen (or window) in pixels, as the platform reports it to the InputSystem.
namespace Engine {

class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
};

}  // namespace Engine
