#pragma once
// A recycling list view: a scrolling strip of cells, vertical or horizontal, that makes
// cell objects only for the cells in view and reuses the ones that scroll out. It sits
// on the object of a ScrollRect (add that first), lays the cells out in the scroll rect's
// content one after the other (with padding at both ends and spacing between), and asks
// its data source (ListViewDataSource.h) for the number of cells, their sizes and a cell
// for each data index that comes into view.
//
// Scroll positions count canvas units from the start of the list to the leading edge of
// the viewport (the left edge, or the top edge of a vertical list); ScrollSize is how far
// the list can scroll. In loop mode the cells repeat without end: padding is left out,
// positions are kept within one round of the cells (0 up to ScrollSize, which is then the
// length of one round), and the player can scroll on forever. The linear velocity is the
// speed of the scroll position in units per second, positive towards later cells.
//
// scrollerScrolled is the value-changed notification: it is raised (with the scroll
// rect's normalized position and the scroll position) whenever the scroll rect reports a
// change, after the cells in view have been brought up to date.
#include <concepts>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/core/Template.h"
#include "engine/ui/ListCellView.h"
#include "engine/ui/ListViewDataSource.h"
#include "engine/ui/ScrollRect.h"

namespace Engine {

class RectTransform;

class ListView : public Component {
public:
    enum class ScrollDirection { Vertical, Horizontal };

    Signal<ListView&, Vector2, float> scrollerScrolled;

    template <class T>
    requires std::derived_from<T, Component> && std::derived_from<T, IListViewDataSource>
    void SetDataSource(T* source) {
        dataSourceOwner_ = source;
        dataSource_ = source;
    }

    ScrollDirection GetScrollDirection() const { return direction_; }
    void SetScrollDirection(ScrollDirection direction);
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    // Space before the first cell and after the last one (not in loop mode).
    float PaddingStart() const { return paddingStart_; }
    float PaddingEnd() const { return paddingEnd_; }
    void SetPadding(float start, float end);

    bool Loop() const { return loop_; }
    // Switching loop mode keeps the cells in view where they are as far as it can.
    void SetLoop(bool loop);

    ScrollRect& scrollRect() const;
    // The scroll rect's content, which holds the cells.
    RectTransform& Container() const;

    // A cell made from the template: one waiting to be reused when there is one, else a
    // new one in the container. Asked from the data source, the cell already carries the
    // data and cell index being asked for. Throws std::logic_error when the template's
    // root has no ListCellView.
    ListCellView* GetCellView(const Template& cellTemplate);

    // Asks the data source again for everything, puts every cell back for reuse and
    // shows the list at the given fraction of its scroll size (0: the start).
    void ReloadData(float scrollPositionFactor = 0);
    // Calls RefreshCellView on every cell in view.
    void RefreshActiveCellViews();
    // Scrolls at once so that the point cellOffset (0..1 along the cell) of the data
    // index's cell lies at the point scrollerOffset (0..1 along the viewport).
    void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0);
    // The cell in view that shows the data index (the first one, in a looping list);
    // null when that data index is not in view.
    ListCellView* GetCellViewAtDataIndex(int dataIndex) const;
    // The cells in view, from the first to the last.
    std::vector<ListCellView*> ActiveCellViews() const;
    int NumberOfCells() const { return static_cast<int>(sizes_.size()); }

    float ScrollPosition() const;
    // Moves the list at once (clamped to 0..ScrollSize, or wrapped in loop mode).
    void SetScrollPosition(float position);
    float ScrollSize() const;
    float NormalizedScrollPosition() const;
    float LinearVelocity() const;
    void SetLinearVelocity(float velocity);
    // Length of the viewport along the scroll axis.
    float ViewportSize() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsFrameCalls() const override { return false; }

private:
    struct ActiveCell {
        long long place;  // counts on through the repeats in loop mode
        Ref<ListCellView> cell;
    };

    int Axis() const { return direction_ == ScrollDirection::Horizontal ? 0 : 1; }
    IListViewDataSource* DataSource() const;
    // The player scrolls along the list's axis only.
    void SetScrollAxis();
    // Anchors the content at the list's start.
    void ConfigureContent();
    void Recalculate();
    float CellStart(long long place) const;
    int DataIndexOf(long long place) const;
    float RawPosition() const;
    void SetRawPosition(float position);
    float ClampOrWrap(float position) const;
    bool Looping() const { return loop_ && cycleLength_ > 0; }
    void OnScrollRectChanged(Vector2 normalized);
    void WrapIntoFirstRound();
    void UpdateVisibleCells();
    void Place(ListCellView& cell, long long place);
    void Recycle(ListCellView& cell);
    void RecycleAll();

    Ref<ScrollRect> scrollRect_;
    ConnectionId scrollConnection_ = 0;
    Ref<Component> dataSourceOwner_;
    IListViewDataSource* dataSource_ = nullptr;

    ScrollDirection direction_ = ScrollDirection::Vertical;
    float spacing_ = 0;
    float paddingStart_ = 0;
    float paddingEnd_ = 0;
    bool loop_ = false;
    ScrollRect::MovementType movementBeforeLoop_ = ScrollRect::MovementType::Elastic;

    std::vector<float> sizes_;
    std::vector<float> offsets_;  // start of each cell (in the first round when looping)
    float contentLength_ = 0;
    float cycleLength_ = 0;  // one round of cells with their spacing

    std::vector<ActiveCell> active_;  // ordered by place
    int requestedDataIndex_ = -1;     // while the data source is asked for a cell
    int requestedCellIndex_ = -1;
    std::vector<Ref<ListCellView>> recycled_;
};

}  // namespace Engine
