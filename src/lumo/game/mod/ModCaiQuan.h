/*
 * Declares the listener for caiquan query and play replies; it stores nothing and passes records
 * to a data-center manager.
 */
#pragma once

#include "lumo/net/client/listeners/ICaiQuanListener.h"
#include "runtime/Object.h"

namespace lumo::game::mod {

class ModCaiQuan : public runtime::Object, public net::client::listeners::ICaiQuanListener {
public:
    std::string className() const override { return "lumo.game.mod::ModCaiQuan"; }

    /* The spelling Reuslt belongs to the type's name. */
    void onQueryResult(const runtime::Ref<lumo::net::data::huodong::CaiQuanQueryReuslt>& record) override;
    void onDoResult(const runtime::Ref<lumo::net::data::huodong::CaiQuanDoResult>& record) override;};

}
