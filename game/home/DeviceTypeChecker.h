#pragma once
// What kind of device the game runs on, from the screen's size in pixels and its dots
// per inch: a tablet has a diagonal of more than 6.5 inches and a long side less than
// twice its short side; everything else is a phone.
namespace Game {

enum class ENUM_Device_Type { Tablet = 0, Phone = 1 };

class DeviceTypeChecker {
public:
    static constexpr float kTabletDiagonalInches = 6.5f;

    static ENUM_Device_Type GetDeviceType();
    static float DeviceDiagonalSizeInInches();

    // The same for a screen of that size and density.
    static ENUM_Device_Type DeviceTypeOf(int width, int height, float dpi);
    static float DiagonalInches(int width, int height, float dpi);
};

}  // namespace Game
