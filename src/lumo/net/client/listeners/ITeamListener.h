#pragma once

#include <cstdint>

#include "runtime/Object.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::listeners {

// Receives the replies of the team module.
class ITeamListener {
public:
    virtual ~ITeamListener() = default;

    virtual void onUpdateMember(const runtime::Ref<lumo::net::data::player::TeamMember>& data) = 0;
    virtual void onShowTeam(const runtime::Ref<lumo::net::data::player::TeamData>& data) = 0;
    virtual void onRearrangeTeam(const runtime::Ref<lumo::net::data::player::RearrangeTeamRes>& data) = 0;
    virtual void onUpdataFormation(const runtime::Ref<lumo::net::data::player::FormationData>& data) = 0;
    virtual void onActivityFormationSucc(int32_t data) = 0;
};

}
