#pragma once
// The ad formats the ad network serves.
#include <array>
#include <string_view>

namespace Engine {

enum class AdFormat { Interstitial, Rewarded, Banner, MediumRectangle, AppOpen };

inline constexpr std::array<AdFormat, 5> kAdFormats = {AdFormat::Interstitial, AdFormat::Rewarded,
                                                       AdFormat::Banner, AdFormat::MediumRectangle,
                                                       AdFormat::AppOpen};

// Also the format's key in the ad network's settings file.
constexpr std::string_view ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::Banner:
            return "banner";
        case AdFormat::MediumRectangle:
            return "mrec";
        case AdFormat::AppOpen:
            return "app_open";
    }
    return "?";
}

// Full-screen formats cover the game until closed; the others are views on a screen edge.
constexpr bool IsFullScreen(AdFormat format) {
    return format == AdFormat::Interstitial || format == AdFormat::Rewarded ||
           format == AdFormat::AppOpen;
}

}  // namespace Engine
