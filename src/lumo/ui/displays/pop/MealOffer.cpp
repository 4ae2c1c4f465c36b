/*
 * Formats the meal counter and looks up the next price, keeping no state between calls.
 */
#include "lumo/ui/displays/pop/MealOffer.h"

#include "lumo/common/dat/DatTool.h"
#include "runtime/Ecma.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::pop::meal {

std::string countText(const char* ate, int32_t used, int32_t total, int32_t vip, std::span<const VipHint> hints)
{
    std::string text = ate + std::to_string(used) + "份（最多" + std::to_string(total) + "份）";
    // Both ends of a range count, and overlapping ranges add their hints in table order.
    for (const auto& row : hints) {
        if (vip >= row.fromVip && vip <= row.toVip)
            text += row.hint;
    }
    return text;
}

int32_t priceOf(int32_t used, int32_t unpriced)
{
    const runtime::Value prices = lumo::common::dat::DatTool::getDatObj("Vip", runtime::Value("tili"));
    // With 2 meals used, key "3" is read; a listed price of 0 stays 0 and does not become
    // `unpriced`.
    const runtime::Value* price = prices.isObject() ? prices.asObject().find(std::to_string(used + 1)) : nullptr;
    return price && !price->isNullish() ? runtime::ecma::toInt32(price->toNumber()) : unpriced;
}

}
