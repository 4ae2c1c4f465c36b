#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/AbstractProcessor.h"
#include "lumo/net/client/listeners/IChengJiuListener.h"

namespace lumo::net::client::handlers {

// The achievement module: the server's message that one title changed.
class ChengJiuProcessor : public AbstractProcessor {
public:
    static constexpr int32_t ACTION_QUERY = 1;
    static constexpr int32_t ACTION_UPDATE = 2;

    ChengJiuProcessor();

    std::string className() const override { return "lumo.net.client.handlers::ChengJiuProcessor"; }
    void onInit() override;


    void handleOnUpdateOneResult(int32_t act, const runtime::Value& data);

    std::shared_ptr<listeners::IChengJiuListener> listener;
};

}
