#pragma once
// One loaded scene: its name, its ordered sorting layers and its tags.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Scene {
  public:
    explicit Scene(std::string name) : name(std::move(name)) {}
    std::string name;
    std::vector<std::string> sortingLayers{"Default"};
    bool persistent = false;  // the holder of objects that survive scene loads

    // Index of a sorting layer by name; unknown names draw on layer 0.
    int SortingLayerIndex(std::string_view layer) const {
        for (size_t i = 0; i < sortingLayers.size(); ++i)
            if (sortingLayers[i] == layer) return static_cast<int>(i);
        return 0;
    }
};

}  // namespace eng
