#pragma once

#include "toolkit/layout/LinearLayout.h"

namespace toolkit::layout {

// Stacks items top to bottom; aligns each across the width and a short stack down the height.
class VerticalLayout : public LinearLayout {
public:
    static constexpr const char* VERTICAL_ALIGN_TOP = "top";
    static constexpr const char* VERTICAL_ALIGN_MIDDLE = "middle";
    static constexpr const char* VERTICAL_ALIGN_BOTTOM = "bottom";
    static constexpr const char* HORIZONTAL_ALIGN_LEFT = "left";
    static constexpr const char* HORIZONTAL_ALIGN_CENTER = "center";
    static constexpr const char* HORIZONTAL_ALIGN_RIGHT = "right";
    static constexpr const char* HORIZONTAL_ALIGN_JUSTIFY = "justify";

    VerticalLayout() : LinearLayout(true, VERTICAL_ALIGN_TOP, HORIZONTAL_ALIGN_LEFT, VERTICAL_ALIGN_MIDDLE) {}

    std::string className() const override { return "toolkit.layout::VerticalLayout"; }

    // Where getScrollPositionForIndex puts the item: "top", "middle" or "bottom". Stored as
    // given, without an event.
    const std::string& scrollPositionVerticalAlign() const { return _scrollPositionAlign; }
    void setScrollPositionVerticalAlign(std::string_view value) { _scrollPositionAlign = value; }
};

}
