#pragma once
// Makes the renderers below its object sort as one unit: the group takes one place in
// the drawing order (its own sorting layer, order and depth) and its renderers are
// sorted among themselves inside it. Groups nest. A disabled group sorts nothing.
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace Engine {

class SortingGroup : public Component {
public:
    int SortingLayerID() const { return sortingLayerId_; }
    void SetSortingLayerID(int id) { sortingLayerId_ = id; }
    const std::string& SortingLayerName() const;
    // Throws std::invalid_argument for a layer the world does not have.
    void SetSortingLayerName(std::string_view name);
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

protected:
    bool WantsFrameCalls() const override { return false; }

private:
    int sortingLayerId_ = 0;
    int sortingOrder_ = 0;
};

}  // namespace Engine
