#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/ModuleProcessor.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::handlers {

// The fight module: the reports of every live fight arrive here.
class FightProcessor : public ModuleProcessor<listeners::IFightListener> {
public:
    static constexpr int32_t ACT_FIGHT_RESULT = 0;

    FightProcessor();

    std::string className() const override { return "lumo.net.client.handlers::FightProcessor"; }
    void onInit() override;

};

}
