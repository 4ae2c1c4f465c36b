#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/AbstractProcessor.h"
#include "lumo/net/client/listeners/IZhidianListener.h"

namespace lumo::net::client::handlers {

// The coaching activity.
class ZhidianProcessor : public AbstractProcessor {
public:
    static constexpr int32_t ACT_QUERY = 1;
    static constexpr int32_t ACT_GAIN = 2;

    ZhidianProcessor();

    std::string className() const override { return "lumo.net.client.handlers::ZhidianProcessor"; }
    void onInit() override;

    void requestQuery();
    void requestGain(int32_t index, int32_t doubling);

    void handleQueryResult(int32_t act, const runtime::Value& data);
    void handleGainResult(int32_t act, const runtime::Value& data);

    std::shared_ptr<listeners::IZhidianListener> listener;
};

}
