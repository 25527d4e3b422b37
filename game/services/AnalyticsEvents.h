#pragma once
// The game's analytics events, each with its parameter keys in order, sent through
// the scene's HandleFireBase (nothing is sent, and the lookup warns, without one).
// "level" is the current level index, or -1 in free design.
#include <string>
#include <vector>

#include "game/services/FirebaseParam.h"

namespace Game::AnalyticsEvents {

inline constexpr const char* kLevelMode = "Level Mode";  // "play_game" values
inline constexpr const char* kFreeMode = "Free Mode";
inline constexpr const char* kHome = "Home";  // "click_button" positions
inline constexpr const char* kCapture = "Capture";

void Send(const std::string& eventName, const std::vector<FirebaseParam>& params);

void LevelStart(int level);
// Whole seconds since the level started.
void LevelComplete(int level, int timeplayed);
void SelectNail(int level, int nailIndex);
void FinishNail(int level, int nailIndex);
// gameplayType: EGameplayType.
template <NamedEnumeration E>
void PlayGameType(E gameplayType) {
    Send("play_game_type", {{"zt_value", gameplayType}});
}
// mode: kLevelMode or kFreeMode.
void PlayGame(const std::string& mode);
// paintType: EPaintType.
template <NamedEnumeration E>
void SelectPaint(E paintType, float colorId, int itemId, int level) {
    Send("select_paint",
         {{"paint_type", paintType}, {"zt_value", colorId}, {"zt_id", itemId}, {"level", level}});
}
void SelectPatternColor(float colorId, int itemId, int level);
void SelectPattern(int patternId, int level);
void SelectSticker(int stickerId, int level);
void SelectIcon(int iconId, int level);
// brushType: EBrushType.
template <NamedEnumeration E>
void SelectBrush(E brushType) {
    Send("select_brush", {{"zt_id", brushType}});
}
void ChangeBg(int backgroundIndex);
void ChangeSkin(int skinId);
// designType: EDesignType.
template <NamedEnumeration E>
void ChangeNailMask(E designType, int maskId) {
    Send("change_nail_mask", {{"design_type", designType}, {"zt_id", maskId}});
}
// position: kHome or kCapture.
void ClickButton(const std::string& position);
// -1 when the choice is not a number.
void UserAge(int age);
// mascot: EMascotName.
template <NamedEnumeration E>
void SelectMascot(E mascot) {
    Send("select_mascot", {{"zt_value", mascot}});
}
// position: ETutotialPosition.
template <NamedEnumeration E>
void StartTutorial(E position) {
    Send("start_tutorial", {{"position", position}});
}
template <NamedEnumeration E>
void CompleteTutorial(E position) {
    Send("complete_tutorial", {{"position", position}});
}

// The ad facade's reports.
void AdInterLoad();
void AdInterLoadFail(const std::string& errorCode);
void AdInterShow();
void AdInterShowFail(const std::string& errorCode);
void AdInterClick();
void AdsRewardOffer(const std::string& placement);
void AdsRewardShow(const std::string& placement);
void AdsRewardClick(const std::string& placement);
void AdsRewardComplete(const std::string& placement);
void AdsRewardLoadFail(const std::string& placement, const std::string& errorCode);
void AdsRewardShowFail(const std::string& placement, const std::string& errorCode);

}  // namespace Game::AnalyticsEvents
