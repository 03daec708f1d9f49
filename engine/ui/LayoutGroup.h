#pragma once
// Stacks its active children in a column (or a row) from its upper-left corner, the way lists of
// shop buttons and level entries are laid out; it can also grow to fit them, so a scroll view
// knows how long its content is.
#include <array>
#include <span>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace eng {

enum class LayoutAxis { Vertical, Horizontal };

inline std::span<const std::string_view> EnumNames(LayoutAxis) {
    static constexpr std::array<std::string_view, 2> names{"Vertical", "Horizontal"};
    return names;
}

class LayoutGroup : public Behaviour {
  public:
    LayoutAxis axis = LayoutAxis::Vertical;
    float spacing = 0;
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    bool expandCrossAxis = false;  // children take the full width of a column (height of a row)
    bool fitContent = false;       // the group's own length along the axis fits its children

    // Run by the layout pass.
    void Arrange();
    void Fields(FieldVisitor& v) override;
};

}  // namespace eng
