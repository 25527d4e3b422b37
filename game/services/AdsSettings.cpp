/*
 * Turns the settings file into one object and copies it onto the ad facade: Main shares the loaded
 * settings, Load parses a file into a new object, and ApplyTo fills the facade's fields.
 */
#include "game/services/AdsSettings.h"

#include "game/data/ContentFile.h"
#include "game/data/MainContent.h"
#include "game/services/AdsManager.h"

namespace Game {

std::shared_ptr<const AdsSettings> AdsSettings::Main() {
    return MainContent<AdsSettings>();
}

std::shared_ptr<AdsSettings> AdsSettings::Load(std::string_view resourcePath,
                                               ContentProblems& problems) {
    return ReadContentFile(resourcePath, problems, [](const Engine::ContentNode& root) {
        auto settings = std::make_shared<AdsSettings>();
        // The one value read without a fallback; an id left out becomes empty text and the test
        // switch false.
        settings->sdkKey = root["sdkKey"].String();
        settings->bannerID = root["bannerID"].String("");
        settings->interID = root["interID"].String("");
        settings->rewardedID = root["rewardedID"].String("");
        settings->aoaID = root["aoaID"].String("");
        settings->mrecID = root["mrecID"].String("");
        settings->nativeID = root["nativeID"].String("");
        settings->isTestReward = root["isTestReward"].Bool(false);
        return settings;
    });
}

// Overwrites every setting, so an id absent from the file also clears the one the facade held.
void AdsSettings::ApplyTo(AdsManager& ads) const {
    ads.sdkKey = sdkKey;
    ads.bannerID = bannerID;
    ads.interID = interID;
    ads.rewardedID = rewardedID;
    ads.aoaID = aoaID;
    ads.mrecID = mrecID;
    ads.nativeID = nativeID;
    ads.isTestReward = isTestReward;
}

}  // namespace Game
