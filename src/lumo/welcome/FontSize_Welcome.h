#pragma once

#include "lumo/common/DesignFontSizes.h"
#include "lumo/welcome/Constants_Welcome.h"

namespace lumo::welcome {

// Font sizes of the start-up stage in stage pixels (see DesignFontSizes), at the start-up
// stage's interface scale, fixed at their first read.
class FontSize_Welcome : public lumo::common::DesignFontSizes<&Constants_Welcome::uiScale> {
public:
    static void reset()
    {
        forgetNamedSizes();
        _Reverse72 = -1;
    }
};

}
