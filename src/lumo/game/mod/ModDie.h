/*
 * Declares the receiver for four server replies about one activity: an open result, a query
 * result, a die result and a gain result. Each reply has its own record type, passed as a const
 * Ref.
 */
#pragma once

#include "lumo/net/client/listeners/IDieListener.h"
#include "runtime/Object.h"

namespace lumo::game::mod {

/* The runtime::Object base supplies the class-name hook, while the listener interface supplies the
   callbacks. */
class ModDie : public runtime::Object, public net::client::listeners::IDieListener {
public:
    std::string className() const override { return "lumo.game.mod::ModDie"; }

    void onOpenResult(const runtime::Ref<lumo::net::data::huodong::DieOpenRes>& record) override;
    void onQueryResult(const runtime::Ref<lumo::net::data::huodong::Die>& record) override;
    void onDieResult(const runtime::Ref<lumo::net::data::huodong::DieRes>& record) override;
    void onGainResult(const runtime::Ref<lumo::net::data::huodong::DieGain>& record) override;};

}
