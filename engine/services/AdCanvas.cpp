/*
 * Puts together the UI objects an ad is drawn with, pictures and labels both starting from the
 * same rectangle helper so that one rule places them.
 */
#include "engine/services/AdCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine::AdCanvas {

Canvas* Create(const std::string& name) {
    GameObject* go = GameObject::Create<RectTransform>(name);
    go->SetLayer(kUILayer);
    go->AddComponent<CanvasScaler>();
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SetSortingOrder(kSortingOrder);
    go->AddComponent<GraphicRaycaster>();
    return canvas;
}

RectTransform* MakeRect(const std::string& name, RectTransform& parent, Vector2 anchor,
                        Vector2 size, Vector2 position) {
    GameObject* go = GameObject::Create<RectTransform>(name, &parent);
    go->SetLayer(kUILayer);
    // The cast holds because Create was given RectTransform as the transform type.
    auto& rect = static_cast<RectTransform&>(go->transform());
    // Equal anchors make the size delta the full size, whatever the parent measures. With the
    // pivot at the same point, anchor {1, 1} and position {-40, -60} put the top right corner 40
    // left of and 60 below the parent's.
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return &rect;
}

Image* MakeImage(const std::string& name, RectTransform& parent, Vector2 anchor, Vector2 size,
                 Color color, Vector2 position) {
    RectTransform* rect = MakeRect(name, parent, anchor, size, position);
    auto* image = rect->gameObject().AddComponent<Image>();
    image->SetColor(color);
    return image;
}

Text* MakeText(const std::string& name, RectTransform& parent, Vector2 anchor, Vector2 size,
               std::string text, float fontSize, Color color, Vector2 position) {
    RectTransform* rect = MakeRect(name, parent, anchor, size, position);
    auto* label = rect->gameObject().AddComponent<Text>();
    label->SetText(std::move(text));
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetWrap(true);
    // Labels stay out of hit testing, so a touch on one goes to the picture behind it.
    label->SetRaycastTarget(false);
    return label;
}

}  // namespace Engine::AdCanvas
