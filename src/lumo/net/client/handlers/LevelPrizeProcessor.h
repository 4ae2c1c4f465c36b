#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/AbstractProcessor.h"
#include "lumo/net/client/listeners/IlevelPrizeListener.h"

namespace lumo::net::client::handlers {

// Level rewards and VIP gift packs.
class LevelPrizeProcessor : public AbstractProcessor {
public:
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

    void handleQueryResult(int32_t act, const runtime::Value& data);
    void handleGainPrizeResult(int32_t act, const runtime::Value& data);
    void handleQueryVipLibaoResult(int32_t act, const runtime::Value& data);
    void handleBuyVipLibaoResult(int32_t act, const runtime::Value& data);

    std::shared_ptr<listeners::IlevelPrizeListener> listener;
};

}
