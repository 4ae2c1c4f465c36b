/*
 * Declares the listener for role, skill and equipment collection replies.
 */
#pragma once

#include "lumo/net/client/listeners/ICollectListener.h"
#include "runtime/Object.h"

namespace lumo::game::mod {

class ModCollect : public runtime::Object, public net::client::listeners::ICollectListener {
public:
    std::string className() const override { return "lumo.game.mod::ModCollect"; }

    /* All three callbacks take CollectData, so the method called is what says which kind of
       collection it holds. */
    void onRoleCollections(const runtime::Ref<lumo::net::data::player::CollectData>& record) override;
    void onSkillCollections(const runtime::Ref<lumo::net::data::player::CollectData>& record) override;
    void onEquipCollections(const runtime::Ref<lumo::net::data::player::CollectData>& record) override;};

}
