/*
 * Converts between the layer id the group stores and that layer's name, using the current
 * RenderService's layer table in both directions.
 */
#include "engine/render/SortingGroup.h"

#include "engine/render/RenderService.h"

namespace Engine {

const std::string& SortingGroup::SortingLayerName() const {
    return RenderService::Current().sortingLayers().NameOf(sortingLayerId_);
}

void SortingGroup::SetSortingLayerName(std::string_view name) {
    sortingLayerId_ = RenderService::Current().sortingLayers().IdOf(name);
}

}  // namespace Engine
