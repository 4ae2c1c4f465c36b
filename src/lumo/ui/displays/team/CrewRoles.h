#pragma once

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::team {

// The crew's data manager; null before the data centre holds one.
inline data::RoleDataManger* crewRoles()
{
    auto& center = components::VQToolkitControl::center();
    return center ? center->roleData.get() : nullptr;
}

// The member the crew pages act on: the one last picked in the crew list, or null.
inline runtime::Value selectedCrewMember()
{
    auto* roles = crewRoles();
    return roles ? roles->selectRole : runtime::Value::null();
}

}
