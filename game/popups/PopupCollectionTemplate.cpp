/*
 * Builds the collection dialog: a scrolling list and a loading layer over it, both in the same
 * rectangle so that one can fade into the other. Build adds PopupCollection to the card first, and
 * BuildList and BuildLoading then fill in the references it uses while open. Cells are made from
 * their own template, BuildCell, and get their picture and size only when the list asks for them.
 * RegisterPopupCollectionTemplate makes the dialog available by name.
 */
#include "game/popups/PopupCollectionTemplate.h"

#include <string>

#include "engine/core/TemplateLibrary.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/popups/CollectionCellView.h"
#include "game/popups/PopupCollection.h"
#include "game/popups/PopupFrameTemplate.h"

namespace Game {

namespace {

constexpr Engine::Vector2 kSize{960, 1560};
// A little more than one picture in view, so the next one shows that the list scrolls.
constexpr Engine::Vector2 kListSize{860, 1220};
constexpr Engine::Vector2 kListAt{0, -70};
constexpr const char* kCellName = "CollectionCell";

// The cast is unchecked: the object must have been created with a RectTransform, as those in this
// file are.
Engine::RectTransform& Rect(Engine::GameObject& go) {
    return static_cast<Engine::RectTransform&>(go.transform());
}

Engine::RectTransform& AddRect(Engine::GameObject& parent, const std::string& name) {
    auto* go = Engine::GameObject::Create<Engine::RectTransform>(name, &parent.transform());
    go->SetLayer(Engine::kUILayer);
    return Rect(*go);
}

Engine::GameObject* BuildCell() {
    namespace Frame = PopupFrameTemplate;
    auto* cell = Engine::GameObject::Create<Engine::RectTransform>(kCellName);
    cell->SetLayer(Engine::kUILayer);
    auto* view = cell->AddComponent<CollectionCellView>();
    view->trans = &Rect(*cell);
    // The size is left at zero because RefreshCellView sets the frame and the picture from each
    // picture's shape.
    Engine::Button* frame = Frame::AddButton(*cell, "Frame", "popup/photo-frame", {0, 0}, {0, 0});
    view->frame = frame->GetComponent<Engine::Image>();
    view->frame->SetType(Engine::Image::Type::Sliced);
    // SetData replaces the action for each picture, so the button is connected once, to the view,
    // and OnClick runs whichever action is current.
    frame->onClick.Subscribe([view] { view->OnClick(); });
    view->itemBG = Frame::AddPicture(frame->gameObject(), "Picture", "", {0, 0}, {0, 0});
    // The picture lies on top of the frame's button; if it took the touches itself, a tap in the
    // middle would miss the button.
    view->itemBG->SetRaycastTarget(false);
    return cell;
}

PopupCollection& BuildList(Engine::GameObject& root, PopupCollection& popup) {
    namespace Frame = PopupFrameTemplate;
    // The list is 1220 high and a cell 816 long, so about one and a half cells are in view.
    Engine::Image* list = Frame::AddPicture(root, "List", "ui/white", kListSize, kListAt);
    // Fully transparent: the image gives the list its rectangle without painting over the card.
    list->SetColor({1, 1, 1, 0});
    // The group sits on the list's root, so a single alpha fades the cells and the empty note
    // together.
    popup.canvasContent = list->gameObject().AddComponent<Engine::CanvasGroup>();
    Engine::RectTransform& viewport = AddRect(list->gameObject(), "Viewport");
    viewport.StretchToParent();
    // Clips the cells to the viewport; without it those scrolled past the edge would be drawn over
    // the title and the card's border.
    viewport.gameObject().AddComponent<Engine::RectMask2D>();
    Engine::RectTransform& content = AddRect(viewport.gameObject(), "Content");
    auto* scroll = list->gameObject().AddComponent<Engine::ScrollRect>();
    scroll->SetViewport(&viewport);
    scroll->SetContent(&content);
    popup.scroller = list->gameObject().AddComponent<Engine::ListView>();
    popup.cellTemplate = {kCellName, &BuildCell};
    Engine::Text* empty =
        Frame::AddText(list->gameObject(), "Empty",
                       "No designs yet.\nFinish a level or take a picture in the free design, and "
                       "it will wait for you here!",
                       60, {760, 400}, {0, 0});
    // Hidden until loading ends, when IELoadData shows it if no picture was found. Shown earlier,
    // it would claim there are no designs before the folder has been read.
    empty->gameObject().SetActive(false);
    popup.emptyNote = &empty->gameObject();
    return popup;
}

void BuildLoading(Engine::GameObject& root, PopupCollection& popup) {
    namespace Frame = PopupFrameTemplate;
    Engine::RectTransform& loading = AddRect(root, "Loading");
    loading.SetSizeDelta(kListSize);
    loading.SetAnchoredPosition(kListAt);
    popup.canvasLoaing = loading.gameObject().AddComponent<Engine::CanvasGroup>();
    // This layer lies over the list and stays active after its fade, only with alpha 0. If it
    // blocked raycasts, it would go on taking the list's taps and drags.
    popup.canvasLoaing->SetBlocksRaycasts(false);
    Engine::Image* spinner =
        Frame::AddPicture(loading.gameObject(), "Spinner", "loading/spinner", {160, 160}, {0, 60});
    spinner->SetRaycastTarget(false);
    popup.spinner = &spinner->transform();
    Frame::AddText(loading.gameObject(), "Text", "Loading your designs...", 56, {700, 100},
                   {0, -100});
}

Engine::GameObject* Build() {
    namespace Frame = PopupFrameTemplate;
    LFramework::PopupBehaviour* behaviour = Frame::BuildDialog(
        std::string(kPopupCollectionTemplateName), "collection", kSize, "My designs");
    Engine::GameObject& root = behaviour->gameObject();
    auto* popup = root.AddComponent<PopupCollection>();
    popup->popupBehaviour = behaviour;
    BuildList(root, *popup);
    // Added after the list so that the loading layer lies in front of it.
    BuildLoading(root, *popup);
    // Closing goes straight to the behaviour, since PopupCollection has nothing of its own to
    // settle first.
    Frame::AddCloseButton(*behaviour)->onClick.Subscribe([behaviour] { behaviour->Close(); });
    return &root;
}

}  // namespace

Engine::Template PopupCollectionTemplate() {
    // Hands over the builder function, not a finished dialog.
    return {std::string(kPopupCollectionTemplateName), &Build};
}

void RegisterPopupCollectionTemplate() {
    Engine::TemplateLibrary::Register(PopupCollectionTemplate());
}

}  // namespace Game
