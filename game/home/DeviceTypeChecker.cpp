/*
 * Tells tablets from phones by diagonal and proportions; the calls without arguments pass the
 * current screen to the ones that calculate.
 */
#include "game/home/DeviceTypeChecker.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Screen.h"

namespace Game {

ENUM_Device_Type DeviceTypeChecker::GetDeviceType() {
    return DeviceTypeOf(Engine::Screen::Width(), Engine::Screen::Height(), Engine::Screen::Dpi());
}

float DeviceTypeChecker::DeviceDiagonalSizeInInches() {
    return DiagonalInches(Engine::Screen::Width(), Engine::Screen::Height(), Engine::Screen::Dpi());
}

float DeviceTypeChecker::DiagonalInches(int width, int height, float dpi) {
    // Written this way to catch NaN as well as zero and below. The diagonal of 0 then makes the
    // device a phone.
    if (!(dpi > 0)) return 0;
    const float w = static_cast<float>(width) / dpi;
    const float h = static_cast<float>(height) / dpi;
    return std::sqrt(w * w + h * h);
}

ENUM_Device_Type DeviceTypeChecker::DeviceTypeOf(int width, int height, float dpi) {
    const int longSide = std::max(width, height);
    const int shortSide = std::max(std::min(width, height), 1);
    const bool large = DiagonalInches(width, height, dpi) > kTabletDiagonalInches;
    // The division is whole: 2048 by 1536 gives 1 and can be a tablet, while 2160 by 1080 gives 2
    // and is a phone.
    return large && longSide / shortSide <= 1 ? ENUM_Device_Type::Tablet : ENUM_Device_Type::Phone;
}

}  // namespace Game
