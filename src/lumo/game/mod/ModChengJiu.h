/*
 * Declares the listener for chengjiu updates, which arrive one record at a time.
 */
#pragma once

#include "lumo/net/client/listeners/IChengJiuListener.h"
#include "runtime/Object.h"

namespace lumo::game::mod {

class ModChengJiu : public runtime::Object, public net::client::listeners::IChengJiuListener {
public:
    std::string className() const override { return "lumo.game.mod::ModChengJiu"; }

    /* Delivers one ChengJiuInfo per call, not a list. */
    void onUpdateOne(const runtime::Ref<lumo::net::data::player::ChengJiuInfo>& record) override;};

}
