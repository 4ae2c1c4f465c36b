#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lumo::ui::displays::chongzhi {

// How a channel of the payment centre pays.
enum class PayRoad { Alipay, Web, Card };

// One payment channel: the centre's icon and label, the card page's code, title and face
// values. The table runs in the centre's order; the channels that are not on the centre's
// grid (reached by their code only) come last.
struct PayChannel {
    PayRoad road;
    const char* code;      // the card channel code sent as `cardtype`; "" for the web payment
    const char* icon;      // the centre's icon, null when not on its grid
    const char* label;
    const char* title;     // the card page's title picture, null without a card page
    std::span<const int32_t> faces;
};

std::span<const PayChannel> payChannels();
// The channel of a card page code, or null.
const PayChannel* payChannel(std::string_view code);
// The channels of the centre's grid: the first five, or all twelve with `openOtherCard`.
std::span<const PayChannel> centreChannels(bool openOtherCard);

// The face value chosen first: the smallest that covers `count`, else the largest.
size_t preselectedFace(std::span<const int32_t> faces, int32_t count);

// A typed amount of yuan: empty when nothing is typed; 0 when it is no whole amount of at
// least one yuan that fits a 32-bit integer (a longer one would wrap to a sum never typed).
struct TypedAmount {
    bool empty = false;
    int32_t value = 0;
};
TypedAmount typedAmount(std::string_view text);

// What the card page's confirm says of its input: the notice to show, or null to pay.
const char* cardInputNotice(const std::string& serial, const std::string& password);

}
