/*
 * Builds the object tree that the scroll rect and list view tests share, and counts cell creations
 * so that tests can tell reuse from new cells. The constructor sets up the scroll rect alone.
 * MakeList adds a source and a list to the same root but leaves the first ReloadData to the test,
 * which can still change looping, count or template before any cell is asked for. From then on the
 * list calls the source, and the source takes a cell from the list and refreshes it.
 */
#pragma once
// A scroll rect with a masked viewport and a content rectangle on a test canvas, and a
// recycling list view over it whose data source hands out numbered cells.
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace Testing {

// A cell that counts how often it was refreshed and remembers what it showed.
class NumberCell : public Engine::ListCellView {
public:
    int refreshes = 0;
    // Starts at -1, which is no data index, so a cell that was never refreshed can't pass for cell
    // 0.
    int shown = -1;
    void RefreshCellView() override {
        ++refreshes;
        shown = DataIndex();
    }
};

class NumberSource : public Engine::Component, public Engine::IListViewDataSource {
public:
    int count = 0;
    float cellSize = 200;
    Engine::Template cellTemplate;

    int GetNumberOfCells(Engine::ListView&) override { return count; }
    float GetCellViewSize(Engine::ListView&, int) override { return cellSize; }
    Engine::ListCellView* GetCellView(Engine::ListView& list, int, int) override {
        auto* cell = list.GetCellView(cellTemplate);
        // A reused cell still holds the number of its earlier index until it is refreshed.
        cell->RefreshCellView();
        return cell;
    }

protected:
    bool WantsFrameCalls() const override { return false; }
};

class ScrollListFixture : public UiTestWorld {
protected:
    static constexpr Engine::Vector2 kViewSize{1000, 600};

    // These initialisers run in the order of declaration and each rectangle needs its parent made
    // first, so the order must stay canvas, root, viewport, content.
    Engine::Canvas* canvas = MakeCanvas();
    Engine::RectTransform* root = MakeRect("list", canvas->transform(), kViewSize);
    Engine::RectTransform* viewport = MakeRect("viewport", *root, {0, 0});
    Engine::RectTransform* content = MakeRect("content", *viewport, kViewSize);
    Engine::ScrollRect* scroll = nullptr;
    int cellsMade = 0;

    ScrollListFixture() {
        // The viewport was made with no size of its own. Stretching gives it the root's 1000 x
        // 600, on which the expected positions in the tests rest.
        viewport->StretchToParent();
        viewport->gameObject().AddComponent<Engine::RectMask2D>();
        viewport->gameObject().AddComponent<Engine::Image>();  // catches drags between cells
        scroll = root->gameObject().AddComponent<Engine::ScrollRect>();
        scroll->SetViewport(viewport);
        scroll->SetContent(content);
    }

    // Adds the list view and its data source (count cells of cellSize).
    Engine::ListView* MakeList(Engine::ListView::ScrollDirection direction, int count,
                               float cellSize) {
        // A second call overwrites this pointer, so a test that makes several lists destroys the
        // earlier pair first.
        source = root->gameObject().AddComponent<NumberSource>();
        source->count = count;
        source->cellSize = cellSize;
        source->cellTemplate = {"Cell", [this] {
                                    // Counts cells built, not cells handed out: a cell taken again
                                    // from the list doesn't pass through here.
                                    ++cellsMade;
                                    auto* go =
                                        Engine::GameObject::Create<Engine::RectTransform>("Cell");
                                    go->SetLayer(Engine::kUILayer);
                                    go->AddComponent<Engine::Image>();
                                    go->AddComponent<NumberCell>();
                                    return go;
                                }};
        auto* list = root->gameObject().AddComponent<Engine::ListView>();
        list->SetScrollDirection(direction);
        list->SetDataSource(source);
        return list;
    }

    static std::vector<int> DataIndexes(const Engine::ListView& list) {
        std::vector<int> indexes;
        // Keeps the list's own order, which the tests expect to follow the scroll direction.
        for (const Engine::ListCellView* cell : list.ActiveCellViews())
            indexes.push_back(cell->DataIndex());
        return indexes;
    }

    NumberSource* source = nullptr;
};

}  // namespace Testing
