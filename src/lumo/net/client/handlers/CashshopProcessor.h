/*
 * Declares the action codes, requests and single own handler of the cash shop module. The request
 * methods start an exchange and the listener gets the outcome, while onCashshopOpen takes a reply
 * inside the processor.
 */
#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/ModuleProcessor.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::handlers {

// The cash shop module: recruiting with its cooldowns, purchases and the secret shop.
class CashshopProcessor : public ModuleProcessor<listeners::ICashShopListener> {
public:
    static constexpr int32_t ACT_ROLE_RECRUIT = 1;
    static constexpr int32_t ACT_CASHSHOP_OPEN = 2;
    static constexpr int32_t ACT_BUY_ITEM = 3;
    static constexpr int32_t ACT_RECRUIT_COOLDOWN = 4;
    static constexpr int32_t ACT_OPEN_MYSTERY = 5;
    static constexpr int32_t ACT_REFRESH_MYSTERY = 6;
    static constexpr int32_t ACT_GAIN_MYSTERY = 7;
    // Has no ACT_ prefix but belongs to the same number series, so a new action must not reuse 8.
    static constexpr int32_t UPDATE_MYSTERY = 8;

    CashshopProcessor();

    std::string className() const override { return "lumo.net.client.handlers::CashshopProcessor"; }
    void onInit() override;

    void requestRoleRecruit(int32_t type);
    void requestBuyItem(int32_t sn, int32_t count);
    void requestRecruitCooldown();
    void requestOpenMystery();
    void requestRefreshMystery();
    void requestGainMystery(int32_t id);

    // Its parameter list is that of a raw action handler, the action code followed by the
    // undecoded value, because it is registered through registerAction.
    void onCashshopOpen(int32_t act, const runtime::Value& data);

};

}
