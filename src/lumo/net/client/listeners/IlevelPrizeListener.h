/*
 * Callback interface for two query-and-gain pairs, all four methods being required of an
 * implementer.
 */
#pragma once

#include "runtime/Object.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::listeners {

// Receives the replies of level rewards and vip gift packs.
class IlevelPrizeListener {
public:
    virtual ~IlevelPrizeListener() = default;

    virtual void onQueryResult(const runtime::Ref<lumo::net::data::huodong::LevelPrizeQueryRes>& data) = 0;
    virtual void onGainResult(const runtime::Ref<lumo::net::data::huodong::LevelPrizeGainRes>& data) = 0;
    // Carries the same record type as onQueryResult, so only the method called tells the two
    // replies apart.
    virtual void onQueryVipLibaoResult(const runtime::Ref<lumo::net::data::huodong::LevelPrizeQueryRes>& data) = 0;
    virtual void onBuyVipLibaoResult(const runtime::Ref<lumo::net::data::huodong::LevelPrizeGainRes>& data) = 0;
};

}
