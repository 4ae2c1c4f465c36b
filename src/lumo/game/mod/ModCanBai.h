/*
 * Declares the listener for canbai query and sign replies, keeping no state between them.
 */
#pragma once

#include "lumo/net/client/listeners/ICanBaiListener.h"
#include "runtime/Object.h"

namespace lumo::game::mod {

class ModCanBai : public runtime::Object, public net::client::listeners::ICanBaiListener {
public:
    std::string className() const override { return "lumo.game.mod::ModCanBai"; }

    void onQueryResult(const runtime::Ref<lumo::net::data::huodong::CanBaiQueryResult>& record) override;
    /* The sign reply has its own record type, so it cannot be passed to the query callback by
       mistake. */
    void onSignResult(const runtime::Ref<lumo::net::data::huodong::CanBaiSignResult>& record) override;};

}
