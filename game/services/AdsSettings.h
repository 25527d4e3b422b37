#pragma once
// The ad facade's settings, read from its settings file: the mediation SDK key, the ad
// unit ids and the test-reward switch.
#include <memory>
#include <string>
#include <string_view>

namespace Game {

class AdsManager;
class ContentProblems;

struct AdsSettings {
    static constexpr std::string_view kResourcePath = "SingletonAssets/Game.AdsManager";

    std::string sdkKey;
    std::string bannerID;
    std::string interID;
    std::string rewardedID;
    std::string aoaID;
    std::string mrecID;
    std::string nativeID;
    bool isTestReward = false;

    // The game's settings, loaded once; none (logged) while the file has problems.
    static std::shared_ptr<const AdsSettings> Main();
    static std::shared_ptr<AdsSettings> Load(std::string_view resourcePath,
                                             ContentProblems& problems);

    void ApplyTo(AdsManager& ads) const;
};

}  // namespace Game
