/*
 * Creates interface objects in code and hands back the component or rectangle that the caller goes
 * on to configure. The helpers that place a child go through AddRect, which puts the object on the
 * UI layer with both anchors at one point; a picture adds an Image to that object, and a button
 * adds a Button to the picture's object. The slide helpers come after placing, since they read the
 * rectangle's current anchored position. No state is kept here between calls.
 */
#include "game/scenes/ingame/IngameUILayout.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Game::IngameUILayout {

// The cast is unchecked: the object must have been created with a RectTransform as its transform,
// as `Create<Engine::RectTransform>` does, or the result is undefined behaviour.
Engine::RectTransform& RectOf(Engine::GameObject& go) {
    return static_cast<Engine::RectTransform&>(go.transform());
}

Engine::Canvas* AddCanvas(const std::string& name, int order) {
    Engine::GameObject* go = Engine::GameObject::Create<Engine::RectTransform>(name);
    go->SetLayer(Engine::kUILayer);
    go->AddComponent<Engine::CanvasScaler>();
    auto* canvas = go->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(order);
    go->AddComponent<Engine::GraphicRaycaster>();
    return canvas;
}

Engine::RectTransform& AddRect(Engine::Transform& parent, const std::string& name,
                               Engine::Vector2 anchor, Engine::Vector2 size, Engine::Vector2 at) {
    auto* go = Engine::GameObject::Create<Engine::RectTransform>(name, &parent);
    go->SetLayer(Engine::kUILayer);
    Engine::RectTransform& rect = RectOf(*go);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return rect;
}

Engine::RectTransform& AddStretched(Engine::Transform& parent, const std::string& name) {
    // The centre anchor and zero size only satisfy AddRect; StretchToParent then makes the
    // rectangle fill its parent.
    Engine::RectTransform& rect = AddRect(parent, name, kCentre, {0, 0}, {0, 0});
    rect.StretchToParent();
    return rect;
}

Engine::Image* AddImage(Engine::Transform& parent, const std::string& name, std::string_view sprite,
                        Engine::Vector2 anchor, Engine::Vector2 size, Engine::Vector2 at) {
    auto* image =
        AddRect(parent, name, anchor, size, at).gameObject().AddComponent<Engine::Image>();
    if (!sprite.empty()) image->SetSprite(Engine::SpriteLibrary::Find(sprite));
    return image;
}

Engine::Button* AddButton(Engine::Transform& parent, const std::string& name,
                          std::string_view sprite, Engine::Vector2 anchor, Engine::Vector2 size,
                          Engine::Vector2 at) {
    // The Button shares its object with the Image, so the picture can be reached from the returned
    // button's object.
    return AddImage(parent, name, sprite, anchor, size, at)
        ->gameObject()
        .AddComponent<Engine::Button>();
}

Engine::Text* AddLabel(Engine::Transform& parent, const std::string& name, std::string text,
                       Engine::Vector2 anchor, Engine::Vector2 size, Engine::Vector2 at,
                       float fontSize, Engine::Color color) {
    auto* label = AddRect(parent, name, anchor, size, at).gameObject().AddComponent<Engine::Text>();
    label->SetText(std::move(text));
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    label->SetFont(Engine::FontLibrary::Current().DefaultFont(Engine::FontWeight::Bold));
    label->SetRaycastTarget(false);
    return label;
}

namespace {

// The tween's start is the out place and its final value the in place. With in {100, 50}, out
// {-300, 50} and `alongX` true, it runs from x -300 to x 100 with useY off.
UIMove& AddSlide(Engine::RectTransform& container, Engine::Vector2 in, Engine::Vector2 out,
                 bool alongX, float seconds) {
    auto* slide = container.gameObject().AddComponent<UIMove>();
    slide->container = &container;
    slide->tweenTime = seconds;
    slide->useX = alongX;
    slide->useY = !alongX;
    slide->startValue = {out.x, out.y, 0};
    slide->finalValue = {in.x, in.y, 0};
    return *slide;
}

}  // namespace

UIMove& AddHorizontalSlide(Engine::RectTransform& container, float inX, float outX, float seconds) {
    // The height is read once, here, so the container must already stand at its final y; moving it
    // later does not update the slide's values.
    const float y = container.AnchoredPosition().y;
    return AddSlide(container, {inX, y}, {outX, y}, true, seconds);
}

UIMove& AddVerticalSlide(Engine::RectTransform& container, float inY, float outY, float seconds) {
    const float x = container.AnchoredPosition().x;
    return AddSlide(container, {x, inY}, {x, outY}, false, seconds);
}

}  // namespace Game::IngameUILayout
