#include "game/popups/FirstStartChoices.h"

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

namespace Game::FirstStartChoices {

using Engine::PlayerPrefs;

namespace {

// The answer is written at once: a first start that ends here must not ask again.
void Keep(std::string_view key, int value) {
    PlayerPrefs::SetInt(key, value);
    if (const Engine::WriteResult saved = PlayerPrefs::Save(); !saved.Ok())
        Engine::Log::Warning("settings: the answer to {} is not saved: {}", key, saved.Error());
}

}  // namespace

bool ConsentAsked() {
    return PlayerPrefs::HasKey(kConsentKey);
}
bool ConsentGiven() {
    return PlayerPrefs::GetInt(kConsentKey, 0) == 1;
}
void SaveConsent(bool agreed) {
    Keep(kConsentKey, agreed ? 1 : 0);
}
bool AgeAsked() {
    return PlayerPrefs::HasKey(kAgeAskedKey);
}
void SaveAgeAsked() {
    Keep(kAgeAskedKey, 1);
}

}  // namespace Game::FirstStartChoices
