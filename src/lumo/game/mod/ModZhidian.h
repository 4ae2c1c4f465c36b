/*
 * Declares the listener for the query and gain replies.
 */
#pragma once

#include "lumo/net/client/listeners/IZhidianListener.h"
#include "runtime/Object.h"

namespace lumo::game::mod {

/* Shares the handler name onQueryResult with other listeners, but its record type sets it apart. */
class ModZhidian : public runtime::Object, public net::client::listeners::IZhidianListener {
public:
    std::string className() const override { return "lumo.game.mod::ModZhidian"; }

    void onQueryResult(const runtime::Ref<lumo::net::data::huodong::ZhidianQueryResult>& record) override;
    void onGainResult(const runtime::Ref<lumo::net::data::huodong::ZhidianGainResult>& record) override;};

}
