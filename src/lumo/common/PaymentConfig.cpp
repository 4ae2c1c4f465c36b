#include "lumo/common/PaymentConfig.h"

#include "runtime/Singletons.h"

#ifndef LUMO_CARD_GATEWAY
#define LUMO_CARD_GATEWAY "http://127.0.0.1:18080"
#endif
#ifndef LUMO_CHARGE_KEY
#define LUMO_CHARGE_KEY "00000000000000000000000000000000"
#endif

namespace lumo::common {

namespace {

struct Settings {
    std::string cardGateway = LUMO_CARD_GATEWAY;
    std::string chargeKey = LUMO_CHARGE_KEY;
};

Settings& settings()
{
    static Settings& held = [] () -> Settings& {
        static Settings made;
        runtime::registerSingletonReset([] { made = Settings {}; });
        return made;
    }();
    return held;
}

}

const std::string& PaymentConfig::cardGateway() { return settings().cardGateway; }
void PaymentConfig::setCardGateway(std::string origin) { settings().cardGateway = std::move(origin); }
const std::string& PaymentConfig::chargeKey() { return settings().chargeKey; }
void PaymentConfig::setChargeKey(std::string key) { settings().chargeKey = std::move(key); }

std::string PaymentConfig::YiBao_CardPay_Url() { return cardGateway() + "/yeepay/cardPayRequest.php"; }
std::string PaymentConfig::YiBao_MobilePay_Url() { return cardGateway() + "/yeepay/toMobilepay.php"; }

}
