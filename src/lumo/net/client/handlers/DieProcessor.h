#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/AbstractProcessor.h"
#include "lumo/net/client/listeners/IDieListener.h"

namespace lumo::net::client::handlers {

// The dice-board treasure hunt.
class DieProcessor : public AbstractProcessor {
public:
    static constexpr int32_t ACT_OPEN = 1;
    static constexpr int32_t ACT_QUERY = 2;
    static constexpr int32_t ACT_DIE = 3;
    static constexpr int32_t ACT_GAIN = 4;

    DieProcessor();

    std::string className() const override { return "lumo.net.client.handlers::DieProcessor"; }
    void onInit() override;

    void requestOpen();
    void requestQuery();
    void requestDie(int32_t count);
    void requestQueryGain();

    void handleOpenResult(int32_t act, const runtime::Value& data);
    void handleQueryResult(int32_t act, const runtime::Value& data);
    void handleDieResult(int32_t act, const runtime::Value& data);
    void handleGainResult(int32_t act, const runtime::Value& data);

    std::shared_ptr<listeners::IDieListener> listener;
};

}
