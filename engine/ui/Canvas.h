#pragma once
// The root of an interface. A screen canvas (Overlay, or CameraSpace through its camera) covers
// the screen and is scaled from its reference resolution; a World canvas is placed in the scene
// like any object and drawn among the world's renderers by its sorting layer and order.
//
// Overlay canvases put interface points at screen pixels, so a world point of an overlay element
// is its screen point; the other modes put them in world units seen by a camera.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class Camera;
class RectTransform;

enum class RenderMode { Overlay, CameraSpace, World };

inline std::span<const std::string_view> EnumNames(RenderMode) {
    static constexpr std::array<std::string_view, 3> names{"Overlay", "CameraSpace", "World"};
    return names;
}

class Canvas : public Behaviour {
  public:
    RenderMode renderMode = RenderMode::Overlay;
    Ref<Camera> worldCamera;
    Vec2 referenceResolution{1080, 1920};
    // 0 scales with the screen's width, 1 with its height, in between a blend of both.
    float matchWidthOrHeight = 0.5f;
    float planeDistance = 100;  // camera-space canvases sit this far in front of their camera
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // Screen pixels per canvas unit for screen canvases; 1 for world canvases.
    float scaleFactor() const;
    // No canvas above it: nested canvases belong to their root's drawing.
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    int sortingLayer() const;
    // The camera that shows it: none for an overlay (or a camera-space canvas without a camera),
    // else worldCamera, and for a world canvas without one the main camera.
    const Camera* eventCamera() const;
    Vec2 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 screen) const;
    // Puts a screen canvas's box over the whole screen.
    void PlaceOnScreen(RectTransform& rt) const;

    // A canvas made during a frame covers the screen at once, not only from the next layout.
    void Awake() override;
    void Fields(FieldVisitor& v) override;
};

}  // namespace eng
