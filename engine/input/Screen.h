#pragma once
// The screen (or window) in pixels, as the platform reports it to the InputSystem.
namespace Engine {

class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
    // The sleep timeout of a phone: NeverSleep keeps the screen lit, SystemSetting
    // leaves it to the device.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
    static void SetSleepTimeout(int timeout);
    static bool MaySleep();
};

}  // namespace Engine
