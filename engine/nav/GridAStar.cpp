/*
 * Finds the cheapest route between two cells with A*, settling them by cost so far plus an octile
 * estimate. SetGrid comes first: it sizes the work arrays and keeps a pointer to the flags, not a
 * copy, so that vector must outlive the searches. The arrays still hold entries of earlier
 * searches, and an entry counts only when its stamp equals the current one.
 */
#include "engine/nav/GridAStar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace eng {

namespace {
constexpr float kDiagonal = 1.41421356f;
}  // namespace

void GridAStar::SetGrid(int width, int height, const std::vector<uint8_t>* walkable) {
    width_ = width;
    height_ = height;
    walkable_ = walkable;
    size_t n = static_cast<size_t>(std::max(0, width) * std::max(0, height));
    g_.assign(n, 0);
    parent_.assign(n, -1);
    seen_.assign(n, 0);
    closed_.assign(n, 0);
    stamp_ = 0;
}

float GridAStar::Heuristic(int a, int b) const {
    // Octile distance: exact on an empty grid with these step costs, so A* stays optimal.
    int dx = std::abs(a % width_ - b % width_);
    int dy = std::abs(a / width_ - b / width_);
    int lo = std::min(dx, dy), hi = std::max(dx, dy);
    // As many diagonal steps as the shorter side allows, then straight ones: 5 across and 2 up
    // cost 3 + 2 * 1.414, about 5.83.
    return static_cast<float>(hi - lo) + kDiagonal * static_cast<float>(lo);
}

bool GridAStar::FindPath(int start, int goal, std::vector<int>& cells) {
    cells.clear();
    lastExpanded_ = 0;
    const int n = width_ * height_;
    // Checked before the flags are indexed; on an empty grid n is 0, so every start is refused.
    if (!walkable_ || start < 0 || goal < 0 || start >= n || goal >= n) return false;
    const std::vector<uint8_t>& w = *walkable_;
    if (!w[static_cast<size_t>(start)] || !w[static_cast<size_t>(goal)]) return false;

    if (++stamp_ == 0) {  // the stamps wrapped: forget every earlier search
        std::fill(seen_.begin(), seen_.end(), 0);
        std::fill(closed_.begin(), closed_.end(), 0);
        // Zero marks cells that no search has touched, so it can't serve as a stamp.
        stamp_ = 1;
    }
    heap_.clear();
    auto heapLess = [](const Node& a, const Node& b) { return a.f > b.f; };  // a min-heap on f
    auto open = [&](int cell, float g, int from) {
        size_t c = static_cast<size_t>(cell);
        // An equal cost is refused too, so the first parent found stays. A cheaper one pushes a
        // second heap entry and leaves the old one to be skipped when popped.
        if (seen_[c] == stamp_ && g_[c] <= g) return;
        seen_[c] = stamp_;
        g_[c] = g;
        parent_[c] = from;
        heap_.push_back({g + Heuristic(cell, goal), cell});
        std::push_heap(heap_.begin(), heap_.end(), heapLess);
    };
    open(start, 0, -1);

    // Straight steps first, then diagonals: the k >= 4 test below relies on this order.
    static constexpr int kDx[8] = {1, -1, 0, 0, 1, 1, -1, -1};
    static constexpr int kDy[8] = {0, 0, 1, -1, 1, -1, 1, -1};
    while (!heap_.empty()) {
        std::pop_heap(heap_.begin(), heap_.end(), heapLess);
        int cell = heap_.back().cell;
        heap_.pop_back();
        size_t c = static_cast<size_t>(cell);
        if (closed_[c] == stamp_) continue;  // a stale entry: the cell was settled cheaper
        closed_[c] = stamp_;
        ++lastExpanded_;
        // Tested when the goal is popped, not when it is first opened, as a cheaper way in could
        // still turn up until then. The parents lead back to the start, whose parent is -1.
        if (cell == goal) {
            for (int at = goal; at != -1; at = parent_[static_cast<size_t>(at)])
                cells.push_back(at);
            std::reverse(cells.begin(), cells.end());
            return true;
        }
        int x = cell % width_, y = cell / width_;
        float g = g_[c];
        for (int k = 0; k < 8; ++k) {
            int nx = x + kDx[k], ny = y + kDy[k];
            if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
            int next = ny * width_ + nx;
            if (!w[static_cast<size_t>(next)] || closed_[static_cast<size_t>(next)] == stamp_)
                continue;
            bool diagonal = k >= 4;
            // A diagonal step needs both side cells free, so a walker never clips a corner.
            if (diagonal && (!w[static_cast<size_t>(y * width_ + nx)] ||
                             !w[static_cast<size_t>(ny * width_ + x)]))
                continue;
            open(next, g + (diagonal ? kDiagonal : 1.0f), cell);
        }
    }
    return false;
}

}  // namespace eng
