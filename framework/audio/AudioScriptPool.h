#pragma once
// The clip player's pool: a player is free again once its source has stopped playing.
#include "framework/audio/AudioScript.h"
#include "framework/pools/BasePool.h"

namespace LFramework {

class AudioScriptPool : public BasePool<AudioScript> {
public:
    using BasePool::BasePool;

protected:
    bool IsActive(AudioScript& item) const override { return item.IsPlaying(); }
};

}  // namespace LFramework
