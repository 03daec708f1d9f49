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
struct Group {
    SortingKey key;
    std::vector<DrawItem> items;
};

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

    std::vector<Group> world;
    for (Renderer* r : engine.FindObjectsOfType<Renderer>()) {
        if (!r->enabled()) continue;
        Group g{r->SortKey(order), {}};
        r->AppendDraw(g.items, view);
        for (DrawItem& item : g.items) item.key = g.key;
        if (!g.items.empty()) world.push_back(std::move(g));
    }
    for (const UiBatch& b : batches) {
        if (b.canvas->renderMode != RenderMode::World) continue;
        Group g{b.key, {}};
        AppendBatch(b, g.items, false);
        world.push_back(std::move(g));
    }
    std::stable_sort(world.begin(), world.end(),
                     [](const Group& a, const Group& b) { return a.key < b.key; });
    for (Group& g : world)
        for (DrawItem& item : g.items) list.items_.push_back(std::move(item));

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
