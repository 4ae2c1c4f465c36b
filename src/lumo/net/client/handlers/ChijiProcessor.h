#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/AbstractProcessor.h"
#include "lumo/net/client/listeners/IChiJiListener.h"

namespace lumo::net::client::handlers {

// The two meal times of the day.
class ChijiProcessor : public AbstractProcessor {
public:
    static constexpr int32_t ACT_QUERY = 1;
    static constexpr int32_t ACT_EAT = 2;

    ChijiProcessor();

    std::string className() const override { return "lumo.net.client.handlers::ChijiProcessor"; }
    void onInit() override;

    void requestQuery();
    void requestEat();

    void handleQueryResult(int32_t act, const runtime::Value& data);
    void handleEatResult(int32_t act, const runtime::Value& data);

    std::shared_ptr<listeners::IChiJiListener> listener;
};

}
