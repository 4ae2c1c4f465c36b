#pragma once

#include <limits>

namespace toolkit::layout {

// What a layout pass reports: the size the view port should take and the content's size.
struct LayoutBoundsResult {
    double viewPortWidth = std::numeric_limits<double>::quiet_NaN();
    double viewPortHeight = std::numeric_limits<double>::quiet_NaN();
    double contentWidth = std::numeric_limits<double>::quiet_NaN();
    double contentHeight = std::numeric_limits<double>::quiet_NaN();
};

}
