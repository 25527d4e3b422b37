#pragma once
// What the ingame driver asks of the advertising facade (AdsManager): an interstitial,
// shown or skipped by the facade's own capping. AdsManager derives from this; Find gives
// the one in the loaded scenes.
#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace Game {

class AdsManagerSeam : public Engine::Component {
public:
    static AdsManagerSeam* Find() { return Engine::FindObjectOfType<AdsManagerSeam>(); }

    virtual void ShowInterstitial(bool force) = 0;
};

}  // namespace Game
