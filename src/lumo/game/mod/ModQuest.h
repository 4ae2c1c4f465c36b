/*
 * Declares a listener whose handlers each take one net data record through a const Ref and return
 * nothing, so whatever a handler achieves shows only in its side effects.
 */
#pragma once

#include "lumo/net/client/listeners/IQuestListener.h"
#include "runtime/Object.h"

namespace lumo::game::mod {

/* Joins the runtime object base to the quest listener interface. As each handler is marked
   override, a signature changed in the interface alone stops the build here. */
class ModQuest : public runtime::Object, public net::client::listeners::IQuestListener {
public:
    /* A fixed literal, so renaming or moving the class does not change it. */
    std::string className() const override { return "lumo.game.mod::ModQuest"; }

    void onUpdateAll(const runtime::Ref<lumo::net::data::player::QuestData>& record) override;
    void onUpdateChapter(const runtime::Ref<lumo::net::data::player::QuestChapter>& record) override;
    void onUpdateMission(const runtime::Ref<lumo::net::data::player::QuestMission>& record) override;
    void onUpdateChapterEat(const runtime::Ref<lumo::net::data::player::QuestChapterEat>& record) override;
    void onRandomEvent(const runtime::Ref<lumo::net::data::player::RandEventRes>& record) override;
    void onRefreshMission(const runtime::Ref<lumo::net::data::player::QuestRefreshRes>& record) override;
    void onBuyTiliResult(const runtime::Ref<lumo::net::data::player::BuyTiliRes>& record) override;
    void onSweepMissionRes(const runtime::Ref<lumo::net::data::player::SweepMissionRes>& record) override;
    void onKillSweepCdRes(const runtime::Ref<lumo::net::data::player::KillSweepCdRes>& record) override;};

}
