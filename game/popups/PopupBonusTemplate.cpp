/*
 * Builds the bonus dialog's object tree and wires it to PopupBonus. Build makes the card, adds the
 * component and hands it what it works with while open: the entry templates, the ring they go
 * under, and the button and icon that pulse. The entry builders prepare only the bubble and its
 * image slots; the item's own colour or picture arrives later through the entry's Construct.
 * RegisterPopupBonusTemplate puts the template into the library under its name.
 */
#include "game/popups/PopupBonusTemplate.h"

#include <string>

#include "engine/core/TemplateLibrary.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"
#include "game/popups/BonusEntry.h"
#include "game/popups/PopupBonus.h"
#include "game/popups/PopupFrameTemplate.h"

namespace Game {

namespace {

namespace Frame = PopupFrameTemplate;

constexpr Engine::Vector2 kSize{920, 1180};
constexpr Engine::Vector2 kRingAt{0, 60};
constexpr Engine::Vector2 kRingGlow{640, 640};
constexpr Engine::Vector2 kGiftSize{170, 170};
// At PopupBonus::kRingRadius of 200, a bubble this wide reaches from 100 to 300 units from the
// ring's centre. At the top of the ring it so clears the gift, whose half height is 85, and stays
// within the glow, whose half height is 320.
constexpr float kEntrySize = 200;
constexpr float kItemSize = 130;
constexpr Engine::Color kNailTint{0.9f, 0.85f, 1, 1};
// The bottle pictures are 200 x 240 pixels.
constexpr Engine::Vector2 kBottle{110, 132};
constexpr Engine::Vector2 kClaimSize{460, 150};
constexpr Engine::Vector2 kClaimAt{0, -400};
constexpr Engine::Vector2 kIconSize{92, 97};
constexpr Engine::Vector2 kIconAt{-150, 4};

// An entry's root: a round bubble of kEntrySize.
Engine::GameObject* EntryRoot(const std::string& name) {
    auto* go = Engine::GameObject::Create<Engine::RectTransform>(name);
    go->SetLayer(Engine::kUILayer);
    static_cast<Engine::RectTransform&>(go->transform()).SetSizeDelta({kEntrySize, kEntrySize});
    Frame::AddPicture(*go, "Bubble", "ui/fly-bubble", {kEntrySize, kEntrySize}, {0, 0});
    return go;
}

Engine::GameObject* BuildPaintEntry() {
    Engine::GameObject* go = EntryRoot("BonusPaint");
    auto* entry = go->AddComponent<BonusPaint>();
    // The bottle is stacked from back to front: the empty bottle, the polish, then the glass over
    // both. All three share kBottle and one position, so that they line up.
    Frame::AddPicture(*go, "Bottle", "polish/bottle/round/empty", kBottle, {0, 0});
    entry->imgColor = Frame::AddPicture(*go, "Polish", "polish/fill/solid", kBottle, {0, 0});
    // The mask comes from the same round bottle as the pictures around it, so the fill Construct
    // makes is clipped to the shape on show.
    entry->bottleMain = Engine::SpriteLibrary::Find("polish/bottle/round/mask");
    Frame::AddPicture(*go, "Glass", "polish/bottle/round/glass", kBottle, {0, 0});
    return go;
}

Engine::GameObject* BuildPatternEntry() {
    Engine::GameObject* go = EntryRoot("BonusPattern");
    auto* entry = go->AddComponent<BonusPattern>();
    // The pattern on a little nail, a pale lilac against the white bubble.
    Frame::AddPicture(*go, "Nail", "nail/mask/round", {kItemSize / 2, kItemSize}, {0, 0})
        ->SetColor(kNailTint);
    // 65 x 130, the same rectangle as the nail beneath it. This 1 to 2 shape is the one
    // BonusPattern::kSquareTiling counts on.
    entry->imgItem = Frame::AddPicture(*go, "Pattern", "", {kItemSize / 2, kItemSize}, {0, 0});
    entry->nailMask = Engine::SpriteLibrary::Find("nail/mask/round");
    return go;
}

Engine::GameObject* BuildStickerEntry() {
    Engine::GameObject* go = EntryRoot("BonusSticker");
    auto* entry = go->AddComponent<BonusSticker>();
    entry->imgMain = Frame::AddPicture(*go, "Sticker", "", {kItemSize, kItemSize}, {0, 0});
    // Stickers come in different shapes; each is fitted into the 130 square without being
    // stretched.
    entry->imgMain->SetPreserveAspect(true);
    return go;
}

Engine::GameObject* Build() {
    LFramework::PopupBehaviour* behaviour =
        Frame::BuildDialog(std::string(kPopupBonusTemplateName), "bonus", kSize, "Bonus gifts!");
    Engine::GameObject& root = behaviour->gameObject();
    auto* popup = root.AddComponent<PopupBonus>();
    // PopupBonus::Start connects OnClosing through this reference; without it a close would
    // neither drop the recorded items nor give the home screen its scrolling back.
    popup->popupBehaviour = behaviour;
    popup->bonusPaint = {"BonusPaint", &BuildPaintEntry};
    popup->bonusPattern = {"BonusPattern", &BuildPatternEntry};
    popup->bonusSticker = {"BonusSticker", &BuildStickerEntry};

    Frame::AddText(root, "Offer", "Watch a video to win these too!", 52, {780, 90}, {0, 420});
    Frame::AddPicture(root, "RingGlow", "ui/glow-ring", kRingGlow, kRingAt);
    Frame::AddPicture(root, "Gift", "ui/icon/gift", kGiftSize, kRingAt);
    // The ring is an empty rectangle at the same place as the glow and the gift. Entries are
    // positioned relative to it, so moving kRingAt moves all of them together.
    auto* ring = Engine::GameObject::Create<Engine::RectTransform>("Ring", &root.transform());
    ring->SetLayer(Engine::kUILayer);
    static_cast<Engine::RectTransform&>(ring->transform()).SetAnchoredPosition(kRingAt);
    popup->parent = &ring->transform();

    Engine::Button* claim =
        Frame::AddLabelledButton(root, "Claim", "Claim", kClaimSize, kClaimAt, "ui/pill/pink");
    popup->button = &claim->transform();
    // The icon is a child of the button, so it grows and shrinks with the pulse and adds only its
    // own turn.
    popup->icon =
        &Frame::AddPicture(claim->gameObject(), "Icon", "home/skip-button", kIconSize, kIconAt)
             ->transform();
    claim->onClick.Subscribe([popup] { popup->Claim(); });
    Frame::AddCloseButton(*behaviour)->onClick.Subscribe([popup] { popup->Close(); });
    return &root;
}

}  // namespace

Engine::Template PopupBonusTemplate() {
    return {std::string(kPopupBonusTemplateName), &Build};
}

void RegisterPopupBonusTemplate() {
    Engine::TemplateLibrary::Register(PopupBonusTemplate());
}

}  // namespace Game
