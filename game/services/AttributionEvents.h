/*
 * Names the steps of showing interstitials and rewarded videos as constants, so that senders share
 * one spelling.
 */
#pragma once
// The attribution events the ad facade sends, all without parameters:
//   HandleAppsflyer::Instance()->LogEventWithName(AttributionEvents::kIntersCallShow);
namespace Game::AttributionEvents {

inline constexpr const char* kIntersCallShow = "af_inters_call_show";
inline constexpr const char* kIntersPassedCappingTime = "af_inters_passed_capping_time";
inline constexpr const char* kIntersAvailable = "af_inters_available";
inline constexpr const char* kIntersDisplayed = "af_inters_displayed";
// Spelled with "inter" where the other interstitial names have "inters"; the text is what gets
// sent, so changing it would start a different event.
inline constexpr const char* kInterLoadFail = "af_inter_load_fail";
// The rewarded names have no counterpart to the capping step above.
inline constexpr const char* kRewardedCallShow = "af_rewarded_call_show";
inline constexpr const char* kRewardedAvailable = "af_rewarded_available";
inline constexpr const char* kRewardedAdDisplayed = "af_rewarded_ad_displayed";
inline constexpr const char* kRewardedAdCompleted = "af_rewarded_ad_completed";

}  // namespace Game::AttributionEvents
