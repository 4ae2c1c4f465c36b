/*
 * Declares four requests and their action codes, with one code for each request and its reply. The
 * results come through ITeaListener.
 */
#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/ModuleProcessor.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::handlers {

// The fishing feast.
class TeaProcessor : public ModuleProcessor<listeners::ITeaListener> {
public:
    static constexpr int32_t QUERY_TEA = 1;
    static constexpr int32_t REQUEST_CHOOSE_TEA_BAG = 2;
    static constexpr int32_t REQUEST_DRINK = 3;
    static constexpr int32_t REQUEST_EXCHANGE = 4;

    TeaProcessor();

    std::string className() const override { return "lumo.net.client.handlers::TeaProcessor"; }
    void onInit() override;

    void requestQuery();
    // The flag is an int32_t and is sent as a number, so the receiver gets whatever integer the
    // caller passed.
    void requestDianCanQuery(int32_t isAverage);
    void requestKaiChiQuery(int32_t roleId);
    void requestDuiHuanQuery(int32_t type);

};

}
