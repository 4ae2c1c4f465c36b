/*
 * Declares the listener for chiji query and eat replies; it keeps no state.
 */
#pragma once

#include "lumo/net/client/listeners/IChiJiListener.h"
#include "runtime/Object.h"

namespace lumo::game::mod {

/* The interface is spelled IChiJiListener with a capital J, unlike this class. */
class ModChiji : public runtime::Object, public net::client::listeners::IChiJiListener {
public:
    std::string className() const override { return "lumo.game.mod::ModChiji"; }

    void onQueryResult(const runtime::Ref<lumo::net::data::huodong::ChiJiRes>& record) override;
    void onEatResult(const runtime::Ref<lumo::net::data::huodong::ChiJiRes>& record) override;};

}
