/*
 * Declares the listener that receives the query data and the action result as two distinct record
 * types.
 */
#pragma once

#include "lumo/net/client/listeners/IXuyuanListener.h"
#include "runtime/Object.h"

namespace lumo::game::mod {

/* Adds no fields, so a result is not matched here with an earlier query. */
class ModXuyuan : public runtime::Object, public net::client::listeners::IXuyuanListener {
public:
    std::string className() const override { return "lumo.game.mod::ModXuyuan"; }

    void onQueryResult(const runtime::Ref<lumo::net::data::huodong::XuyuanData>& record) override;
    void onXuyuanResult(const runtime::Ref<lumo::net::data::huodong::XuyuanRes>& record) override;};

}
