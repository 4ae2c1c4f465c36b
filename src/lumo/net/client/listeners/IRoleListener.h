#pragma once

#include "runtime/Object.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::listeners {

// Receives the replies of the role module.
class IRoleListener {
public:
    virtual ~IRoleListener() = default;

    virtual void onRoleBagData(const runtime::Ref<lumo::net::data::player::RoleBagData>& data) = 0;
    virtual void onRoleTrain(const runtime::Ref<lumo::net::data::player::RoleTrainRes>& data) = 0;
    virtual void onUpdateRoleInfo(const runtime::Ref<lumo::net::data::player::RoleData>& data) = 0;
    virtual void onSoulRecruitRes(const runtime::Ref<lumo::net::data::player::SoulRecruitRes>& data) = 0;
    virtual void onRoleTransExpRes(const runtime::Ref<lumo::net::data::player::RoleTransRes>& data) = 0;
    virtual void onUpdateSoulInfo(const runtime::Ref<lumo::net::data::player::SoulData>& data) = 0;
    virtual void onSoulBreakThrough(const runtime::Ref<lumo::net::data::player::SoulBreakRes>& data) = 0;
};

}
