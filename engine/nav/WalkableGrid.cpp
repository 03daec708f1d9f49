/*
 * Turns rectangles into a grid of free and blocked cells, and cell routes on it into short lists
 * of world points. FindPath builds the grid if needed, checks the target, snaps a start that is
 * off the free cells, searches, and thins the route with LineOfSight. Rebuild sets free_ and
 * search_ together, and search_ reads free_ through a pointer. EnsureBuilt looks only at built_,
 * so a change to the origin, size or areas needs a call to Rebuild to take effect.
 */
#include "engine/nav/WalkableGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"

namespace eng {

namespace {
std::string Point(Vec3 p) {
    char buf[64];
    // snprintf cuts off a text longer than the buffer, which huge coordinates could produce.
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", static_cast<double>(p.x),
                  static_cast<double>(p.y));
    return buf;
}

bool Inside(const WalkableGrid::Area& a, float x, float y) {
    return x >= a.min.x && x <= a.max.x && y >= a.min.y && y <= a.max.y;
}
}  // namespace

void WalkableGrid::Area::Fields(FieldVisitor& v) {
    v.Field("min", min);
    v.Field("max", max);
}

void WalkableGrid::Fields(FieldVisitor& v) {
    v.Field("origin", origin);
    v.Field("cellSize", cellSize);
    v.Field("width", width);
    v.Field("height", height);
    v.Field("walkableAreas", walkableAreas);
    v.Field("blockedAreas", blockedAreas);
    v.Field("maxStartSnap", maxStartSnap);
}

void WalkableGrid::Awake() { Rebuild(); }

void WalkableGrid::Rebuild() {
    built_ = true;
    free_.clear();
    // The negated test also catches a NaN cell size. Such a setup counts as built but has no
    // cells, so FindPath reports an error.
    if (!(cellSize > 0) || width <= 0 || height <= 0) {
        search_.SetGrid(0, 0, &free_);
        return;
    }
    free_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float x0 = origin.x + static_cast<float>(x) * cellSize,
                  y0 = origin.y + static_cast<float>(y) * cellSize;
            float x1 = x0 + cellSize, y1 = y0 + cellSize;
            float cx = x0 + cellSize / 2, cy = y0 + cellSize / 2;
            // With no walkable areas listed, the whole grid starts open.
            bool open = walkableAreas.empty();
            for (const Area& a : walkableAreas)
                if (Inside(a, cx, cy)) {
                    open = true;
                    break;
                }
            // An area opens a cell by covering its centre, but a block closes it on any overlap.
            // For a cell spanning 0 to 1, a walkable area starting at 0.5 opens it and a block
            // starting at 0.9 closes it; a block starting exactly at 1 only touches it and leaves
            // it open.
            for (const Area& b : blockedAreas)
                if (open && x1 > b.min.x && x0 < b.max.x && y1 > b.min.y && y0 < b.max.y)
                    open = false;
            free_[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                open ? 1 : 0;
        }
    }
    search_.SetGrid(width, height, &free_);
}

void WalkableGrid::EnsureBuilt() {
    if (!built_) Rebuild();
}

bool WalkableGrid::CellOf(Vec3 world, int& x, int& y) const {
    if (!(cellSize > 0)) return false;
    float fx = std::floor((world.x - origin.x) / cellSize);
    float fy = std::floor((world.y - origin.y) / cellSize);
    // Compared as floats before the casts, because converting an out-of-range float to int is
    // undefined; the negation makes NaN fail too.
    if (!(fx >= 0 && fy >= 0 && fx < static_cast<float>(width) && fy < static_cast<float>(height)))
        return false;
    x = static_cast<int>(fx);
    y = static_cast<int>(fy);
    return true;
}

Vec3 WalkableGrid::CellCentre(int x, int y, float z) const {
    return {origin.x + (static_cast<float>(x) + 0.5f) * cellSize,
            origin.y + (static_cast<float>(y) + 0.5f) * cellSize, z};
}

bool WalkableGrid::IsWalkableCell(int x, int y) const {
    // Cells off the grid count as blocked, so LineOfSight and SnapStart can ask about any index
    // without checking bounds themselves.
    if (x < 0 || y < 0 || x >= width || y >= height || free_.empty()) return false;
    return free_[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] != 0;
}

bool WalkableGrid::IsWalkable(Vec3 world) const {
    int x, y;
    return CellOf(world, x, y) && IsWalkableCell(x, y);
}

int WalkableGrid::walkableCellCount() const {
    return static_cast<int>(std::count(free_.begin(), free_.end(), uint8_t{1}));
}

