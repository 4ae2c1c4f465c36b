#pragma once

#include <cstdint>

#include "runtime/Object.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::listeners {

// Receives the replies of the skill module.
class ISkillListener {
public:
    virtual ~ISkillListener() = default;

    virtual void onOpenBag(const runtime::Ref<lumo::net::data::player::SkillBagData>& data) = 0;
    virtual void onLevelUp(const runtime::Ref<lumo::net::data::player::SkillData>& data) = 0;
    virtual void onCanjuanList(const runtime::Ref<lumo::net::data::canjuan::CanjuanBag>& data) = 0;
    virtual void onCanjuanOwnerList(const runtime::Ref<lumo::net::data::canjuan::CanjuanOwnerList>& data) = 0;
    virtual void onCanjuanMergeRes(const runtime::Ref<lumo::net::data::canjuan::CanjuanMergeRes>& data) = 0;
    virtual void onCanjuanRobberyRes(const runtime::Ref<lumo::net::data::canjuan::CanjuanRobRes>& data) = 0;
    virtual void onCanjuanSingleSkillData(const runtime::Ref<lumo::net::data::canjuan::CanjuanSkill>& data) = 0;
    virtual void onSkillInfo(const runtime::Ref<lumo::net::data::player::SkillData>& data) = 0;
    virtual void onLevelUpProb(const runtime::Ref<lumo::net::data::player::ProbData>& data) = 0;
    virtual void onCanjuanNum(int32_t data) = 0;
    virtual void onUpdateTuoBen(const runtime::Ref<lumo::net::data::player::ItemData>& data) = 0;
    virtual void onUpdateSuiPian(const runtime::Ref<lumo::net::data::player::SimpleItemData>& data) = 0;
};

}
