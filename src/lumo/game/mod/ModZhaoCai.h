/*
 * Declares the listener for the query, result and message replies.
 */
#pragma once

#include "lumo/net/client/listeners/IZhaoCaiListener.h"
#include "runtime/Object.h"

namespace lumo::game::mod {

/* Keeps no arrival time of its own; the query handler writes that into the record, which therefore
   carries it to every holder. */
class ModZhaoCai : public runtime::Object, public net::client::listeners::IZhaoCaiListener {
public:
    std::string className() const override { return "lumo.game.mod::ModZhaoCai"; }

    void onQueryResult(const runtime::Ref<lumo::net::data::huodong::ZhaoCaiRes>& record) override;
    void onZhaoCaiResult(const runtime::Ref<lumo::net::data::huodong::ZhaoCaiResult>& record) override;
    void onZhaoCaiMessege(const runtime::Ref<lumo::net::data::huodong::ZhaoCaiMessege>& record) override;};

}
