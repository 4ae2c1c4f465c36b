/*
 * Declares the listener for tea replies, with no fields of its own.
 */
#pragma once

#include "lumo/net/client/listeners/ITeaListener.h"
#include "runtime/Object.h"

namespace lumo::game::mod {

/* The handlers have identical parameter types, so the compiler cannot catch two of them being
   mixed up; only the method name separates the replies. */
class ModTea : public runtime::Object, public net::client::listeners::ITeaListener {
public:
    std::string className() const override { return "lumo.game.mod::ModTea"; }

    void onQueryTea(const runtime::Ref<lumo::net::data::huodong::TeaQueryResult>& record) override;
    void onRequestChooseTeaBag(const runtime::Ref<lumo::net::data::huodong::TeaQueryResult>& record) override;
    void onRequestDrink(const runtime::Ref<lumo::net::data::huodong::TeaQueryResult>& record) override;
    void onRequestExchange(const runtime::Ref<lumo::net::data::huodong::TeaQueryResult>& record) override;};

}
