/*
 * Declares the listener for skill and canjuan replies. Both groups share one interface although
 * their record types live in different namespaces, player and canjuan.
 */
#pragma once

#include "lumo/net/client/listeners/ISkillListener.h"
#include "runtime/Object.h"

namespace lumo::game::mod {

/* Has no fields, so each handler works from its argument and the shared data centre alone. */
class ModSkill : public runtime::Object, public net::client::listeners::ISkillListener {
public:
    std::string className() const override { return "lumo.game.mod::ModSkill"; }

    void onOpenBag(const runtime::Ref<lumo::net::data::player::SkillBagData>& record) override;
    void onLevelUp(const runtime::Ref<lumo::net::data::player::SkillData>& record) override;
    void onCanjuanList(const runtime::Ref<lumo::net::data::canjuan::CanjuanBag>& record) override;
    void onCanjuanOwnerList(const runtime::Ref<lumo::net::data::canjuan::CanjuanOwnerList>& record) override;
    void onCanjuanMergeRes(const runtime::Ref<lumo::net::data::canjuan::CanjuanMergeRes>& record) override;
    void onCanjuanRobberyRes(const runtime::Ref<lumo::net::data::canjuan::CanjuanRobRes>& record) override;
    void onCanjuanSingleSkillData(const runtime::Ref<lumo::net::data::canjuan::CanjuanSkill>& record) override;
    void onSkillInfo(const runtime::Ref<lumo::net::data::player::SkillData>& record) override;
    void onLevelUpProb(const runtime::Ref<lumo::net::data::player::ProbData>& record) override;
    /* The one handler here that takes a plain integer by value: there is no record, hence no Ref
       that could be empty. */
    void onCanjuanNum(int32_t record) override;
    void onUpdateTuoBen(const runtime::Ref<lumo::net::data::player::ItemData>& record) override;
    /* Takes a SimpleItemData, unlike onUpdateTuoBen, which takes an ItemData; the two records are
       not interchangeable. */
    void onUpdateSuiPian(const runtime::Ref<lumo::net::data::player::SimpleItemData>& record) override;};

}
