/*
 * Assembles dialogs from helpers that build on one another: AddRect makes a placed child on the
 * interface layer, AddPicture and AddText put an image or a label on it, and the button helpers
 * start from AddPicture. BuildFrame makes the root with its transitions, sliced frame and titled
 * header, and a dialog's template then adds its own parts under that root. Nothing is kept between
 * calls; the helpers return the component they added, so the caller can restyle it or subscribe to
 * it.
 */
#include "game/popups/PopupFrameTemplate.h"

#include <string>

#include "engine/render/SpriteLibrary.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "framework/popups/PopupTransitionBackground.h"
#include "framework/popups/PopupTransitionScale.h"

namespace Game::PopupFrameTemplate {

namespace {

constexpr float kHeaderHeight = 200;
constexpr float kTitleSize = 76;
constexpr float kButtonLabelSize = 56;
constexpr Engine::Vector2 kCloseSize{120, 120};
// How far the close button's centre sits inside the dialog's corner.
constexpr float kCloseInset = 40;

// The cast is unchecked, so it holds only for objects created with a RectTransform, as AddRect and
// BuildFrame do.
Engine::RectTransform& Rect(Engine::GameObject& go) {
    return static_cast<Engine::RectTransform&>(go.transform());
}

Engine::GameObject* AddRect(Engine::GameObject& parent, const std::string& name,
                            Engine::Vector2 size, Engine::Vector2 at) {
    auto* go = Engine::GameObject::Create<Engine::RectTransform>(name, &parent.transform());
    go->SetLayer(Engine::kUILayer);
    Rect(*go).SetSizeDelta(size);
    Rect(*go).SetAnchoredPosition(at);
    return go;
}

}  // namespace

// The root gets no parent here. The header must stay its first child: the confirm dialog's
// template finds its title text through child 0.
Engine::GameObject* BuildFrame(const std::string& name, std::string_view art, Engine::Vector2 size,
                               const std::string& title) {
    auto* root = Engine::GameObject::Create<Engine::RectTransform>(name);
    root->SetLayer(Engine::kUILayer);
    Rect(*root).SetSizeDelta(size);
    root->AddComponent<LFramework::PopupTransitionBackground>();
    root->AddComponent<LFramework::PopupTransitionScale>();
    auto* frame = root->AddComponent<Engine::Image>();
    frame->SetSprite(Engine::SpriteLibrary::Find("ui/popup/" + std::string(art) + "/frame"));
    frame->SetType(Engine::Image::Type::Sliced);
    // For a 900 x 760 dialog the header is 720 wide and centred at y 380, the top edge, so half of
    // its 200 units stand above the card.
    Engine::Image* header = AddPicture(*root, "Header", "ui/popup/" + std::string(art) + "/header",
                                       {size.x * 0.8f, kHeaderHeight}, {0, size.y * 0.5f});
    header->SetType(Engine::Image::Type::Sliced);
    AddText(header->gameObject(), "Title", title, kTitleSize, {size.x * 0.75f, kHeaderHeight},
            {0, 0})
        ->SetFont(Engine::FontLibrary::Current().DefaultFont(Engine::FontWeight::Bold));
    return root;
}

Engine::Image* AddPicture(Engine::GameObject& parent, const std::string& name,
                          std::string_view sprite, Engine::Vector2 size, Engine::Vector2 at) {
    auto* image = AddRect(parent, name, size, at)->AddComponent<Engine::Image>();
    image->SetSprite(Engine::SpriteLibrary::Find(sprite));
    return image;
}

Engine::Text* AddText(Engine::GameObject& parent, const std::string& name, std::string text,
                      float fontSize, Engine::Vector2 size, Engine::Vector2 at) {
    auto* label = AddRect(parent, name, size, at)->AddComponent<Engine::Text>();
    label->SetText(std::move(text));
    label->SetFontSize(fontSize);
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    label->SetWrap(true);
    // Labels let pointer hits through, so a click on a button's words reaches the button under
    // them.
    label->SetRaycastTarget(false);
    label->SetColor(kInk);
    label->SetFont(Engine::FontLibrary::Current().DefaultFont(Engine::FontWeight::Medium));
    return label;
}

Engine::Button* AddButton(Engine::GameObject& parent, const std::string& name,
                          std::string_view sprite, Engine::Vector2 size, Engine::Vector2 at) {
    Engine::Image* picture = AddPicture(parent, name, sprite, size, at);
    return picture->gameObject().AddComponent<Engine::Button>();
}

Engine::Button* AddLabelledButton(Engine::GameObject& parent, const std::string& name,
                                  std::string label, Engine::Vector2 size, Engine::Vector2 at,
                                  std::string_view pill) {
    Engine::Button* button = AddButton(parent, name, pill, size, at);
    // The image shares its object with the button. Slicing keeps the pill's ends undistorted when
    // it is stretched to `size`.
    button->GetComponent<Engine::Image>()->SetType(Engine::Image::Type::Sliced);
    // The label sits on the pill's face, above its darker lower rim.
    AddText(button->gameObject(), "Label", std::move(label), kButtonLabelSize,
            {size.x - 40, size.y - 20}, {0, 4})
        ->SetFont(Engine::FontLibrary::Current().DefaultFont(Engine::FontWeight::Bold));
    return button;
}

// The size is read back from the root, so BuildFrame must have set it. In a 900 x 1240 dialog the
// centre lands at (410, 580); with a half size of 60 and an inset of 40, the button reaches 20
// units past both edges.
Engine::Button* AddCloseButton(LFramework::PopupBehaviour& dialog) {
    const Engine::Vector2 size = Rect(dialog.gameObject()).SizeDelta();
    return AddButton(dialog.gameObject(), "Close", "ui/button/close", kCloseSize,
                     {size.x * 0.5f - kCloseInset, size.y * 0.5f - kCloseInset});
}

}  // namespace Game::PopupFrameTemplate
