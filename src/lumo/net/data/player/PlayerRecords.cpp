// The field tables of the player package's records but the owned items (PlayerItemRecords.cpp),
// in one file: a file per record would cost a compiler start for a few fields of table code.
#include "lumo/net/data/player/BuyTiliRes.h"
#include "lumo/net/data/player/ChargeResult.h"
#include "lumo/net/data/player/ChengJiuInfo.h"
#include "lumo/net/data/player/CollectData.h"
#include "lumo/net/data/player/DailyLoginRes.h"
#include "lumo/net/data/player/FirstChargeRes.h"
#include "lumo/net/data/player/FirstChargeYuanbaoRes.h"
#include "lumo/net/data/player/FormationData.h"
#include "lumo/net/data/player/FriendInfo.h"
#include "lumo/net/data/player/FriendInfoRes.h"
#include "lumo/net/data/player/FriendRemoveInfo.h"
#include "lumo/net/data/player/FuseRes.h"
#include "lumo/net/data/player/HistoryItem.h"
#include "lumo/net/data/player/HistoryRes.h"
#include "lumo/net/data/player/JueData.h"
#include "lumo/net/data/player/JueListData.h"
#include "lumo/net/data/player/KillSweepCdRes.h"
#include "lumo/net/data/player/LoginGainRes.h"
#include "lumo/net/data/player/MissionRes.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/PlayerSimpleInfo.h"
#include "lumo/net/data/player/PlayerSimpleInfo2.h"
#include "lumo/net/data/player/QuestChapter.h"
#include "lumo/net/data/player/QuestChapterEat.h"
#include "lumo/net/data/player/QuestData.h"
#include "lumo/net/data/player/QuestMission.h"
#include "lumo/net/data/player/QuestRefreshRes.h"
#include "lumo/net/data/player/RandEventRes.h"
#include "lumo/net/data/player/RearrangeTeamRes.h"
#include "lumo/net/data/player/RoleAttr.h"
#include "lumo/net/data/player/RoleBagData.h"
#include "lumo/net/data/player/RoleBiguanRes.h"
#include "lumo/net/data/player/RoleExpGain.h"
#include "lumo/net/data/player/RoleTrainRes.h"
#include "lumo/net/data/player/RoleTransRes.h"
#include "lumo/net/data/player/SoulBreakRes.h"
#include "lumo/net/data/player/SoulRecruitRes.h"
#include "lumo/net/data/player/SweepMissionRes.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/net/data/player/TiliRecoverRes.h"

