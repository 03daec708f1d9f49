#include "engine/ui/DrawList.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/FrameProfile.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HierarchyOrder.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/UiCollector.h"

namespace eng {

namespace {
void AppendBatch(const UiBatch& batch, std::vector<DrawItem>& out, bool screenSpace) {
    for (const UiElement& e : batch.elements) {
        // Wholly outside its mask: nothing of it shows.
        if (e.clipped &&
            (e.screen.x >= e.clip.x + e.clip.width || e.screen.x + e.screen.width <= e.clip.x ||
             e.screen.y >= e.clip.y + e.clip.height || e.screen.y + e.screen.height <= e.clip.y))
            continue;
        size_t first = out.size();
        e.graphic->AppendDraw(out, e);
        for (size_t i = first; i < out.size(); ++i) {
            out[i].screenSpace = screenSpace;
            out[i].key = batch.key;
            out[i].clipped = e.clipped;
            out[i].clip = e.clip;
        }
    }
}
}  // namespace

DrawList DrawList::Build(Engine& engine) {
    ProfileScope timing(FrameStage::DrawList);
    DrawList list;
    std::vector<UiBatch> batches = UiCollector::Collect(engine);
    HierarchyOrder order(engine);
    CameraView view = CameraView::Main();

    // The world: every renderer's drawings and every world canvas, each under its own key. A
    // stable sort by key keeps what one of them draws together and in its own order, and those
    // with equal keys in the order they were listed.
    std::vector<DrawItem>& world = list.items_;
    for (Renderer* r : engine.FindObjectsOfType<Renderer>()) {
        if (!r->enabled()) continue;
        const SortingKey key = r->SortKey(order);
        size_t first = world.size();
        r->AppendDraw(world, view);
        for (size_t i = first; i < world.size(); ++i) world[i].key = key;
    }
    for (const UiBatch& b : batches)
        if (b.canvas->renderMode == RenderMode::World) AppendBatch(b, world, false);
    std::stable_sort(world.begin(), world.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; });

    for (const UiBatch& b : batches)
        if (b.canvas->renderMode != RenderMode::World) AppendBatch(b, list.items_, true);
    return list;
}

int DrawList::IndexOf(const GameObject& go) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].object == &go) return static_cast<int>(i);
    return -1;
}

const DrawItem* DrawList::Find(const GameObject& go) const {
    int i = IndexOf(go);
    return i < 0 ? nullptr : &items_[static_cast<size_t>(i)];
}

}  // namespace eng
