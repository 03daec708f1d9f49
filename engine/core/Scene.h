#pragma once
// One loaded scene: its name, its ordered sorting layers and its tags.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Scene {
  public:
    explicit Scene(std::string name) : name(std::move(name)), id(NextId()) {}
    std::string name;
    // Never the same for two scenes of a run, so a scene can be told from a later load of the
    // same file (or a later scene at the same address). Never 0.
    const uint64_t id;
    std::vector<std::string> sortingLayers{"Default"};
    bool persistent = false;  // the holder of objects that survive scene loads

    // Index of a sorting layer by name; unknown names draw on layer 0.
    int SortingLayerIndex(std::string_view layer) const {
        for (size_t i = 0; i < sortingLayers.size(); ++i)
            if (sortingLayers[i] == layer) return static_cast<int>(i);
        return 0;
    }

  private:
    static uint64_t NextId() {
        static uint64_t last = 0;
        return ++last;
    }
};

}  // namespace eng