namespace lumo::net::data::player {

// The tables follow the alphabetical order of the class names, and each names ProtoObj as its
// base, so each has to list all fields of its record itself. PlayerSimpleInfo2 therefore repeats
// the five names of PlayerSimpleInfo before its own `canjuan_id`, and QuestChapterEat repeats two
// names of QuestChapter; a change to a shared field must be made in both places. The names mix
// several styles, as in `order_id`, `targetId`, `realm_Num` and `YizhiFullSec`. C++ identifiers
// are case-sensitive, so copy a name exactly as its class declares it.
LUMO_RECORD_TABLE(BuyTiliRes, ProtoObj, total, used)

LUMO_RECORD_TABLE(ChargeResult, ProtoObj, suc, gain, remain, order_id)

LUMO_RECORD_TABLE(ChengJiuInfo, ProtoObj, id, level, available, lastLevel, lastUpdateTime, left)

LUMO_RECORD_TABLE(CollectData, ProtoObj, collects)

LUMO_RECORD_TABLE(DailyLoginRes, ProtoObj, loginStat)

LUMO_RECORD_TABLE(FirstChargeRes, ProtoObj, charge, libaoFetched, yuanbaoFetched)

LUMO_RECORD_TABLE(FirstChargeYuanbaoRes, ProtoObj, charge)

LUMO_RECORD_TABLE(FormationData, ProtoObj, open, attr, formStates)

LUMO_RECORD_TABLE(FriendInfo, ProtoObj, server_id, player_id, name, level, type)

LUMO_RECORD_TABLE(FriendInfoRes, ProtoObj, result)

LUMO_RECORD_TABLE(FriendRemoveInfo, ProtoObj, sid, pid)

LUMO_RECORD_TABLE(FuseRes, ProtoObj, targetId, soulCount, role, skillInfo)

LUMO_RECORD_TABLE(HistoryItem, ProtoObj, itemid, from)

LUMO_RECORD_TABLE(HistoryRes, ProtoObj, id, self, others)

LUMO_RECORD_TABLE(JueData, ProtoObj, attr, level, vigour)

LUMO_RECORD_TABLE(JueListData, ProtoObj, juelist)

LUMO_RECORD_TABLE(KillSweepCdRes, ProtoObj, cd)

LUMO_RECORD_TABLE(LoginGainRes, ProtoObj, day, status)

LUMO_RECORD_TABLE(MissionRes, ProtoObj, weiwang, yinbi, expGains, itemid, quantity)

LUMO_RECORD_TABLE(PlayerData, ProtoObj,
    name, yuanbao, yinbi, tili, yuanqi, level, weiwang, vip, yuanbao_charge, vip_levelup_need, ruoqibi)

LUMO_RECORD_TABLE(PlayerSimpleInfo, ProtoObj, sid, pid, name, level, faces)

LUMO_RECORD_TABLE(PlayerSimpleInfo2, ProtoObj, sid, pid, name, level, faces, canjuan_id)

LUMO_RECORD_TABLE(QuestChapter, ProtoObj, chapter, eated, missions)

LUMO_RECORD_TABLE(QuestChapterEat, ProtoObj, chapter, eated)

LUMO_RECORD_TABLE(QuestData, ProtoObj, chapters, cd)

LUMO_RECORD_TABLE(QuestMission, ProtoObj, chapter, mission, star, refreshCount, challenge)

LUMO_RECORD_TABLE(QuestRefreshRes, ProtoObj, chapter, mission)

LUMO_RECORD_TABLE(RandEventRes, ProtoObj, type, id, num)

LUMO_RECORD_TABLE(RearrangeTeamRes, ProtoObj, role_list)

LUMO_RECORD_TABLE(RoleAttr, ProtoObj, hp, atk, def, mp)

LUMO_RECORD_TABLE(RoleBagData, ProtoObj, roles, souls)

LUMO_RECORD_TABLE(RoleBiguanRes, ProtoObj, roleId, delay)

LUMO_RECORD_TABLE(RoleExpGain, ProtoObj, role, exp)

LUMO_RECORD_TABLE(RoleTrainRes, ProtoObj, train_delta, potential, item_count)

LUMO_RECORD_TABLE(RoleTransRes, ProtoObj, role, src_role_id)

LUMO_RECORD_TABLE(SoulBreakRes, ProtoObj,
    role_id, cengci, realm_Num, realm_Lv, cur_realm, next_realm, grow_realm, limit_realm)

LUMO_RECORD_TABLE(SoulRecruitRes, ProtoObj, soul_id, soul_count, role)

LUMO_RECORD_TABLE(SweepMissionRes, ProtoObj, chapter, mission, cd, challenge, gains)

LUMO_RECORD_TABLE(TeamData, ProtoObj, members, teamid, serverId, playerId, chengJiu, formation)

LUMO_RECORD_TABLE(TeamMember, ProtoObj, teamMember, role, skills, equips, spirits, total_shenjia, combines)

LUMO_RECORD_TABLE(TeamRes, ProtoObj, name, level, team, team_capacity, chengJiu, formation)

LUMO_RECORD_TABLE(TiliRecoverRes, ProtoObj, nextTiliInc, tiliFullSec, nextYizhiInc, YizhiFullSec)

}
