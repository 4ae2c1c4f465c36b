#pragma once

#include <cstdint>

#include "lumo/common/Constants.h"
#include "lumo/common/DesignFontSizes.h"

namespace lumo::ui::fonts {

// The game's font sizes of the design (see DesignFontSizes), at the game's interface scale.
class FontSize : public lumo::common::DesignFontSizes<&lumo::common::Constants::uiScale> {
public:
    static int32_t LITTLE_SMALL_2() { return cached(_LITTLE_SMALL_2, 3); }

    // Forgets the named sizes (tests; the game fixes them once per run).
    static void resetForTests()
    {
        forgetNamedSizes();
        _LITTLE_SMALL_2 = -1;
    }

private:
    static inline int32_t _LITTLE_SMALL_2 = -1;
};

}
