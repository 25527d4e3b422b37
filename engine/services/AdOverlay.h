#pragma once
// The local ad network's full-screen ad: a house promo of Glamoria over the whole
// screen, above every game canvas. A countdown runs on real time (the game's time is
// stopped while it shows); once it is over the close button appears. A tap on the
// promo counts as a click.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/services/AdFormat.h"

namespace Engine {

class Button;
class Text;

class AdOverlay : public Component {
public:
    // Places the overlay for an ad of a full-screen format; it is kept across scene loads.
    // A rewarded one tells whether it pays out at the end of the countdown.
    static AdOverlay* Create(AdFormat format, float countdownSeconds, bool paysReward = false);

    Signal<> countdownFinished;
    Signal<> clicked;
    // Raised once the player closed it; the overlay is gone at the end of the frame.
    Signal<> closed;

    float SecondsLeft() const { return secondsLeft_; }
    bool CanClose() const { return secondsLeft_ <= 0; }
    Button& CloseButton() const { return *closeButton_; }
    Button& PromoButton() const { return *promoButton_; }
    // What the countdown shows: the whole seconds left.
    const std::string& CountdownText() const;

protected:
    void Update() override;

private:
    void Build(AdFormat format);
    void ShowCountdown();
    void Close();

    float secondsLeft_ = 0;
    bool paysReward_ = false;
    bool closing_ = false;
    Ref<Button> closeButton_;
    Ref<Button> promoButton_;
    Ref<Text> countdown_;
    Ref<Text> rewardLine_;
};

}  // namespace Engine
