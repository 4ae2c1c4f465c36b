/*
 * Sends the skill module's requests and maps its replies to ISkillListener methods. A request goes
 * out as named fields under an action code, and onInit decides which record type is filled from an
 * incoming message and which listener method receives it. The two directions do not match one to
 * one: some codes are only sent here, some are only received, and two different queries end in the
 * same listener method. Nothing about a pending request is stored, so callers cannot match a reply
 * to a call through this class.
 */
#include "lumo/net/client/handlers/SkillProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/listeners/ISkillListener.h"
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

namespace lumo::net::client::handlers {

using lumo::net::data::canjuan::CanjuanBag;
using lumo::net::data::canjuan::CanjuanMergeRes;
using lumo::net::data::canjuan::CanjuanOwnerList;
using lumo::net::data::canjuan::CanjuanRobRes;
using lumo::net::data::canjuan::CanjuanSkill;
using lumo::net::data::player::ItemData;
using lumo::net::data::player::ProbData;
using lumo::net::data::player::SimpleItemData;
using lumo::net::data::player::SkillBagData;
using lumo::net::data::player::SkillData;

// Action codes are reused between modules, so it is the module code given here that makes 2 mean
// ACTION_LEVELUP of this processor.
SkillProcessor::SkillProcessor()
    : ModuleProcessor(ModuleCodes::MOD_SKILL)
{
}

void SkillProcessor::onInit()
{
    reply<SkillBagData>(ACTION_OPEN, &listeners::ISkillListener::onOpenBag);
    // This entry and the one for ACTION_LEVELUP_PROB pass NoData::NullRecord, while the other
    // typed entries keep the default treatment of a reply without data. Dropping the argument
    // would change what onLevelUp sees in that case.
    reply<SkillData>(ACTION_LEVELUP, &listeners::ISkillListener::onLevelUp, NoData::NullRecord);
    reply<CanjuanBag>(ACTION_CANJUAN_LIST, &listeners::ISkillListener::onCanjuanList);
    reply<CanjuanOwnerList>(ACTION_CANJUAN_OWNER_QUERY, &listeners::ISkillListener::onCanjuanOwnerList);
    // Shares its record type and listener method with ACTION_CANJUAN_OWNER_QUERY. The method
    // called therefore does not tell a listener whether the lookup was made by canjuan_id or by
    // skill_id.
    reply<CanjuanOwnerList>(ACTION_CANJUAN_RONDOM, &listeners::ISkillListener::onCanjuanOwnerList);
    reply<CanjuanMergeRes>(ACTION_CANJUAN_MERGE, &listeners::ISkillListener::onCanjuanMergeRes);
    reply<CanjuanRobRes>(ACTION_CANJUAN_ROBBERY, &listeners::ISkillListener::onCanjuanRobberyRes);
    // Received without a matching request method here, as are ACTION_UPDATE_SKILL_INFO,
    // UPDATA_CANJUAN_NUM, UPDATE_TUOBEN and UPDATE_SUIPIAN.
    reply<CanjuanSkill>(ACTION_CANJUAN_SINGLE_SKILL_UPDATE, &listeners::ISkillListener::onCanjuanSingleSkillData);
    reply<SkillData>(ACTION_UPDATE_SKILL_INFO, &listeners::ISkillListener::onSkillInfo);
    reply<ProbData>(ACTION_LEVELUP_PROB, &listeners::ISkillListener::onLevelUpProb, NoData::NullRecord);
    // No record class is named for this reply; the entry gives the field name "num" instead, so
    // that string has to match the key in the message.
    reply(UPDATA_CANJUAN_NUM, &listeners::ISkillListener::onCanjuanNum, "num");
    reply<ItemData>(UPDATE_TUOBEN, &listeners::ISkillListener::onUpdateTuoBen);
    reply<SimpleItemData>(UPDATE_SUIPIAN, &listeners::ISkillListener::onUpdateSuiPian);
}

void SkillProcessor::requestOpenBag()
{
    sendFields(ACTION_OPEN);
}

// The consumes value is put into the message as given, with no check of its shape, so the caller
// has to build it in the form the receiver expects.
void SkillProcessor::requestLevelUp(int32_t teamMember, int32_t memberPos, const std::string& uid, const runtime::Value& consumes)
{
    sendFields(ACTION_LEVELUP,
        {{"teamMember", teamMember}, {"memberPos", memberPos}, {"uid", uid}, {"consumes", consumes}});
}

void SkillProcessor::requestCanjuanList()
{
    sendFields(ACTION_CANJUAN_LIST);
}

void SkillProcessor::requestCanjuanOwnerQuery(int32_t canjuan_id)
{
    sendFields(ACTION_CANJUAN_OWNER_QUERY, {{"canjuan_id", canjuan_id}});
}

void SkillProcessor::requestCanjuanMerge(int32_t skill_id)
{
    sendFields(ACTION_CANJUAN_MERGE, {{"skill_id", skill_id}});
}

// The keys are the short sid, pid and cid, whereas requestRobberyBack writes serverid and
// playerid. The spellings are not interchangeable between the two messages.
void SkillProcessor::requestCanjuanRobbery(int32_t sid, int32_t pid, int32_t cid)
{
    sendFields(ACTION_CANJUAN_ROBBERY, {{"sid", sid}, {"pid", pid}, {"cid", cid}});
}

// Sends the same four fields as requestLevelUp, and only the action code tells the two messages
// apart. Using the wrong constant here would send a level-up in place of the probability query.
void SkillProcessor::requestLevelUpProb(int32_t teamMember, int32_t memberPos, const std::string& uid, const runtime::Value& consumes)
{
    sendFields(ACTION_LEVELUP_PROB,
        {{"teamMember", teamMember}, {"memberPos", memberPos}, {"uid", uid}, {"consumes", consumes}});
}

// Looks owners up by skill instead of by canjuan_id, under a code of its own, yet the answer comes
// to onCanjuanOwnerList as well.
void SkillProcessor::requestCanjuanOwnerQueryBySkillID(int32_t skill_id)
{
    sendFields(ACTION_CANJUAN_RONDOM, {{"skill_id", skill_id}});
}

void SkillProcessor::requestRobberyBack(int32_t serverid, int32_t playerid)
{
    sendFields(ACTION_ROBBERY_BACK, {{"serverid", serverid}, {"playerid", playerid}});
}

// No reply is tied to this code in onInit, nor to those for equipping, removing, exchanging and
// robbing back.
void SkillProcessor::requestSellTuoben(const runtime::Value& tuids)
{
    sendFields(ACTION_SELL_TUOBEN, {{"tuids", tuids}});
}

// Both suid and tuid are strings, so exchanging them compiles without complaint; the order is suid
// first.
void SkillProcessor::requestEquipTuoben(int32_t teamMember, int32_t memberPos, const std::string& suid, const std::string& tuid, int32_t pos)
{
    sendFields(ACTION_EQUIP_TUOBEN,
        {{"teamMember", teamMember}, {"memberPos", memberPos}, {"suid", suid}, {"tuid", tuid}, {"pos", pos}});
}

void SkillProcessor::requestRemoveTuoben(int32_t teamMember, int32_t memberPos, const std::string& suid, int32_t pos)
{
    sendFields(ACTION_REMOVE_TUOBEN,
        {{"teamMember", teamMember}, {"memberPos", memberPos}, {"suid", suid}, {"pos", pos}});
}

void SkillProcessor::requestExchangeTuoben(int32_t id)
{
    sendFields(ACTION_EXCHANGE_TUOBEN, {{"id", id}});
}

}
