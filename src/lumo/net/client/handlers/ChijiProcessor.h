/*
 * Declares the two Chiji codes and their requests, neither of which takes arguments; the listener
 * receives both results.
 */
#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/ModuleProcessor.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::handlers {

// The two meal times of the day.
class ChijiProcessor : public ModuleProcessor<listeners::IChiJiListener> {
public:
    static constexpr int32_t ACT_QUERY = 1;
    static constexpr int32_t ACT_EAT = 2;

    ChijiProcessor();

    std::string className() const override { return "lumo.net.client.handlers::ChijiProcessor"; }
    void onInit() override;

    void requestQuery();
    void requestEat();

};

}
