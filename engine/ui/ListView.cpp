/*
 * Shows a long list through a few reused cell objects. A reload asks the data source for the count
 * and sizes, lays out the offsets and sets the position; each later move ends in
 * UpdateVisibleCells, which recycles the cells that left the viewport and requests those that
 * entered. Cells are tracked by place, a running number that can pass the cell count in loop mode
 * and maps back to a data index. The scroll position is not stored but read from the content's
 * anchored position. New spacing or padding takes effect only when the offsets are recalculated,
 * by a reload or a loop switch.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Engine {

void ListView::Awake() {
    scrollRect_ = GetComponent<ScrollRect>();
    if (!scrollRect_) {
        throw std::logic_error("list view '" + gameObject().Name() +
                               "' needs a ScrollRect on its object");
    }
    // The handler captures this, so the connection is kept for OnDestroy to remove.
    scrollConnection_ = scrollRect_->onValueChanged.Subscribe(
        [this](Vector2 normalized) { OnScrollRectChanged(normalized); });
    SetScrollAxis();
    ConfigureContent();
}

void ListView::OnDestroy() {
    if (scrollRect_) scrollRect_->onValueChanged.Unsubscribe(scrollConnection_);
}

ScrollRect& ListView::scrollRect() const {
    if (!scrollRect_)
        throw std::logic_error("list view '" + gameObject().Name() + "' has no ScrollRect");
    return *scrollRect_;
}

RectTransform& ListView::Container() const {
    RectTransform* content = scrollRect().Content();
    if (!content) throw std::logic_error("list view '" + gameObject().Name() + "' has no content");
    return *content;
}

IListViewDataSource* ListView::DataSource() const {
    // The interface pointer can't tell whether its component still exists, so the owner reference
    // set along with it decides.
    return dataSourceOwner_ ? dataSource_ : nullptr;
}

void ListView::SetScrollDirection(ScrollDirection direction) {
    direction_ = direction;
    if (!scrollRect_) return;  // not awake yet (its scene is being built): Awake applies it
    SetScrollAxis();
    ReloadData();
}

void ListView::SetPadding(float start, float end) {
    paddingStart_ = start;
    paddingEnd_ = end;
}

void ListView::SetScrollAxis() {
    const bool horizontal = direction_ == ScrollDirection::Horizontal;
    scrollRect().SetHorizontal(horizontal);
    scrollRect().SetVertical(!horizontal);
}

// Pins the content to the list's leading edge and stretches it across the other axis. Size and
// position along the scroll axis are kept; RawPosition relies on this anchoring to read the
// position straight from the content.
void ListView::ConfigureContent() {
    RectTransform* content = scrollRect().Content();
    if (!content) return;
    const Vector2 along = content->AnchoredPosition();
    if (direction_ == ScrollDirection::Horizontal) {
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({content->SizeDelta().x, 0});
        content->SetAnchoredPosition({along.x, 0});
    } else {
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, content->SizeDelta().y});
        content->SetAnchoredPosition({0, along.y});
    }
}

void ListView::SetLoop(bool loop) {
    if (loop == loop_) return;
    ScrollRect& scroll = scrollRect();
    if (loop) {
        movementBeforeLoop_ = scroll.GetMovementType();
        scroll.SetMovementType(ScrollRect::MovementType::Unrestricted);
    } else {
        scroll.SetMovementType(movementBeforeLoop_);
    }
    // Read before loop_ changes, since the mode decides whether the position is wrapped.
    const float position = ScrollPosition();
    const float oldStart = loop_ ? 0 : paddingStart_;
    loop_ = loop;
    if (sizes_.empty()) return;
    // UpdateVisibleCells does not place again the cells it keeps, so cells left active would stay
    // at their old offsets.
    RecycleAll();
    Recalculate();
    const float newStart = loop_ ? 0 : paddingStart_;
    // Keeps the distance from the first cell: with a start padding of 20, position 50 becomes 30
    // when looping starts.
    SetScrollPosition(position - oldStart + newStart);
}

// Example: sizes 30 and 40, spacing 2, padding 10 and 5 give offsets 10 and 42 and a content
// length of 87. In loop mode the offsets are 0 and 32 and one round is 74.
void ListView::Recalculate() {
    IListViewDataSource* source = DataSource();
    const int count = source ? std::max(0, source->GetNumberOfCells(*this)) : 0;
    sizes_.assign(static_cast<size_t>(count), 0);
    offsets_.assign(static_cast<size_t>(count), 0);
    float at = loop_ ? 0 : paddingStart_;
    for (int i = 0; i < count; ++i) {
        sizes_[i] = std::max(0.0f, source->GetCellViewSize(*this, i));
        offsets_[i] = at;
        at += sizes_[i] + spacing_;
    }
    // A round includes the spacing after its last cell, which separates it from the next round. A
    // length of 0 makes Looping() false, which keeps the wrapping code from dividing by zero.
    cycleLength_ = loop_ ? at : 0;
    contentLength_ = (count > 0 ? at - spacing_ : paddingStart_) + paddingEnd_;
    if (RectTransform* content = scrollRect().Content()) {
        const float length = loop_ ? cycleLength_ : contentLength_;
        content->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(Axis()), length);
    }
}

float ListView::CellStart(long long place) const {
    if (!Looping()) return offsets_[static_cast<size_t>(place)];
    const long long n = static_cast<long long>(sizes_.size());
    // Rounds down for negative places too, where plain division would go towards zero. With 3
    // cells, place -1 is round -1, index 2, and place -3 is round -1, index 0.
    const long long round = place >= 0 ? place / n : -((-place + n - 1) / n);
    return static_cast<float>(round) * cycleLength_ +
           offsets_[static_cast<size_t>(place - round * n)];
}

int ListView::DataIndexOf(long long place) const {
    const long long n = static_cast<long long>(sizes_.size());
    // The remainder keeps the sign of the place, so the count is added once: with 3 cells, -1
    // gives 2.
    return static_cast<int>(((place % n) + n) % n);
}

float ListView::RawPosition() const {
    const RectTransform* content = scrollRect().Content();
    if (!content) return 0;
    const Vector2 anchored = content->AnchoredPosition();
    // Scrolling to later cells moves the content left or up, hence the minus sign on x only.
    return Axis() == 0 ? -anchored.x : anchored.y;
}

void ListView::SetRawPosition(float position) {
    RectTransform* content = scrollRect().Content();
    if (!content) return;
    Vector2 anchored = content->AnchoredPosition();
    if (Axis() == 0) {
        anchored.x = -position;
    } else {
        anchored.y = position;
    }
    content->SetAnchoredPosition(anchored);
}

float ListView::ClampOrWrap(float position) const {
    if (Looping()) {
        const float wrapped = std::fmod(position, cycleLength_);
        // fmod keeps the sign of the position: in a round of 100, -30 becomes 70.
        return wrapped < 0 ? wrapped + cycleLength_ : wrapped;
    }
    return std::clamp(position, 0.0f, ScrollSize());
}

float ListView::ScrollPosition() const {
    // Outside loop mode the value is not clamped, so content pulled past the start reads as
    // negative.
    return Looping() ? ClampOrWrap(RawPosition()) : RawPosition();
}

void ListView::SetScrollPosition(float position) {
    SetRawPosition(ClampOrWrap(position));
    UpdateVisibleCells();
}

float ListView::ScrollSize() const {
    if (Looping()) return cycleLength_;
    return std::max(0.0f, contentLength_ - ViewportSize());
}

float ListView::NormalizedScrollPosition() const {
    const float size = ScrollSize();
    return size > 0 ? ScrollPosition() / size : 0;
}

float ListView::ViewportSize() const {
    return scrollRect().ViewRect().Size()[Axis()];
}

float ListView::LinearVelocity() const {
    const Vector2 v = scrollRect().Velocity();
    return Axis() == 0 ? -v.x : v.y;
}

void ListView::SetLinearVelocity(float velocity) {
    scrollRect().SetVelocity(Axis() == 0 ? Vector2(-velocity, 0) : Vector2(0, velocity));
}

ListCellView* ListView::GetCellView(const Template& cellTemplate) {
    // Drops references to cells that no longer exist, as the search below dereferences each one.
    std::erase_if(recycled_, [](const Ref<ListCellView>& waiting) { return !waiting; });
    ListCellView* cell = nullptr;
    for (auto it = recycled_.begin(); it != recycled_.end(); ++it) {
        // Cells are matched by template name alone, so templates that share a name share their
        // waiting cells.
        if ((*it)->templateName_ != cellTemplate.name) continue;
        cell = it->Get();
        recycled_.erase(it);
        cell->gameObject().SetActive(true);
        break;
    }
    if (!cell) {
        GameObject* made = Instantiate(cellTemplate, &Container());
        cell = made->GetComponent<ListCellView>();
        if (!cell) {
            throw std::logic_error("cell template '" + cellTemplate.name +
                                   "' has no ListCellView on its root");
        }
        cell->templateName_ = cellTemplate.name;
    }
    // The data source refreshes the cell before handing it back: let it know its place.
    cell->dataIndex_ = requestedDataIndex_;
    // Both requested indices are -1 except while UpdateVisibleCells is asking the data source.
    cell->cellIndex_ = requestedCellIndex_;
    return cell;
}

void ListView::ReloadData(float scrollPositionFactor) {
    ConfigureContent();
    RecycleAll();
    Recalculate();
    scrollRect().StopMovement();
    SetScrollPosition(scrollPositionFactor * ScrollSize());
}

void ListView::RefreshActiveCellViews() {
    // Walks a copy, so a refresh that changes the active cells doesn't disturb the loop.
    const std::vector<ListCellView*> cells = ActiveCellViews();
    for (ListCellView* cell : cells) cell->RefreshCellView();
}

void ListView::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset) {
    if (sizes_.empty()) return;
    const auto i = static_cast<size_t>(std::clamp(dataIndex, 0, NumberOfCells() - 1));
    scrollRect().StopMovement();
    // A cell at 500 of size 100, centred (both offsets 0.5) in a viewport of 300, gives 500 + 50 -
    // 150 = 400. Near the ends of a list that doesn't loop, clamping can keep the cell from the
    // asked point.
    SetScrollPosition(offsets_[i] + cellOffset * sizes_[i] - scrollerOffset * ViewportSize());
}

ListCellView* ListView::GetCellViewAtDataIndex(int dataIndex) const {
    for (const ActiveCell& a : active_) {
        ListCellView* cell = a.cell.Get();
        if (cell && cell->dataIndex_ == dataIndex) return cell;
    }
    return nullptr;
}

std::vector<ListCellView*> ListView::ActiveCellViews() const {
    std::vector<ListCellView*> cells;
    for (const ActiveCell& a : active_) {
        if (ListCellView* cell = a.cell.Get()) cells.push_back(cell);
    }
    return cells;
}

void ListView::OnScrollRectChanged(Vector2 normalized) {
    // Wrapping comes first so that the visible range is worked out within the first round, and
    // listeners hear of the change last.
    WrapIntoFirstRound();
    UpdateVisibleCells();
    scrollerScrolled.Raise(*this, normalized, ScrollPosition());
}

void ListView::WrapIntoFirstRound() {
    if (!Looping()) return;
    const float raw = RawPosition();
    // In a round of 100, a raw position of 250 gives 2 rounds and a shift of 200, and -30 gives -1
    // and -100.
    const float rounds = std::floor(raw / cycleLength_);
    if (rounds == 0) return;
    const float shift = rounds * cycleLength_;
    scrollRect().ShiftContent(Axis() == 0 ? Vector2(shift, 0) : Vector2(0, -shift));
    const long long placeShift =
        static_cast<long long>(rounds) * static_cast<long long>(sizes_.size());
    // Places drop by the same whole rounds as the content shifts, so the same cell objects stay in
    // view without asking the data source again.
    for (ActiveCell& a : active_) {
        a.place -= placeShift;
        if (ListCellView* cell = a.cell.Get()) Place(*cell, a.place);
    }
}

void ListView::UpdateVisibleCells() {
    std::erase_if(active_, [](const ActiveCell& a) { return !a.cell; });
    const long long n = static_cast<long long>(sizes_.size());
    const float viewport = ViewportSize();
    if (n == 0 || viewport <= 0) {
        RecycleAll();
        return;
    }
    // The range of places that overlap [position, position + viewport).
    const float position = ScrollPosition();
    long long first = 0;
    long long last = -1;
    if (Looping()) {
        first = 0;
        // With cells of 30 and 40, spacing 2, position 73 and a viewport of 100, the range is
        // places 2 to 4, so data index 0 shows twice.
        while (CellStart(first) + sizes_[static_cast<size_t>(DataIndexOf(first))] <= position)
            ++first;
        last = first;
        while (CellStart(last + 1) < position + viewport) ++last;
    } else {
        while (first < n && offsets_[first] + sizes_[first] <= position) ++first;
        last = first - 1;
        while (last + 1 < n && offsets_[last + 1] < position + viewport) ++last;
    }

    std::vector<ActiveCell> kept;
    // Cells that left are recycled before new ones are requested, so GetCellView can hand them out
    // again in this same pass.
    for (ActiveCell& a : active_) {
        if (a.place >= first && a.place <= last) {
            kept.push_back(a);
        } else {
            Recycle(*a.cell);
        }
    }
    active_ = std::move(kept);

    IListViewDataSource* source = DataSource();
    for (long long place = first; place <= last && source; ++place) {
        // A place already shown is not requested again, so changed data needs a refresh or a
        // reload.
        const bool shown = std::any_of(active_.begin(), active_.end(),
                                       [&](const ActiveCell& a) { return a.place == place; });
        if (shown) continue;
        const int dataIndex = DataIndexOf(place);
        requestedDataIndex_ = dataIndex;
        requestedCellIndex_ = static_cast<int>(place);
        ListCellView* cell = source->GetCellView(*this, dataIndex, static_cast<int>(place));
        requestedDataIndex_ = requestedCellIndex_ = -1;
        // The place stays empty and is requested again on the next update.
        if (!cell) {
            Log::Error("list view '{}': the data source gave no cell for data index {}",
                       gameObject().Name(), dataIndex);
            continue;
        }
        // Set here as well, so the indices hold even for a cell that GetCellView did not stamp
        // during this request.
        cell->dataIndex_ = dataIndex;
        cell->cellIndex_ = static_cast<int>(place);
        cell->activeCell_ = true;
        Place(*cell, place);
        active_.push_back({place, cell});
    }
    // New cells were added at the end, but scrolling back brings in earlier places.
    std::sort(active_.begin(), active_.end(),
              [](const ActiveCell& a, const ActiveCell& b) { return a.place < b.place; });
}

// Anchors the cell like the content: fixed to the leading edge, stretched across, with y negated
// because later cells lie further down. The cell index is renewed here because wrapping changes
// places.
void ListView::Place(ListCellView& cell, long long place) {
    RectTransform& rect = RectTransformOf(cell);
    if (rect.Parent() != &Container()) rect.SetParent(&Container(), false);
    const float size = sizes_[static_cast<size_t>(DataIndexOf(place))];
    const float start = CellStart(place);
    cell.cellIndex_ = static_cast<int>(place);
    if (Axis() == 0) {
        rect.SetAnchors({0, 0}, {0, 1});
        rect.SetPivot({0, 0.5f});
        rect.SetSizeDelta({size, 0});
        rect.SetAnchoredPosition({start, 0});
    } else {
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({0, size});
        rect.SetAnchoredPosition({0, -start});
    }
}

// Leaves the entry in active_; the callers drop it themselves.
void ListView::Recycle(ListCellView& cell) {
    cell.activeCell_ = false;
    cell.gameObject().SetActive(false);
    recycled_.emplace_back(&cell);
}

void ListView::RecycleAll() {
    for (ActiveCell& a : active_) {
        if (ListCellView* cell = a.cell.Get()) Recycle(*cell);
    }
    active_.clear();
}

}  // namespace Engine
