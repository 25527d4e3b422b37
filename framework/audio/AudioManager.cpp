#include "framework/audio/AudioManager.h"

namespace LFramework {

void AudioManager::Awake() {
    HardSingleton::Awake();
    // Players are empty objects with an AudioScript, waiting inactive until used.
    _pool = std::make_unique<AudioScriptPool>(Engine::Template{}, &transform(), PoolInitCount);
}

AudioScript* AudioManager::Play(const AudioConfig& config, bool loop) {
    AudioScript* player = _pool->GetItem();
    player->Play(config, loop);
    return player;
}

AudioScript* AudioManager::PlayFadeIn(const AudioConfig& config, float fadeInDuration, bool loop) {
    AudioScript* player = Play(config, loop);
    player->FadeIn(fadeInDuration);
    return player;
}

}  // namespace LFramework
