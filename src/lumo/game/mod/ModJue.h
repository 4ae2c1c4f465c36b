/*
 * Declares the listener for two replies: a JueListData list and a JueData upgrade. The differing
 * types keep the pair from being swapped unnoticed.
 */
#pragma once

#include "lumo/net/client/listeners/IJueListener.h"
#include "runtime/Object.h"

namespace lumo::game::mod {

class ModJue : public runtime::Object, public net::client::listeners::IJueListener {
public:
    std::string className() const override { return "lumo.game.mod::ModJue"; }

    void onJueInfoList(const runtime::Ref<lumo::net::data::player::JueListData>& record) override;
    void onUpgradeJue(const runtime::Ref<lumo::net::data::player::JueData>& record) override;};

}
