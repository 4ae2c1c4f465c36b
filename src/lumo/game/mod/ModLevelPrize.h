/*
 * Declares the listener for level prize replies and VIP package replies, which reuse the same two
 * record types.
 */
#pragma once

#include "lumo/net/client/listeners/IlevelPrizeListener.h"
#include "runtime/Object.h"

namespace lumo::game::mod {

class ModLevelPrize : public runtime::Object, public net::client::listeners::IlevelPrizeListener {
public:
    std::string className() const override { return "lumo.game.mod::ModLevelPrize"; }

    void onQueryResult(const runtime::Ref<lumo::net::data::huodong::LevelPrizeQueryRes>& record) override;
    void onGainResult(const runtime::Ref<lumo::net::data::huodong::LevelPrizeGainRes>& record) override;
    void onQueryVipLibaoResult(const runtime::Ref<lumo::net::data::huodong::LevelPrizeQueryRes>& record) override;
    void onBuyVipLibaoResult(const runtime::Ref<lumo::net::data::huodong::LevelPrizeGainRes>& record) override;};

}
