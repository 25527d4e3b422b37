#pragma once
// How the local ad network behaves, read from ads.json in the data folder:
//   {"reward": true, "countdown_seconds": 5,
//    "interstitial": {"fill": false, "load_latency_seconds": 2, "load_error_code": "204",
//                     "display_error_code": "-23", "revenue": 0.012}}
// Every key is optional; a format not named keeps its defaults. `fill` false makes
// every load of the format fail with `load_error_code`; a non-empty
// `display_error_code` makes every show fail with it. With `reward` false rewarded ads
// never pay out. A missing file gives the defaults; an unreadable or malformed one
// gives them with a warning.
#include <array>
#include <filesystem>
#include <string>

#include "engine/services/AdFormat.h"

namespace Engine {

struct AdFormatSettings {
    bool fill = true;
    float loadLatencySeconds = 0.5f;
    std::string loadErrorCode = "204";  // "no fill"
    std::string displayErrorCode;       // empty: shows succeed
    double revenue = 0.01;              // per impression, in US dollars
};

struct AdNetworkSettings {
    static constexpr const char* kFileName = "ads.json";

    std::array<AdFormatSettings, kAdFormats.size()> formats;
    bool reward = true;
    // How long a full-screen ad runs before it can be closed (and a rewarded one pays).
    float countdownSeconds = 5;
    // The network named in revenue reports.
    std::string networkName = "Glamoria House Ads";

    AdFormatSettings& For(AdFormat format) { return formats[static_cast<std::size_t>(format)]; }
    const AdFormatSettings& For(AdFormat format) const {
        return formats[static_cast<std::size_t>(format)];
    }

    static AdNetworkSettings Load(const std::filesystem::path& file);
};

}  // namespace Engine
