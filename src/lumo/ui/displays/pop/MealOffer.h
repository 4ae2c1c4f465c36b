#pragma once

#include <cstdint>
#include <span>
#include <string>

// What the stamina and the energy meal offers share: the day's count with the hint of the
// player's VIP level, and the price of the next meal.
namespace lumo::ui::displays::pop::meal {

// From `fromVip` to `toVip` the hint names the next step.
struct VipHint {
    int32_t fromVip;
    int32_t toVip;
    const char* hint;
};

// "<ate>used份（最多total份）" followed by the hint of `vip`, if one covers it.
std::string countText(const char* ate, int32_t used, int32_t total, int32_t vip, std::span<const VipHint> hints);

// The gold of the day's n-th meal, n = used + 1, from the "Vip" table's "tili"; `unpriced`
// for a meal the table does not price.
int32_t priceOf(int32_t used, int32_t unpriced);

}
