/*
 * Routes quest and mission replies, mostly to warData. The complete quest data is published to the
 * UI under CHAPTER_DATA, while smaller updates and action results go to the manager. The handlers
 * keep no progress themselves.
 */
#include "lumo/game/mod/ModQuest.h"

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/player/BuyTiliRes.h"
#include "lumo/net/data/player/KillSweepCdRes.h"
#include "lumo/net/data/player/QuestChapter.h"
#include "lumo/net/data/player/QuestChapterEat.h"
#include "lumo/net/data/player/QuestData.h"
#include "lumo/net/data/player/QuestMission.h"
#include "lumo/net/data/player/QuestRefreshRes.h"
#include "lumo/net/data/player/RandEventRes.h"
#include "lumo/net/data/player/SweepMissionRes.h"
#include "lumo/ui/data/WarDataManager.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::game::mod {

// This full record bypasses warData, so the manager is not told of it by this handler.
void ModQuest::onUpdateAll(const runtime::Ref<lumo::net::data::player::QuestData>& record)
{
    trace("ModQuest.onUpdateAll ", record);
    hub()->sendDataToUI(ClientDataType::CHAPTER_DATA, record);
}

// Chapter, mission and chapter-eat updates have distinct record types and manager methods, so each
// can be applied without resending the whole quest data.
void ModQuest::onUpdateChapter(const runtime::Ref<lumo::net::data::player::QuestChapter>& record)
{
    trace("ModQuest.onUpdateChapter ", record);
    center()->warData->onUpdateChapter(record);
}

void ModQuest::onUpdateMission(const runtime::Ref<lumo::net::data::player::QuestMission>& record)
{
    trace("ModQuest.onUpdateMission ", record);
    center()->warData->onUpdateMission(record);
}

void ModQuest::onUpdateChapterEat(const runtime::Ref<lumo::net::data::player::QuestChapterEat>& record)
{
    trace("ModQuest.onUpdateChapterEat ", record);
    center()->warData->onUpdateChapterEat(record);
}

// From here down the handlers do not trace, so these replies leave no log line at this point.
void ModQuest::onRandomEvent(const runtime::Ref<lumo::net::data::player::RandEventRes>& record)
{
    center()->warData->onRandomEvent(record);
}

void ModQuest::onRefreshMission(const runtime::Ref<lumo::net::data::player::QuestRefreshRes>& record)
{
    center()->warData->onRefreshMission(record);
}

// A stamina purchase is handled by warData here, whereas the stamina recovery reply in ModPlayer
// goes to infoPopData.
void ModQuest::onBuyTiliResult(const runtime::Ref<lumo::net::data::player::BuyTiliRes>& record)
{
    center()->warData->onBuyTiliResult(record);
}

void ModQuest::onSweepMissionRes(const runtime::Ref<lumo::net::data::player::SweepMissionRes>& record)
{
    center()->warData->onSweepMissionRes(record);
}

// Clearing the sweep cooldown is a separate reply from the sweep result, so one does not imply the
// other.
void ModQuest::onKillSweepCdRes(const runtime::Ref<lumo::net::data::player::KillSweepCdRes>& record)
{
    center()->warData->onKillSweepCdRes(record);
}

}
