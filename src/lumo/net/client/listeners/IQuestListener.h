#pragma once

#include "runtime/Object.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::listeners {

// Receives the replies of the campaign module.
class IQuestListener {
public:
    virtual ~IQuestListener() = default;

    virtual void onUpdateAll(const runtime::Ref<lumo::net::data::player::QuestData>& data) = 0;
    virtual void onUpdateChapter(const runtime::Ref<lumo::net::data::player::QuestChapter>& data) = 0;
    virtual void onUpdateMission(const runtime::Ref<lumo::net::data::player::QuestMission>& data) = 0;
    virtual void onUpdateChapterEat(const runtime::Ref<lumo::net::data::player::QuestChapterEat>& data) = 0;
    virtual void onRandomEvent(const runtime::Ref<lumo::net::data::player::RandEventRes>& data) = 0;
    virtual void onRefreshMission(const runtime::Ref<lumo::net::data::player::QuestRefreshRes>& data) = 0;
    virtual void onBuyTiliResult(const runtime::Ref<lumo::net::data::player::BuyTiliRes>& data) = 0;
    virtual void onSweepMissionRes(const runtime::Ref<lumo::net::data::player::SweepMissionRes>& data) = 0;
    virtual void onKillSweepCdRes(const runtime::Ref<lumo::net::data::player::KillSweepCdRes>& data) = 0;
};

}
