#pragma once

#include <limits>

namespace toolkit::layout {

// What a view port hands its layout: NaN explicit sizes and infinite maxima mean "not set".
struct ViewPortBounds {
    double x = 0;
    double y = 0;
    double explicitWidth = std::numeric_limits<double>::quiet_NaN();
    double explicitHeight = std::numeric_limits<double>::quiet_NaN();
    double minWidth = 0;
    double minHeight = 0;
    double maxWidth = std::numeric_limits<double>::infinity();
    double maxHeight = std::numeric_limits<double>::infinity();
};

}
