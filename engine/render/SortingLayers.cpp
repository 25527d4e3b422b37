/*
 * Keeps sorting layers under permanent ids while their drawing positions shift. New layers go at
 * the end of layers_, so an id is an index into it, and order_ lists those ids from first drawn to
 * last. Both ways of adding end in Renumber, which copies each position into its layer so that
 * ValueOf needs no search.
 */
#include "engine/render/SortingLayers.h"

#include <stdexcept>

namespace Engine {

SortingLayers::SortingLayers() {
    layers_.push_back({std::string(kDefaultName), 0});
    order_.push_back(kDefaultId);
}

int SortingLayers::Add(std::string name) {
    if (Has(name)) return IdOf(name);
    layers_.push_back({std::move(name), 0});
    order_.push_back(static_cast<int>(layers_.size()) - 1);
    Renumber();
    return order_.back();
}

int SortingLayers::AddInFront(std::string name) {
    if (Has(name)) return IdOf(name);
    layers_.push_back({std::move(name), 0});
    const int id = static_cast<int>(layers_.size()) - 1;
    order_.insert(order_.begin(), id);
    Renumber();
    return id;
}

// After Default, Add("A") and AddInFront("B"), order_ is {2, 0, 1}, so B gets value 0, Default 1
// and A 2.
void SortingLayers::Renumber() {
    for (size_t i = 0; i < order_.size(); ++i)
        layers_[static_cast<size_t>(order_[i])].value = static_cast<int>(i);
}

bool SortingLayers::Has(std::string_view name) const {
    for (const Layer& l : layers_) {
        if (l.name == name) return true;
    }
    return false;
}

int SortingLayers::IdOf(std::string_view name) const {
    for (size_t i = 0; i < layers_.size(); ++i) {
        if (layers_[i].name == name) return static_cast<int>(i);
    }
    throw std::invalid_argument("no sorting layer is named '" + std::string(name) + "'");
}

// A negative id turns into a huge index, so at() throws std::out_of_range for it as for one past
// the end.
const std::string& SortingLayers::NameOf(int id) const {
    return layers_.at(static_cast<size_t>(id)).name;
}

// Unlike NameOf, an unknown id does not throw: it takes the position of Default.
int SortingLayers::ValueOf(int id) const {
    if (id < 0 || id >= static_cast<int>(layers_.size())) return layers_[kDefaultId].value;
    return layers_[static_cast<size_t>(id)].value;
}

}  // namespace Engine
