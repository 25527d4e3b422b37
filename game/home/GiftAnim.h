#pragma once
// The gift box of the reward presentation: it jumps and shakes, opens with a pop and a
// burst of stars, then tells whoever asked. It wears the skin of the gift of the level
// just finished. PlayAnim drops the box into place.
#include <functional>
#include <string_view>

#include "engine/anim/PuppetAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"

namespace Game {

class GiftAnim : public Engine::Component {
public:
    static constexpr std::string_view kShake = "jump-shaking";
    static constexpr std::string_view kOpen = "openbox";
    static constexpr std::string_view kDrop = "dw";
    static constexpr std::string_view kBonusSound = "bonus_01";
    static constexpr std::string_view kCreateSound = "create_01";
    // The waits of the shake and the opening.
    static constexpr float kShakeSeconds = 1.5f;
    static constexpr float kPopSeconds = 1;
    static constexpr float kOpenSeconds = 1.5f;
    static constexpr float kSecondPopSeconds = 0.5f;
    static constexpr float kStarSeconds = 0.5f;

    // Set in the scene.
    Engine::Ref<Engine::PuppetAnimation> skeletonAnimation;
    Engine::Ref<Engine::GameObject> star;

    Engine::Routine IEhakeAndOpen(std::function<void()> onPlayDone);
    void ShakeAndOpen(std::function<void()> onPlayDone);
    // Plays the drop once and then calls onPlayDone (may be none).
    void PlayAnim(std::function<void()> onPlayDone);

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsFrameCalls() const override { return false; }

private:
    void StopListening();

    Engine::ConnectionId dropDone = 0;
};

}  // namespace Game
