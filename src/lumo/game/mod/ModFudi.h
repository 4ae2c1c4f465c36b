/*
 * Declares the listener for an activity's query and gain replies. Each callback has its own record
 * type, so the compiler rejects a mixed-up payload.
 */
#pragma once

#include "lumo/net/client/listeners/IFudiListener.h"
#include "runtime/Object.h"

namespace lumo::game::mod {

class ModFudi : public runtime::Object, public net::client::listeners::IFudiListener {
public:
    std::string className() const override { return "lumo.game.mod::ModFudi"; }

    void onQueryResult(const runtime::Ref<lumo::net::data::huodong::FudiQueryResult>& record) override;
    void onGainResult(const runtime::Ref<lumo::net::data::huodong::FudiGainResult>& record) override;};

}
