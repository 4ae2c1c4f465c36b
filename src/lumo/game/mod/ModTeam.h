/*
 * Declares the listener for team replies, which arrive as records except for one bare integer.
 */
#pragma once

#include "lumo/net/client/listeners/ITeamListener.h"
#include "runtime/Object.h"

namespace lumo::game::mod {

/* Holds no team data itself. The spelling onUpdataFormation has to match the interface, since
   override ties the two names together. */
class ModTeam : public runtime::Object, public net::client::listeners::ITeamListener {
public:
    std::string className() const override { return "lumo.game.mod::ModTeam"; }

    void onUpdateMember(const runtime::Ref<lumo::net::data::player::TeamMember>& record) override;
    void onShowTeam(const runtime::Ref<lumo::net::data::player::TeamData>& record) override;
    void onRearrangeTeam(const runtime::Ref<lumo::net::data::player::RearrangeTeamRes>& record) override;
    void onUpdataFormation(const runtime::Ref<lumo::net::data::player::FormationData>& record) override;
    void onActivityFormationSucc(int32_t record) override;};

}
