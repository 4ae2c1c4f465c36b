#pragma once

#include <string>

namespace lumo::common {

// Where card and web payments go and the key that signs coin charges: build settings
// (LUMO_CARD_GATEWAY, LUMO_CHARGE_KEY), the gateway also set by `--server`. The key is
// appended to the signed text only: never sent, shown or logged.
class PaymentConfig {
public:
    PaymentConfig() = delete;

    // Scheme and host, no trailing slash.
    static const std::string& cardGateway();
    static void setCardGateway(std::string origin);
    static const std::string& chargeKey();
    static void setChargeKey(std::string key);

    static std::string YiBao_CardPay_Url();
    static std::string YiBao_MobilePay_Url();
};

}
