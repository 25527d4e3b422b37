/*
 * Builds the age dialog in code as a tree of objects. The shared frame comes first, then PopupAge
 * on the same root, the selection band, the list with its masked viewport and content, and the
 * confirm button. The references PopupAge works with are filled in during the build, because its
 * Start already uses them. The template itself pairs a name with the builder function.
 */
#include "game/popups/PopupAgeTemplate.h"

#include <string>

#include "engine/core/TemplateLibrary.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/popups/PopupAge.h"
#include "game/popups/PopupFrameTemplate.h"

namespace Game {

namespace {

constexpr Engine::Vector2 kSize{900, 1100};
// Three cells of 140 make 420, which leaves room for one entry above and one below the chosen
// band.
constexpr Engine::Vector2 kListSize{360, 420};  // three entries in view

Engine::GameObject* BuildCell() {
    auto* cell = Engine::GameObject::Create<Engine::RectTransform>("AgeCell");
    cell->SetLayer(Engine::kUILayer);
    auto* view = cell->AddComponent<AgeCellView>();
    // The text stays empty until RefreshCellView fills it from the entry at the cell's index.
    view->txtAge = PopupFrameTemplate::AddText(*cell, "Age", "", AgeCellView::kUnselectedSize,
                                               {kListSize.x, PopupAge::kCellSize}, {0, 0});
    return cell;
}

Engine::GameObject* Build() {
    namespace Frame = PopupFrameTemplate;
    LFramework::PopupBehaviour* behaviour =
        Frame::BuildDialog(std::string(kPopupAgeTemplateName), "age", kSize, "How old are you?");
    Engine::GameObject& root = behaviour->gameObject();
    auto* popup = root.AddComponent<PopupAge>();
    popup->popupBehaviour = behaviour;

    // The chosen entry sits in the middle band of the list.
    Frame::AddPicture(root, "Selection", "ui/cell/age", {kListSize.x, PopupAge::kCellSize},
                      {0, 60});
    Engine::Image* list = Frame::AddPicture(root, "List", "ui/white", kListSize, {0, 60});
    // Alpha 0 keeps the list's own picture from covering the selection band, which has the same
    // centre.
    list->SetColor({1, 1, 1, 0});
    auto* viewport =
        Engine::GameObject::Create<Engine::RectTransform>("Viewport", &list->transform());
    viewport->SetLayer(Engine::kUILayer);
    // The cast holds because the object was created with a RectTransform.
    auto& viewportRect = static_cast<Engine::RectTransform&>(viewport->transform());
    viewportRect.StretchToParent();
    viewport->AddComponent<Engine::RectMask2D>();
    auto* content = Engine::GameObject::Create<Engine::RectTransform>("Content", &viewportRect);
    content->SetLayer(Engine::kUILayer);
    auto* scroll = list->gameObject().AddComponent<Engine::ScrollRect>();
    scroll->SetViewport(&viewportRect);
    scroll->SetContent(&static_cast<Engine::RectTransform&>(content->transform()));
    popup->scroller = list->gameObject().AddComponent<Engine::ListView>();
    popup->cellTemplate = {"AgeCell", &BuildCell};

    Engine::Button* confirm =
        Frame::AddButton(root, "Confirm", "ui/button/ok", {300, 140}, {0, -380});
    // popup is a component of the root above this button, so the captured pointer relies on the
    // two living and going together.
    confirm->onClick.Subscribe([popup] { popup->LogAge(); });
    return &root;
}

}  // namespace

Engine::Template PopupAgeTemplate() {
    return {std::string(kPopupAgeTemplateName), &Build};
}

void RegisterPopupAgeTemplate() {
    Engine::TemplateLibrary::Register(PopupAgeTemplate());
}

}  // namespace Game
