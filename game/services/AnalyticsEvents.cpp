/*
 * Turns each game or ad happening into an event name and a list of key and value texts. Most
 * functions build the list and hand it to Send, which looks up HandleFireBase for that one call;
 * LevelStart and LevelComplete go to methods of their own there. Nothing is queued, so an event
 * raised while there is no instance is lost.
 */
#include "game/services/AnalyticsEvents.h"

#include "game/services/HandleFireBase.h"

namespace Game::AnalyticsEvents {

// The single exit for events with free-form parameters, including those built by the templates in
// the header.
void Send(const std::string& eventName, const std::vector<FirebaseParam>& params) {
    if (HandleFireBase* analytics = HandleFireBase::Instance()) {
        analytics->LogEventWithParameter(eventName, params);
    }
}

// Bypasses Send, so the event's name and parameters are chosen by LogEventStart.
void LevelStart(int level) {
    if (HandleFireBase* analytics = HandleFireBase::Instance()) analytics->LogEventStart(level);
}

void LevelComplete(int level, int timeplayed) {
    if (HandleFireBase* analytics = HandleFireBase::Instance()) {
        analytics->LogEventComplete(level, timeplayed);
    }
}

void SelectNail(int level, int nailIndex) {
    // The braces build FirebaseParam objects, which turn the numbers into decimal text: level 3
    // and nail 0 are sent as "3" and "0", and free design as "-1".
    Send("select_nail", {{"level", level}, {"zt_id", nailIndex}});
}

void FinishNail(int level, int nailIndex) {
    Send("finish_nail", {{"level", level}, {"zt_id", nailIndex}});
}

void PlayGame(const std::string& mode) {
    Send("play_game", {{"zt_value", mode}});
}

void SelectPatternColor(float colorId, int itemId, int level) {
    // The colour id is a float and goes through AnalyticsText, whose 7-digit limit hides the error
    // of widening it to double: 0.1f is sent as "0.1".
    Send("select_pattern_color", {{"zt_value", colorId}, {"zt_id", itemId}, {"level", level}});
}

void SelectPattern(int patternId, int level) {
    Send("select_pattern", {{"zt_id", patternId}, {"level", level}});
}

void SelectSticker(int stickerId, int level) {
    Send("select_sticker", {{"zt_id", stickerId}, {"level", level}});
}

void SelectIcon(int iconId, int level) {
    Send("select_icon", {{"zt_id", iconId}, {"level", level}});
}

void ChangeBg(int backgroundIndex) {
    Send("change_bg", {{"zt_id", backgroundIndex}});
}

void ChangeSkin(int skinId) {
    Send("change_skin", {{"zt_id", skinId}});
}

void ClickButton(const std::string& position) {
    Send("click_button", {{"position", position}});
}

void UserAge(int age) {
    Send("user_age", {{"zt_value", age}});
}

void AdInterLoad() {
    // An empty list still sends the event, only without parameters.
    Send("ad_inter_load", {});
}

void AdInterLoadFail(const std::string& errorCode) {
    Send("ad_inter_load_fail", {{"errormsg", errorCode}});
}

void AdInterShow() {
    Send("ad_inter_show", {});
}

void AdInterShowFail(const std::string& errorCode) {
    Send("ad_inter_show_fail", {{"errormsg", errorCode}});
}

void AdInterClick() {
    Send("ad_inter_click", {});
}

void AdsRewardOffer(const std::string& placement) {
    Send("ads_reward_offer", {{"placement", placement}});
}

void AdsRewardShow(const std::string& placement) {
    Send("ads_reward_show", {{"placement", placement}});
}

void AdsRewardClick(const std::string& placement) {
    Send("ads_reward_click", {{"placement", placement}});
}

void AdsRewardComplete(const std::string& placement) {
    Send("ads_reward_complete", {{"placement", placement}});
}

void AdsRewardLoadFail(const std::string& placement, const std::string& errorCode) {
    // The placement comes before the error code, as in AdsRewardShowFail; both are plain strings,
    // so swapping the arguments would still compile.
    Send("ads_reward_load_fail", {{"placement", placement}, {"errormsg", errorCode}});
}

void AdsRewardShowFail(const std::string& placement, const std::string& errorCode) {
    Send("ads_reward_show_fail", {{"placement", placement}, {"errormsg", errorCode}});
}

}  // namespace Game::AnalyticsEvents
