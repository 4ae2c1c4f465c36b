/*
 * Declares the four Die codes and a request for each of them. The calls return before any result
 * exists; the IDieListener gets it later under the same code.
 */
#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/ModuleProcessor.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::handlers {

// The dice-board treasure hunt.
class DieProcessor : public ModuleProcessor<listeners::IDieListener> {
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

};

}
