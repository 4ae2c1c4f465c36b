/*
 * Declares the listener for role and soul replies, which adds no fields to its bases and so
 * carries nothing over from one reply to the next.
 */
#pragma once

#include "lumo/net/client/listeners/IRoleListener.h"
#include "runtime/Object.h"

namespace lumo::game::mod {

/* The listener base supplies the virtual handlers, and the object base supplies className. A new
   reply needs a method in the interface first, then its override here. */
class ModRole : public runtime::Object, public net::client::listeners::IRoleListener {
public:
    std::string className() const override { return "lumo.game.mod::ModRole"; }

    void onRoleBagData(const runtime::Ref<lumo::net::data::player::RoleBagData>& record) override;
    void onRoleTrain(const runtime::Ref<lumo::net::data::player::RoleTrainRes>& record) override;
    void onUpdateRoleInfo(const runtime::Ref<lumo::net::data::player::RoleData>& record) override;
    void onSoulRecruitRes(const runtime::Ref<lumo::net::data::player::SoulRecruitRes>& record) override;
    void onRoleTransExpRes(const runtime::Ref<lumo::net::data::player::RoleTransRes>& record) override;
    void onUpdateSoulInfo(const runtime::Ref<lumo::net::data::player::SoulData>& record) override;
    void onSoulBreakThrough(const runtime::Ref<lumo::net::data::player::SoulBreakRes>& record) override;};

}
