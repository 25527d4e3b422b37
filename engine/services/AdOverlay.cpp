/*
 * Shows a full-screen promotion whose close button stays hidden until a countdown runs out. Create
 * puts the component on a new canvas, fills in its fields, has Build make the pictures and
 * ShowCountdown set their first state; after that Update counts down and refreshes them until the
 * time is up. Touches and the end of the countdown are passed on through signals, which leaves
 * rewards and notifications to whoever subscribes.
 */
#include "engine/services/AdOverlay.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/AdCanvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

constexpr Color kBackdrop{0.16f, 0.06f, 0.21f, 0.96f};
constexpr Color kCard{1.0f, 0.88f, 0.92f, 1};
constexpr Color kRose{0.92f, 0.33f, 0.55f, 1};
constexpr Color kPlum{0.36f, 0.13f, 0.36f, 1};
constexpr Color kSkin{0.98f, 0.80f, 0.69f, 1};
constexpr Color kShine{1, 1, 1, 0.55f};
// One colour per nail: DrawNails indexes this with 0 to 4, so fewer than five entries would read
// past the end.
constexpr Color kPolishes[] = {
    {0.98f, 0.45f, 0.42f, 1},  // coral
    {0.70f, 0.55f, 0.93f, 1},  // lilac
    {0.42f, 0.84f, 0.72f, 1},  // mint
    {0.98f, 0.78f, 0.30f, 1},  // gold
    {0.92f, 0.33f, 0.55f, 1},  // rose
};

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kBottom{0.5f, 0.0f};
constexpr Vector2 kTopRight{1.0f, 1.0f};

const char* Tagline(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return "Stay to the end of this little show and your reward is yours!";
        case AdFormat::AppOpen:
            return "Welcome back! Your nail studio is open and a fresh look is waiting.";
        default:
            return "New polishes, patterns and stickers are waiting. Design your next look!";
    }
}

// Five nails on fingertips, the middle one tallest.
void DrawNails(RectTransform& card) {
    RectTransform* hand = AdCanvas::MakeRect("Hand", card, kCentre, {700, 420}, {0, 60});
    AdCanvas::MakeImage("Palm", *hand, kBottom, {640, 120}, kSkin);
    constexpr float kHeights[] = {230, 290, 320, 290, 220};
    for (int i = 0; i < 5; ++i) {
        // Centres the row: x runs -264, -132, 0, 132, 264.
        const float x = (static_cast<float>(i) - 2) * 132;
        AdCanvas::MakeImage("Finger", *hand, kBottom, {112, kHeights[i]}, kSkin, {x, 90});
        // Places the nail just under the fingertip: a finger of 230 standing at 90 ends at 320,
        // and its nail spans 188 to 308.
        Image* nail = AdCanvas::MakeImage("Nail", *hand, kBottom, {84, 120}, kPolishes[i],
                                          {x, 90 + kHeights[i] - 132});
        AdCanvas::MakeImage("Shine", nail->rectTransform(), {0.3f, 0.75f}, {14, 48}, kShine);
    }
}

}  // namespace

AdOverlay* AdOverlay::Create(AdFormat format, float countdownSeconds, bool paysReward) {
    Canvas* canvas = AdCanvas::Create("AdOverlay");
    // Keeps the ad up when the game changes scenes under it.
    DontDestroyOnLoad(&canvas->gameObject());
    auto* overlay = canvas->gameObject().AddComponent<AdOverlay>();
    overlay->paysReward_ = paysReward;
    overlay->secondsLeft_ = std::max(0.0f, countdownSeconds);
    // Build must come before ShowCountdown, which writes to the texts and buttons made there.
    overlay->Build(format);
    overlay->ShowCountdown();
    return overlay;
}

