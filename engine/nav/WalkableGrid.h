#pragma once
// The floor that characters may walk on, as a grid of square cells laid over the scene: cells
// inside a walkable area and outside every blocked area are free. It answers path queries with
// waypoints that keep to free cells, straightened wherever a straight line stays free.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/nav/GridAStar.h"
#include "engine/nav/PathResult.h"

namespace eng {

class WalkableGrid : public Behaviour {
  public:
    // An axis-aligned box in world units.
    struct Area {
        Vec2 min;
        Vec2 max;
        void Fields(FieldVisitor& v);
    };

    Vec2 origin;  // world point of the lower-left corner of cell (0, 0)
    float cellSize = 0.25f;
    int width = 0;   // cells along x
    int height = 0;  // cells along y
    // A cell is walkable when its centre lies in one of these (or these are empty) and it
    // touches none of the blocked areas, so a path never grazes a table.
    std::vector<Area> walkableAreas;
    std::vector<Area> blockedAreas;
    // A start point off the free cells (a character standing against a counter) is moved to the
    // nearest free cell within this distance; a target never is.
    float maxStartSnap = 1.0f;

    void Fields(FieldVisitor& v) override;
    void Awake() override;

    // Recomputes the free cells from the fields; queries do it themselves when never done.
    void Rebuild();

    // A path from `from` to `to`, or an error when either end is off the free cells or no route
    // joins them. Waypoints keep the start's z, except the last, which is `to` itself.
    PathResult FindPath(Vec3 from, Vec3 to);

    bool IsWalkable(Vec3 world) const;
    bool IsWalkableCell(int x, int y) const;
    // The cell holding a world point; false when it lies outside the grid.
    bool CellOf(Vec3 world, int& x, int& y) const;
    Vec3 CellCentre(int x, int y, float z = 0) const;
    // True when the straight segment crosses free cells only (through a corner, both side cells
    // must be free).
    bool LineOfSight(Vec2 a, Vec2 b) const;
    int walkableCellCount() const;
    // Cells the last search settled; a cost figure for benchmarks.
    int lastSearchCost() const { return search_.lastExpanded(); }

    // The grid of the running scene: the first active one.
    static WalkableGrid* Main();

  private:
    void EnsureBuilt();
    bool SnapStart(Vec3 from, int& cx, int& cy) const;

    std::vector<uint8_t> free_;
    bool built_ = false;
    GridAStar search_;
    std::vector<int> cells_;  // kept between queries to spare allocations
};

}  // namespace eng
