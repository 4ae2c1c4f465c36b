/*
 * Declares the listener for activity queries, updates and gains, whose results end up with the
 * reward manager.
 */
#pragma once

#include "lumo/net/client/listeners/ILTHuodongListener.h"
#include "runtime/Object.h"

namespace lumo::game::mod {

class ModLTHuodong : public runtime::Object, public net::client::listeners::ILTHuodongListener {
public:
    std::string className() const override { return "lumo.game.mod::ModLTHuodong"; }

    void onLTQuery(const runtime::Ref<lumo::net::data::huodong::lt::LTHuodongRes>& record) override;
    void onLTUpdate(const runtime::Ref<lumo::net::data::huodong::lt::LTHuodongRes>& record) override;
    void handleLTGain(const runtime::Ref<lumo::net::data::huodong::lt::LTHuodongGainRes>& record) override;
    /* Unlike the other callbacks, this one gets two integers of the same type, so their order
       matters: num comes first, then open. */
    void handleLTGainNum(int32_t num, int32_t open) override;};

}
