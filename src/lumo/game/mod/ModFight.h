/*
 * Declares the listener with a single callback, which starts the display of a fight from its
 * report.
 */
#pragma once

#include "lumo/net/client/listeners/IFightListener.h"
#include "runtime/Object.h"

namespace lumo::game::mod {

class ModFight : public runtime::Object, public net::client::listeners::IFightListener {
public:
    std::string className() const override { return "lumo.game.mod::ModFight"; }

    void onFight(const runtime::Ref<lumo::net::data::fight::FightReport>& record) override;};

}
