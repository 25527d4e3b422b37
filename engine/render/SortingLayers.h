#pragma once
// The named sorting layers of a world, drawn in the order they were added. "Default"
// always exists, with id 0, and comes first until layers are added in front of it.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SortingLayers {
public:
    static constexpr int kDefaultId = 0;
    static constexpr std::string_view kDefaultName = "Default";

    SortingLayers();

    // Adds a layer drawn after every existing one (or before them all) and returns its
    // id; adding a name that exists returns its id and keeps its place.
    int Add(std::string name);
    int AddInFront(std::string name);

    // Throws std::invalid_argument for a name that was never added.
    int IdOf(std::string_view name) const;
    bool Has(std::string_view name) const;
    const std::string& NameOf(int id) const;
    // Drawing position: lower values draw first.
    int ValueOf(int id) const;
    int Count() const { return static_cast<int>(order_.size()); }

private:
    struct Layer {
        std::string name;
        int value;
    };
    std::vector<Layer> layers_;  // by id
    std::vector<int> order_;     // ids in drawing order
    void Renumber();
};

}  // namespace Engine
