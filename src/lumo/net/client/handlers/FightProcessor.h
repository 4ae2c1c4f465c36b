#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/AbstractProcessor.h"
#include "lumo/net/client/listeners/IFightListener.h"

namespace lumo::net::client::handlers {

// The fight module: the reports of every live fight arrive here.
class FightProcessor : public AbstractProcessor {
public:
    static constexpr int32_t ACT_FIGHT_RESULT = 0;

    FightProcessor();

    std::string className() const override { return "lumo.net.client.handlers::FightProcessor"; }
    void onInit() override;


    void handleFight(int32_t act, const runtime::Value& data);

    std::shared_ptr<listeners::IFightListener> listener;
};

}
