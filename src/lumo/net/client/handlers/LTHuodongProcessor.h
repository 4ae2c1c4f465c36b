/*
 * Declares four event actions, three of them with a request method and one, ACT_LT_UPDATE, with
 * reply wiring only.
 */
#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/ModuleProcessor.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::handlers {

// The limited-time event module: the events, taking prizes and the home page's count.
class LTHuodongProcessor : public ModuleProcessor<listeners::ILTHuodongListener> {
public:
    static constexpr int32_t ACT_LT_QUERY = 1;
    static constexpr int32_t ACT_LT_GAIN = 2;
    static constexpr int32_t ACT_LT_UPDATE = 3;
    static constexpr int32_t ACT_LT_GAINNUM = 4;

    LTHuodongProcessor();

    std::string className() const override { return "lumo.net.client.handlers::LTHuodongProcessor"; }
    void onInit() override;

    void requestLTQuery();
    void requestLTGain(int32_t huodongId, int32_t index);
    void requestLTGainNum();

    // Registered in onInit as the handler for ACT_LT_GAINNUM; its signature of action code and raw
    // value is the one registerAction is given throughout these processors.
    void handleLTGainNum(int32_t act, const runtime::Value& data);

};

}
