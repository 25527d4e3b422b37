#pragma once
// The two questions of a first start, kept in the stored settings: whether the player
// agreed to the consent screen, and that the age question has been answered. Each is
// asked once per installation.
#include <string_view>

namespace Game::FirstStartChoices {

inline constexpr std::string_view kConsentKey = "Consent";  // 1 agreed, 0 declined
inline constexpr std::string_view kAgeAskedKey = "AgeAsked";

bool ConsentAsked();
bool ConsentGiven();
void SaveConsent(bool agreed);
bool AgeAsked();
void SaveAgeAsked();

}  // namespace Game::FirstStartChoices
