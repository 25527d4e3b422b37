/*
 * Loads the stored pictures over many frames, then swaps the loading indicator for the list. Start
 * only prepares the two layers and the spinner; loading waits for the popup's OnShow. IELoadData
 * fills _data, and the list is told of it once, at the end, after which it asks this class for its
 * cells. Cells refer to pictures by their index in _data, which also leads a tap back to the file.
 */
#include "game/popups/PopupCollection.h"

#include <stdexcept>

#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"
#include "game/data/DataMain.h"
#include "game/ingame/NativeUtils.h"
#include "game/popups/CollectionCellView.h"

namespace Game {

void PopupCollection::Start() {
    BasePopup::Start();
    if (scroller) scroller->SetDataSource(this);
    if (canvasContent) canvasContent->SetAlpha(0);
    if (canvasLoaing) canvasLoaing->SetAlpha(1);
    if (spinner) {
        // One full turn a second. Incremental loops go on from the angle reached, so the spinner
        // keeps turning the same way.
        spin = Engine::DOLocalRotate(*spinner, {0, 0, -360}, kSpinSeconds,
                                     Engine::RotateMode::FastBeyond360)
                   .SetEase(Engine::Ease::Linear)
                   .SetLoops(-1, Engine::LoopType::Incremental)
                   .SetUpdate(true);
    }
    if (popupBehaviour) popupBehaviour->OnShow.Add({this, &PopupCollection::OnPopupShow});
}

// Both tweens act on objects of this dialog, and the spin has no end of its own.
void PopupCollection::OnDestroy() {
    fade.Kill();
    spin.Kill();
}

void PopupCollection::OnPopupShow() {
    LoadData();
}

void PopupCollection::LoadData() {
    StartCoroutine(IELoadData());
}

Engine::Routine PopupCollection::IELoadData() {
    loaded = false;
    _data.clear();
    for (const std::filesystem::path& file : DataMain::ScreenshotFiles()) {
        // A file that is gone or is no picture is left out (the loader says which). The
        // list keeps each picture at the size its cell shows it, not the file's.
        if (Engine::SpritePtr picture = NativeUtils::LoadSprite(
                file.string(), 0, static_cast<int>(CollectionCellView::kPictureHeight)))
            _data.push_back({file, std::move(picture)});
        // The wait also follows a file that was left out. Ten files spread over at least 20
        // frames, instead of stopping one frame for all of them.
        for (int frame = 0; frame < kFramesBetweenFiles; ++frame) co_await Engine::NextFrame{};
    }
    // The list reads its count and cells from _data, so it is reloaded only when the last picture
    // is in.
    if (scroller) scroller->ReloadData();
    if (emptyNote) emptyNote->SetActive(_data.empty());
    fade.Kill();
    fade = Engine::Sequence::Create();
    // Both fades are joined and run together over the same 0.1 s; the callback appended after them
    // marks the end.
    if (canvasContent) fade.Join(Engine::DOFade(*canvasContent, 1, kFadeSeconds));
    if (canvasLoaing) fade.Join(Engine::DOFade(*canvasLoaing, 0, kFadeSeconds));
    Engine::Ref<PopupCollection> self(this);
    fade.AppendCallback([self] {
            if (!self) return;
            // Loaded() turns true only here, after the fade, and the spinner stops once it can no
            // longer be seen.
            self->loaded = true;
            self->spin.Kill();
        })
        .SetUpdate(true);
}

void PopupCollection::OnItemClick(int dataIndex) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(_data.size())) return;
    NativeUtils::SharePicture(_data[static_cast<std::size_t>(dataIndex)].file);
}

int PopupCollection::GetNumberOfCells(Engine::ListView& /*list*/) {
    return static_cast<int>(_data.size());
}

float PopupCollection::GetCellViewSize(Engine::ListView& /*list*/, int /*dataIndex*/) {
    return CollectionCellView::kCellSize;
}

Engine::ListCellView* PopupCollection::GetCellView(Engine::ListView& list, int dataIndex,
                                                   int /*cellIndex*/) {
    // The list supplies the cell object; a template without the right component is a setup error
    // and throws instead of showing blank cells.
    auto* cell = dynamic_cast<CollectionCellView*>(list.GetCellView(cellTemplate));
    if (!cell) throw std::logic_error("the collection's cell template has no CollectionCellView");
    Engine::Ref<PopupCollection> self(this);
    cell->SetData(_data[static_cast<std::size_t>(dataIndex)].sprite, [self, dataIndex] {
        if (self) self->OnItemClick(dataIndex);
    });
    // SetData only stores its arguments; this call puts the picture on screen.
    cell->RefreshCellView();
    return cell;
}

}  // namespace Game
