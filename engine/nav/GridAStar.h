#pragma once
// A* over a grid of walkable cells, eight neighbours, never cutting a blocked corner. It keeps
// its work arrays between searches, so a search costs no allocation once warmed up.
#include <cstdint>
#include <vector>

namespace eng {

class GridAStar {
  public:
    // `walkable` holds width * height flags, row by row from the bottom.
    void SetGrid(int width, int height, const std::vector<uint8_t>* walkable);

    // The cells from start to goal, both included, as indexes y * width + x; empty when the goal
    // cannot be reached. Both cells must be walkable.
    bool FindPath(int start, int goal, std::vector<int>& cells);

    // How many cells the last search took out of its open list (a cost figure for benchmarks).
    int lastExpanded() const { return lastExpanded_; }

  private:
    struct Node {
        float f;
        int cell;
    };
    float Heuristic(int a, int b) const;

    int width_ = 0;
    int height_ = 0;
    const std::vector<uint8_t>* walkable_ = nullptr;
    std::vector<float> g_;
    std::vector<int> parent_;
    std::vector<uint32_t> seen_;    // search stamp when the cell got a cost in this search
    std::vector<uint32_t> closed_;  // search stamp when the cell was settled
    std::vector<Node> heap_;
    uint32_t stamp_ = 0;
    int lastExpanded_ = 0;
};

}  // namespace eng
