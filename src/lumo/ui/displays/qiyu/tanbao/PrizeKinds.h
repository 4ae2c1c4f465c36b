#pragma once

#include <cstdint>

namespace lumo::ui::displays::qiyu::tanbao {

// The dice board's prize kinds that are no items, as the board's table writes them; the board's
// data and its squares read the same ones.
struct PrizeKinds {
    static constexpr int32_t TYPE_YUANBAO = -1;
    static constexpr int32_t TYPE_YINBI = -2;
    static constexpr int32_t TYPE_SKILL = -3;
    static constexpr int32_t TYPE_CAILIAO = -4;
    static constexpr int32_t TYPE_SANBEI = -5;
    static constexpr int32_t TYPE_SHAIZI = -6;
};

}