void AdOverlay::Build(AdFormat format) {
    auto& root = static_cast<RectTransform&>(transform());
    // The backdrop takes every touch, so nothing under the ad answers.
    Image* backdrop = AdCanvas::MakeImage("Backdrop", root, kCentre, {0, 0}, kBackdrop);
    backdrop->rectTransform().StretchToParent();

    Image* card = AdCanvas::MakeImage("Promo", root, kCentre, {880, 1280}, kCard);
    promoButton_ = card->gameObject().AddComponent<Button>();
    promoButton_->SetTargetGraphic(card);
    promoButton_->onClick.Subscribe([this] { clicked.Raise(); });
    RectTransform& cardRect = card->rectTransform();

    Image* header = AdCanvas::MakeImage("Header", cardRect, kTop, {880, 230}, kRose);
    // Lets touches through to the card behind, which carries the promo button.
    header->SetRaycastTarget(false);
    AdCanvas::MakeText("Title", header->rectTransform(), kCentre, {820, 140}, "Glamoria", 110,
                       Color::White(), {0, 10});
    AdCanvas::MakeText("Subtitle", header->rectTransform(), kBottom, {820, 60},
                       "the nail studio in your pocket", 40, Color::White(), {0, 14});
    DrawNails(cardRect);
    AdCanvas::MakeText("Tagline", cardRect, kBottom, {760, 200}, Tagline(format), 50, kPlum,
                       {0, 330});
    Image* play = AdCanvas::MakeImage("PlayNow", cardRect, kBottom, {460, 130}, kRose, {0, 110});
    play->SetRaycastTarget(false);
    AdCanvas::MakeText("PlayNowLabel", play->rectTransform(), kCentre, {440, 110}, "Play now", 60,
                       Color::White());
    // Other formats get no reward line, which is why ShowCountdown tests the pointer.
    if (format == AdFormat::Rewarded) {
        rewardLine_ = AdCanvas::MakeText("RewardLine", root, kBottom, {900, 80}, "", 46,
                                         Color::White(), {0, 120});
    }

    countdown_ = AdCanvas::MakeText("Countdown", root, kTopRight, {140, 140}, "", 64,
                                    Color::White(), {-40, -60});
    // Shares the corner with the countdown; ShowCountdown has one of the two active at a time.
    Image* close = AdCanvas::MakeImage("Close", root, kTopRight, {220, 110}, kPlum, {-40, -60});
    AdCanvas::MakeText("CloseLabel", close->rectTransform(), kCentre, {200, 100}, "Close", 52,
                       Color::White());
    closeButton_ = close->gameObject().AddComponent<Button>();
    closeButton_->SetTargetGraphic(close);
    closeButton_->onClick.Subscribe([this] { Close(); });
}

const std::string& AdOverlay::CountdownText() const {
    return countdown_->GetText();
}

void AdOverlay::Update() {
    // Stops here once the time is up, so countdownFinished is raised no more than once.
    if (secondsLeft_ <= 0) return;
    // Unscaled time keeps the ad counting while the game's time scale is zero.
    secondsLeft_ -= Time::UnscaledDeltaTime();
    ShowCountdown();
    if (secondsLeft_ <= 0) countdownFinished.Raise();
}

void AdOverlay::ShowCountdown() {
    const bool over = secondsLeft_ <= 0;
    // Rounded up, so 4.2 shows 5 and the last fraction of a second shows 1, never 0.
    countdown_->SetText(over ? "" : std::to_string(static_cast<int>(std::ceil(secondsLeft_))));
    countdown_->gameObject().SetActive(!over);
    closeButton_->gameObject().SetActive(over);
    if (rewardLine_) {
        if (!paysReward_) {
            rewardLine_->SetText("Thanks for watching!");
        } else {
            // Reads back the number just set on countdown_, so the two texts agree; that text has
            // to be set first.
            rewardLine_->SetText(over ? "Reward earned!"
                                      : "Your reward arrives in " + countdown_->GetText() + " s");
        }
    }
}

void AdOverlay::Close() {
    if (!CanClose() || closing_) return;
    // A second touch before the object is gone stops at the test above, so closed is raised once.
    closing_ = true;
    // The signal raised next belongs to this component, so the code counts on Destroy taking
    // effect later, not at once.
    Destroy(&gameObject());
    closed.Raise();
}

}  // namespace Engine
