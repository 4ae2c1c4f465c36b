/*
 * Declares the listener for login-reward replies. Unlike a single-record callback, the query and
 * gain callbacks receive whole vectors of records.
 */
#pragma once

#include "lumo/net/client/listeners/IContinuousLoginListener.h"
#include "runtime/Object.h"

namespace lumo::game::mod {

class ModContinuousLogin : public runtime::Object, public net::client::listeners::IContinuousLoginListener {
public:
    std::string className() const override { return "lumo.game.mod::ModContinuousLogin"; }

    /* The vector is borrowed by const reference, so an implementation that needs it after
       returning must copy it. */
    void onQueryResult(const std::vector<runtime::Ref<lumo::net::data::huodong::ContinuousLoginQueryResult>>& record) override;
    void onGainResult(const std::vector<runtime::Ref<lumo::net::data::huodong::ContinuousLoginPrizeResult>>& record) override;
    void onFirstPageQueryResult(const runtime::Ref<lumo::net::data::huodong::ContinuousLoginState>& record) override;};

}
