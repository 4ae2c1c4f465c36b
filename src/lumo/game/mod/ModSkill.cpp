/*
 * Routes skill records to three destinations: the UI through the hub, the skillData manager and
 * the canjuanData manager. The opened bag is the one record sent straight to the UI; the rest go
 * to a manager. Where a handler traces, it does so before delivery, so the trace shows the record
 * as it came in. The handlers hold no state and do not depend on each other's order.
 */
#include "lumo/game/mod/ModSkill.h"

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/canjuan/CanjuanBag.h"
#include "lumo/net/data/canjuan/CanjuanMergeRes.h"
#include "lumo/net/data/canjuan/CanjuanOwnerList.h"
#include "lumo/net/data/canjuan/CanjuanRobRes.h"
#include "lumo/net/data/canjuan/CanjuanSkill.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/ProbData.h"
#include "lumo/net/data/player/SimpleItemData.h"
#include "lumo/net/data/player/SkillBagData.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/ui/data/CanJuanDataManager.h"
#include "lumo/ui/data/SkillDataManager.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::game::mod {

void ModSkill::onOpenBag(const runtime::Ref<lumo::net::data::player::SkillBagData>& record)
{
    trace("ModSkill.onOpenBag ", record);
    // Receivers tell this record from other UI data by the SKILL_BAG_DATA key, so key and record
    // type must be kept in step.
    hub()->sendDataToUI(ClientDataType::SKILL_BAG_DATA, record);
}

void ModSkill::onLevelUp(const runtime::Ref<lumo::net::data::player::SkillData>& record)
{
    trace("ModSkill.onLevelUp ", record);
    center()->skillData->onLevelUp(record);
}

void ModSkill::onCanjuanList(const runtime::Ref<lumo::net::data::canjuan::CanjuanBag>& record)
{
    center()->canjuanData->onCanjuanList(record);
}

void ModSkill::onCanjuanOwnerList(const runtime::Ref<lumo::net::data::canjuan::CanjuanOwnerList>& record)
{
    center()->canjuanData->onCanjuanOwnerList(record);
}

void ModSkill::onCanjuanMergeRes(const runtime::Ref<lumo::net::data::canjuan::CanjuanMergeRes>& record)
{
    center()->canjuanData->onCanjuanMergeRes(record);
}

void ModSkill::onCanjuanRobberyRes(const runtime::Ref<lumo::net::data::canjuan::CanjuanRobRes>& record)
{
    // The manager method takes a second argument that the reply does not supply; replies arriving
    // by this path pass a fixed 0.
    center()->canjuanData->onCanjuanRobberyRes(record, 0);
}

void ModSkill::onCanjuanSingleSkillData(const runtime::Ref<lumo::net::data::canjuan::CanjuanSkill>& record)
{
    center()->canjuanData->onCanjuanSingleSkillData(record);
}

void ModSkill::onSkillInfo(const runtime::Ref<lumo::net::data::player::SkillData>& record)
{
    trace("ModSkill.onSkillInfo ", record);
    center()->skillData->onSkillInfo(record);
}

void ModSkill::onLevelUpProb(const runtime::Ref<lumo::net::data::player::ProbData>& record)
{
    trace("ModSkill.onLevelUpProb ", record);
    center()->skillData->onLevelUpProb(record);
}

void ModSkill::onCanjuanNum(int32_t record)
{
    // Despite its name, this count goes to skillData and not to canjuanData, so a change to the
    // count handling belongs in the skill manager.
    center()->skillData->onCanjuanNumChange(record);
}

void ModSkill::onUpdateTuoBen(const runtime::Ref<lumo::net::data::player::ItemData>& record)
{
    trace("ModSkill.onUpdateTuoBen ", record);
    // The manager method is spelled TaBen where the listener says TuoBen; a text search for one
    // name misses the other.
    center()->skillData->updateTaBenData(record);
}

void ModSkill::onUpdateSuiPian(const runtime::Ref<lumo::net::data::player::SimpleItemData>& record)
{
    trace("ModSkill.onUpdateSuiPian ", record);
    center()->skillData->updateSuiPianData(record);
}

}
