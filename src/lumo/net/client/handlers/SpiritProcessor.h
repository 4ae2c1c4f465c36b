/*
 * Declares the spirit module's requests and its action codes, which onInit and the request methods
 * share. Outcomes arrive through ISpiritListener because the requests return void.
 */
#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/ModuleProcessor.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::handlers {

// The spirit module: the practice panel, practising, levelling shells and the exchange currency.
class SpiritProcessor : public ModuleProcessor<listeners::ISpiritListener> {
public:
    static constexpr int32_t ACTION_OPEN = 1;
    static constexpr int32_t ACTION_LEVELUP = 2;
    static constexpr int32_t ACTION_QUERY_SOUL = 3;
    static constexpr int32_t ACTION_EXCHANGE = 4;
    static constexpr int32_t ACTION_LEARN = 5;
    static constexpr int32_t ACTION_UPDATE_SPIRIT_INFO = 6;
    // Declared after the update code 6, so the numeric order differs from the order of
    // registration in onInit; the order of the entries carries no meaning as their codes are
    // distinct.
    static constexpr int32_t ACTION_MULTI_LEARN = 7;

    SpiritProcessor();

    std::string className() const override { return "lumo.net.client.handlers::SpiritProcessor"; }
    // Fills the reply table, which the constructor leaves untouched.
    void onInit() override;

    void requestOpenPanel();
    void requestLevelUp(int32_t teamMember, int32_t memberPos, const std::string& uid, const runtime::Value& consumes);
    void requestQuerySoul();
    void requestExchangeSpirit(int32_t itemid);
    void requestLearnSpirit(int32_t type);

};

}
