#pragma once

#include "toolkit/layout/LinearLayout.h"

namespace toolkit::layout {

// Places items left to right; aligns each across the height and a short row along the width.
class HorizontalLayout : public LinearLayout {
public:
    static constexpr const char* VERTICAL_ALIGN_TOP = "top";
    static constexpr const char* VERTICAL_ALIGN_MIDDLE = "middle";
    static constexpr const char* VERTICAL_ALIGN_BOTTOM = "bottom";
    static constexpr const char* VERTICAL_ALIGN_JUSTIFY = "justify";
    static constexpr const char* HORIZONTAL_ALIGN_LEFT = "left";
    static constexpr const char* HORIZONTAL_ALIGN_CENTER = "center";
    static constexpr const char* HORIZONTAL_ALIGN_RIGHT = "right";

    HorizontalLayout() : LinearLayout(false, VERTICAL_ALIGN_TOP, HORIZONTAL_ALIGN_LEFT, HORIZONTAL_ALIGN_CENTER) {}

    std::string className() const override { return "toolkit.layout::HorizontalLayout"; }

    // Where getScrollPositionForIndex puts the item: "left", "center" or "right".
    const std::string& scrollPositionHorizontalAlign() const { return _scrollPositionAlign; }
    void setScrollPositionHorizontalAlign(std::string_view value) { _scrollPositionAlign = value; }
};

}
