#pragma once
// The collection: the pictures the player has taken, oldest first, in a scrolling list.
// Once the dialog has opened it loads the stored pictures one by one from the pictures
// folder (two frames apart, so the loading indicator keeps turning), each as a copy at the
// size its cell shows it (the file keeps its full size), leaving out any file that is
// missing or no picture, then fades the list in and the indicator out. A player with no
// pictures yet finds a friendly line in place of the list. A tap on a picture shares its
// file (in the browser: downloads it).
#include <filesystem>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RectTransform.h"
#include "game/popups/BasePopup.h"

namespace Game {

// One picture of the collection and the file it came from (what a download or share
// of the picture would hand on).
struct CollectionPicture {
    std::filesystem::path file;
    Engine::SpritePtr sprite;
};

class PopupCollection : public BasePopup, public Engine::IListViewDataSource {
public:
    static constexpr int kFramesBetweenFiles = 2;
    static constexpr float kFadeSeconds = 0.1f;
    static constexpr float kSpinSeconds = 1;

    // Set on the template.
    Engine::Ref<Engine::ListView> scroller;
    Engine::Template cellTemplate;
    Engine::Ref<Engine::CanvasGroup> canvasContent;
    Engine::Ref<Engine::CanvasGroup> canvasLoaing;
    // Shown in place of the list when there is no picture.
    Engine::Ref<Engine::GameObject> emptyNote;
    // Turns while the pictures load.
    Engine::Ref<Engine::Transform> spinner;

    const std::vector<CollectionPicture>& Data() const { return _data; }
    // The list has been filled and faded in.
    bool Loaded() const { return loaded; }

    void LoadData();
    // A picture's tap: shares its file.
    void OnItemClick(int dataIndex);

    int GetNumberOfCells(Engine::ListView& list) override;
    float GetCellViewSize(Engine::ListView& list, int dataIndex) override;
    Engine::ListCellView* GetCellView(Engine::ListView& list, int dataIndex,
                                      int cellIndex) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine IELoadData();
    void OnPopupShow();

    std::vector<CollectionPicture> _data;
    Engine::Sequence fade;
    Engine::Tween spin;
    bool loaded = false;
};

}  // namespace Game
