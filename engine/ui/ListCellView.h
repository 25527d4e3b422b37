#pragma once
// Base of the cells a recycling list view shows. A cell object is made once from the
// list's cell template and then reused for whatever data index scrolls into view, so a
// cell keeps no state of its own beyond what it is given; RefreshCellView shows that
// state again.
#include <string>

#include "engine/core/Component.h"

namespace Engine {

class ListCellView : public Component {
public:
    // The record the cell shows, and its place in the list (in a looping list the place
    // counts on through the repeats, the data index does not).
    int DataIndex() const { return dataIndex_; }
    int CellIndex() const { return cellIndex_; }
    // True while the cell is in view; false while it waits to be reused.
    bool IsActiveCell() const { return activeCell_; }

    virtual void RefreshCellView() {}

private:
    friend class ListView;

    int dataIndex_ = -1;
    int cellIndex_ = -1;
    bool activeCell_ = false;
    std::string templateName_;
};

}  // namespace Engine
