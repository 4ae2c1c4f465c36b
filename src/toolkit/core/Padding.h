#pragma once

namespace toolkit::core {

// The space kept inside the edges of a control or a layout.
struct Padding {
    double top = 0;
    double right = 0;
    double bottom = 0;
    double left = 0;
};

}
