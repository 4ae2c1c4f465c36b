/*
 * Declares two query and claim pairs that share one module code and one listener.
 */
#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/ModuleProcessor.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::handlers {

// Level rewards and VIP gift packs.
class LevelPrizeProcessor : public ModuleProcessor<listeners::IlevelPrizeListener> {
public:
    // Codes 1 and 2 serve the level prizes, 3 and 4 the VIP packs; each one is both sent by a
    // request method and tied to a reply.
    static constexpr int32_t ACT_QUERY = 1;
    static constexpr int32_t ACT_GAIN_PRIZE = 2;
    static constexpr int32_t ACT_VIP_LIBAO_QUERY = 3;
    static constexpr int32_t ACT_BUY_VIP_LIBAO = 4;

    LevelPrizeProcessor();

    std::string className() const override { return "lumo.net.client.handlers::LevelPrizeProcessor"; }
    void onInit() override;

    void requestQuery();
    void requestGainPrize(int32_t level);
    void requestVipLibaoQuery();
    void requestBuyVipLibao(int32_t level);

};

}