bool WalkableGrid::LineOfSight(Vec2 a, Vec2 b) const {
    if (!(cellSize > 0)) return false;
    // Cell-by-cell walk along the segment, in grid units.
    // Same float arithmetic as CellOf, so both agree on the cell of a point on a cell edge.
    double ax = (a.x - origin.x) / cellSize, ay = (a.y - origin.y) / cellSize;
    double bx = (b.x - origin.x) / cellSize, by = (b.y - origin.y) / cellSize;
    int x = static_cast<int>(std::floor(ax)), y = static_cast<int>(std::floor(ay));
    const int endX = static_cast<int>(std::floor(bx)), endY = static_cast<int>(std::floor(by));
    if (!IsWalkableCell(x, y)) return false;
    const double dx = bx - ax, dy = by - ay;
    const int stepX = dx > 0 ? 1 : (dx < 0 ? -1 : 0);
    const int stepY = dy > 0 ? 1 : (dy < 0 ? -1 : 0);
    constexpr double inf = std::numeric_limits<double>::infinity();
    // An axis without movement gets infinity, so its border is never the next one crossed.
    const double tDeltaX = stepX ? 1.0 / std::abs(dx) : inf;
    const double tDeltaY = stepY ? 1.0 / std::abs(dy) : inf;
    // Positions along the segment run from 0 at a to 1 at b, and tMax is where the next cell
    // border on that axis is crossed. From 0.5 to 2.5, dx is 2: the first crossing is at 0.25 and
    // the next comes 0.5 later, at 0.75.
    double tMaxX = stepX > 0 ? (x + 1 - ax) / dx : (stepX < 0 ? (ax - x) / -dx : inf);
    double tMaxY = stepY > 0 ? (y + 1 - ay) / dy : (stepY < 0 ? (ay - y) / -dy : inf);
    // A step budget: a straight step costs one and a corner step two, so the walk ends even if
    // rounding carries it past the end cell.
    int left = std::abs(endX - x) + std::abs(endY - y);
    while ((x != endX || y != endY) && left > 0) {
        if (std::abs(tMaxX - tMaxY) < 1e-9) {
            // Exactly through a corner: both cells beside it must be free.
            if (!IsWalkableCell(x + stepX, y) || !IsWalkableCell(x, y + stepY)) return false;
            x += stepX;
            y += stepY;
            tMaxX += tDeltaX;
            tMaxY += tDeltaY;
            left -= 2;
        } else if (tMaxX < tMaxY) {
            x += stepX;
            tMaxX += tDeltaX;
            --left;
        } else {
            y += stepY;
            tMaxY += tDeltaY;
            --left;
        }
        if (!IsWalkableCell(x, y)) return false;
    }
    return true;
}

bool WalkableGrid::SnapStart(Vec3 from, int& cx, int& cy) const {
    if (!(cellSize > 0)) return false;
    // CellOf is not used because the start may lie off the grid, where it gives no indexes to
    // search around.
    int px = static_cast<int>(std::floor((from.x - origin.x) / cellSize));
    int py = static_cast<int>(std::floor((from.y - origin.y) / cellSize));
    // Rounded up to whole cells: a snap of 1.2 with cells of 0.5 looks 3 cells each way.
    int reach = static_cast<int>(std::ceil(std::max(0.0f, maxStartSnap) / cellSize));
    float best = std::numeric_limits<float>::max();
    bool found = false;
    for (int y = py - reach; y <= py + reach; ++y) {
        for (int x = px - reach; x <= px + reach; ++x) {
            if (!IsWalkableCell(x, y)) continue;
            Vec3 c = CellCentre(x, y, from.z);
            float d = Vec3::Distance(c, from);
            // The distance runs to the cell's centre and may exceed maxStartSnap by up to one cell
            // size. On a tie the first cell found stays, lower rows first.
            if (d <= maxStartSnap + cellSize && d < best) {
                best = d;
                cx = x;
                cy = y;
                found = true;
            }
        }
    }
    return found;
}

PathResult WalkableGrid::FindPath(Vec3 from, Vec3 to) {
    EnsureBuilt();
    PathResult r;
    auto fail = [&r](std::string why) {
        r.error = true;
        r.errorText = std::move(why);
        return r;
    };
    if (free_.empty()) return fail("the walkable grid has no cells");
    int gx, gy;
    // Unlike the start, the target is never snapped: a blocked one is an error.
    if (!CellOf(to, gx, gy) || !IsWalkableCell(gx, gy))
        return fail("target " + Point(to) + " is outside the walkable area");
    int sx, sy;
    Vec3 start = from;
    if (!CellOf(from, sx, sy) || !IsWalkableCell(sx, sy)) {
        if (!SnapStart(from, sx, sy))
            return fail("start " + Point(from) + " is outside the walkable area");
        // A snapped route begins at the centre of the cell found, not where the caller stands.
        start = CellCentre(sx, sy, from.z);
    }
    // Within one free cell nothing can be in the way, so the search is skipped.
    if (sx == gx && sy == gy) {
        r.waypoints = {start, to};
        return r;
    }
    if (!search_.FindPath(sy * width + sx, gy * width + gx, cells_))
        return fail("no route from " + Point(from) + " to " + Point(to));

    // Straighten: from each kept point, skip ahead while the straight line stays on free cells.
    // The points are the exact ends and the centres of the cells between them.
    const size_t n = cells_.size();
    auto pointAt = [&](size_t i) -> Vec3 {
        if (i == 0) return start;
        if (i == n - 1) return {to.x, to.y, from.z};
        int c = cells_[i];
        return CellCentre(c % width, c / width, from.z);
    };
    r.waypoints.push_back(start);
    Vec3 anchor = start;
    // Point i is dropped while the anchor sees point i + 1; otherwise it is kept and becomes the
    // new anchor. With points 0 to 3, if 0 sees 2 but not 3, point 1 goes and point 2 stays,
    // giving start, point 2 and target. A route of two cells skips the loop.
    for (size_t i = 1; i + 1 < n; ++i) {
        Vec3 next = pointAt(i + 1);
        if (LineOfSight(anchor.xy(), next.xy())) continue;
        anchor = pointAt(i);
        r.waypoints.push_back(anchor);
    }
    r.waypoints.push_back(to);
    return r;
}

WalkableGrid* WalkableGrid::Main() {
    Engine* e = Engine::TryCurrent();
    // Null without a running engine; PathAgent turns a null grid into an error result.
    return e ? e->FindObjectOfType<WalkableGrid>() : nullptr;
}

}  // namespace eng
