/*
 * Builds a clickable dimmer beside the popup and returns the tween that fades it in.
 * ConstructTransition hooks the popup's OnClose and OnShow, which switch the dimmer's button off
 * and on, and a click travels from that button through OnDimmerClick to the popup's Close.
 */
#include "framework/popups/PopupTransitionBackground.h"

#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace LFramework {

Engine::Tween PopupTransitionBackground::ConstructTransition(PopupBehaviour& popup) {
    _popup = &popup;
    popup.OnClose.Add({this, &PopupTransitionBackground::OnPopupClose});
    popup.OnShow.Add({this, &PopupTransitionBackground::OnPopupShow});
    CreateDimmer(popup);

    auto* image = _dimmer->GetComponent<Engine::Image>();
    // Starts with the dimmer's colour but zero alpha, leaving the alpha to the tween.
    image->SetColor({_color.r, _color.g, _color.b, 0});
    if (_fadeDurationRatio <= 0) return {};
    // An opening of 0.4 seconds with a ratio of 0.5 gives a fade of 0.2 seconds.
    return Engine::DOFade(*image, _color.a, popup.OpenDuration() * _fadeDurationRatio)
        .SetEase(Engine::Ease::Linear);
}

void PopupTransitionBackground::CreateDimmer(PopupBehaviour& popup) {
    Engine::Transform* parent = popup.transform().Parent();
    Engine::GameObject* dimmer =
        Engine::GameObject::Create<Engine::RectTransform>(kDimmerName, parent);
    dimmer->SetLayer(Engine::kUILayer);
    // Taking the popup's own index pushes the popup one place up: with the popup at 3, the dimmer
    // lands on 3 and the popup moves to 4, so it draws over the dimmer.
    dimmer->transform().SetSiblingIndex(popup.transform().GetSiblingIndex());

    auto& rect = static_cast<Engine::RectTransform&>(dimmer->transform());
    rect.SetAnchoredPosition({0, 0});
    rect.SetLocalPosition({rect.LocalPosition().x, rect.LocalPosition().y, 0});
    // A screen of 1920 by 1080 gives a size of 3840 by 2160.
    rect.SetSizeDelta({2.0f * static_cast<float>(Engine::Screen::Width()),
                       2.0f * static_cast<float>(Engine::Screen::Height())});
    rect.SetLocalScale({1, 1, 1});

    dimmer->AddComponent<Engine::Image>();
    auto* button = dimmer->AddComponent<Engine::Button>();
    button->SetTransition(Engine::Selectable::Transition::None);
    // The dimmer may outlive this component by a frame while both are being destroyed.
    button->onClick.Subscribe([self = Engine::Ref<PopupTransitionBackground>(this)] {
        if (self) self->OnDimmerClick();
    });

    _dimmer = dimmer;
    _dimmerButton = button;
}

void PopupTransitionBackground::OnDimmerClick() {
    if (_closeOnClick && _popup) _popup->Close();
}

void PopupTransitionBackground::OnPopupClose() {
    if (_dimmerButton) _dimmerButton->SetInteractable(false);
}

void PopupTransitionBackground::OnPopupShow() {
    if (_dimmerButton) _dimmerButton->SetInteractable(true);
}

void PopupTransitionBackground::OnDestroy() {
    // The dimmer is the popup's sibling, not its child, so destroying the popup's object would not
    // take it along.
    if (_dimmer) Engine::Destroy(_dimmer.Get());
}

}  // namespace LFramework
