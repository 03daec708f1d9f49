#pragma once
// Everything one frame draws, in draw order: the world first (renderers and world-space canvases,
// by sorting layer, then order in layer, then hierarchy), then the screen canvases (camera-space
// ones under overlay ones, each by its sorting order, then hierarchy). Headless runs record it;
// the desktop front end draws it.
#include <vector>

#include "engine/ui/DrawItem.h"

namespace eng {

class Engine;
class GameObject;

class DrawList {
  public:
    static DrawList Build(Engine& engine);

    const std::vector<DrawItem>& items() const { return items_; }
    // Position of the first item `go` draws, or -1 when it draws nothing.
    int IndexOf(const GameObject& go) const;
    const DrawItem* Find(const GameObject& go) const;

  private:
    std::vector<DrawItem> items_;
};

}  // namespace eng
