/*
 * Declares a processor that passes incoming updates to an IChengJiuListener.
 */
#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/ModuleProcessor.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::handlers {

// The achievement module: the server's message that one title changed.
class ChengJiuProcessor : public ModuleProcessor<listeners::IChengJiuListener> {
public:
    static constexpr int32_t ACTION_QUERY = 1;
    // The code tied to a listener method in onInit; its value has to match the incoming message.
    static constexpr int32_t ACTION_UPDATE = 2;

    ChengJiuProcessor();

    std::string className() const override { return "lumo.net.client.handlers::ChengJiuProcessor"; }
    void onInit() override;

};

}
