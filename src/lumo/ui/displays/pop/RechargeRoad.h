#pragma once

#include <cstdint>
#include <functional>

#include "runtime/Value.h"

// What the recharge rows and the doubling prompt share: the coin query of the channel and the
// payment page its answer leads to.
namespace lumo::ui::displays::pop::recharge {

// The VIP data manager's coin query: the coin balance on the build without a store platform,
// else a payment order of `value` yuan. `onAnswer` runs once the balance is in the player record.
void queryCoins(int32_t value, std::function<void(int32_t)> onAnswer);
// The payment centre when the coin balance is below `value`, else the coin exchange page; then
// the loading indicator goes.
void openPaymentPage(int32_t value, int32_t zengsong);
// Whether a player who never recharged is to be offered the doubling first: an offer that is
// not the first (largest) of the latest list, or not on it at all.
bool offerDoubling(const runtime::Value& offer);
// The first (largest) ordinary offer of the latest list, or undefined.
runtime::Value firstOffer();

}
