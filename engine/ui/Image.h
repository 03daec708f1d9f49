#pragma once
// A picture in an interface box: a sprite (or a plain rectangle in its colour), optionally filled
// part way, as countdown rings and progress bars are.
#include <array>
#include <span>
#include <string_view>

#include "engine/core/IFillTarget.h"
#include "engine/ui/Graphic.h"

namespace eng {

struct Sprite;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

inline std::span<const std::string_view> EnumNames(ImageType) {
    static constexpr std::array<std::string_view, 3> names{"Simple", "Sliced", "Filled"};
    return names;
}
inline std::span<const std::string_view> EnumNames(FillMethod) {
    static constexpr std::array<std::string_view, 5> names{"Horizontal", "Vertical", "Radial90",
                                                           "Radial180", "Radial360"};
    return names;
}

class Image : public Graphic, public IFillTarget {
  public:
    const Sprite* sprite = nullptr;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;  // drawn clamped to 0..1
    float GetFillAmount() const override { return fillAmount; }
    void SetFillAmount(float amount) override { fillAmount = amount; }
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    void AppendDraw(std::vector<DrawItem>& out, const UiElement& placed) const override;
    void Fields(FieldVisitor& v) override;
};

}  // namespace eng
