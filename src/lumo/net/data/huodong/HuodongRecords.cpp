// The field tables of the package's records, in one file: a file per record would cost a
// compiler start for a few fields of table code.
#include "lumo/net/data/huodong/CaiQuanDoResult.h"
#include "lumo/net/data/huodong/CaiQuanPairData.h"
#include "lumo/net/data/huodong/CaiQuanQueryReuslt.h"
#include "lumo/net/data/huodong/CanBaiItem.h"
#include "lumo/net/data/huodong/CanBaiQueryResult.h"
#include "lumo/net/data/huodong/CanBaiSignResult.h"
#include "lumo/net/data/huodong/ChiJiRes.h"
#include "lumo/net/data/huodong/ConsumeHuodongGainRes.h"
#include "lumo/net/data/huodong/ConsumeHuodongItem.h"
#include "lumo/net/data/huodong/ConsumeHuodongQueryRes.h"
#include "lumo/net/data/huodong/ConsumeRankItem.h"
#include "lumo/net/data/huodong/ConsumeRankList.h"
#include "lumo/net/data/huodong/ContinuousLoginPrizeResult.h"
#include "lumo/net/data/huodong/ContinuousLoginQueryResult.h"
#include "lumo/net/data/huodong/ContinuousLoginState.h"
#include "lumo/net/data/huodong/Die.h"
#include "lumo/net/data/huodong/DieGain.h"
#include "lumo/net/data/huodong/DieOpenRes.h"
#include "lumo/net/data/huodong/DieRes.h"
#include "lumo/net/data/huodong/FudiGainInfo.h"
#include "lumo/net/data/huodong/FudiGainResult.h"
#include "lumo/net/data/huodong/FudiItemsInfo.h"
#include "lumo/net/data/huodong/FudiQueryResult.h"
#include "lumo/net/data/huodong/FudisInfo.h"
#include "lumo/net/data/huodong/InvPrizeItem.h"
#include "lumo/net/data/huodong/InvPrizeQueryRes.h"
#include "lumo/net/data/huodong/LevelPrizeGainRes.h"
#include "lumo/net/data/huodong/LevelPrizeQueryRes.h"
#include "lumo/net/data/huodong/MonthCardHuodongGainRes.h"
#include "lumo/net/data/huodong/MonthCardHuodongQueryRes.h"
#include "lumo/net/data/huodong/RoleExp.h"
#include "lumo/net/data/huodong/TeaQueryResult.h"
#include "lumo/net/data/huodong/XuyuanData.h"
#include "lumo/net/data/huodong/XuyuanRes.h"
#include "lumo/net/data/huodong/ZhaoCaiMessege.h"
#include "lumo/net/data/huodong/ZhaoCaiRes.h"
#include "lumo/net/data/huodong/ZhaoCaiResult.h"
#include "lumo/net/data/huodong/Zhidian.h"
#include "lumo/net/data/huodong/ZhidianGainResult.h"
#include "lumo/net/data/huodong/ZhidianQueryResult.h"

namespace lumo::net::data::huodong {

// Each table names its record, the parent ProtoObj and the record's fields in the order in which
// the header declares them; FudisInfo, for example, reads id, items, limit, name, reqYinbi,
// reqYuanbao in both places. The list is typed by hand, so a field that is added, renamed or
// dropped in a header has to be changed here too. The record names are unqualified, which ties the
// tables to this namespace and to the includes above. Spelling differs between records and has to
// be copied exactly: FudiItemsInfo has `itemid`, while FudiGainResult has `itemId`.
LUMO_RECORD_TABLE(CaiQuanDoResult, ProtoObj, rand, success)

LUMO_RECORD_TABLE(CaiQuanPairData, ProtoObj, fromId, fromCount, toId, toCount)

LUMO_RECORD_TABLE(CaiQuanQueryReuslt, ProtoObj, lastRefreshTime, pair0, pair1, pair2)

LUMO_RECORD_TABLE(CanBaiItem, ProtoObj, itemid, quantity)

LUMO_RECORD_TABLE(CanBaiQueryResult, ProtoObj, id, days, can)

LUMO_RECORD_TABLE(CanBaiSignResult, ProtoObj, id, days, can, item, again)

LUMO_RECORD_TABLE(ChiJiRes, ProtoObj, eatUp, nowTime)

LUMO_RECORD_TABLE(ConsumeHuodongGainRes, ProtoObj, amount)

LUMO_RECORD_TABLE(ConsumeHuodongItem, ProtoObj, amount, fetched, prizes)

LUMO_RECORD_TABLE(ConsumeHuodongQueryRes, ProtoObj, nodes, remain, consume)

LUMO_RECORD_TABLE(ConsumeRankItem, ProtoObj, name, vip, consume)

LUMO_RECORD_TABLE(ConsumeRankList, ProtoObj, players, myrank, myconsume, fetched)

LUMO_RECORD_TABLE(ContinuousLoginPrizeResult, ProtoObj, days, success, gainInfo)

LUMO_RECORD_TABLE(ContinuousLoginQueryResult, ProtoObj, huoDongId, loginDay, info, gainInfo, actions)

LUMO_RECORD_TABLE(ContinuousLoginState, ProtoObj, available)

LUMO_RECORD_TABLE(Die, ProtoObj, free, pos, choices)

LUMO_RECORD_TABLE(DieGain, ProtoObj, gains)

LUMO_RECORD_TABLE(DieOpenRes, ProtoObj, free)

LUMO_RECORD_TABLE(DieRes, ProtoObj, free, pos, msg, oldPos, choices)

LUMO_RECORD_TABLE(FudiGainInfo, ProtoObj, fudiId, gained)

LUMO_RECORD_TABLE(FudiGainResult, ProtoObj, now, left, type, itemId, select, gained, position)

LUMO_RECORD_TABLE(FudiItemsInfo, ProtoObj, itemid, quantity, type, weight)

LUMO_RECORD_TABLE(FudiQueryResult, ProtoObj, now, left, gains, fudis, huodongId)

LUMO_RECORD_TABLE(FudisInfo, ProtoObj, id, items, limit, name, reqYinbi, reqYuanbao)

LUMO_RECORD_TABLE(InvPrizeItem, ProtoObj, tasknum, tasklevel, complete, fetched, prizes)

LUMO_RECORD_TABLE(InvPrizeQueryRes, ProtoObj, nodes, invid)

LUMO_RECORD_TABLE(LevelPrizeGainRes, ProtoObj, level, suc)

LUMO_RECORD_TABLE(LevelPrizeQueryRes, ProtoObj, levels)

LUMO_RECORD_TABLE(MonthCardHuodongGainRes, ProtoObj, amount)

LUMO_RECORD_TABLE(MonthCardHuodongQueryRes, ProtoObj, remain, consume, amount, value)

LUMO_RECORD_TABLE(RoleExp, ProtoObj, role, exp, level_before, level_after)

LUMO_RECORD_TABLE(TeaQueryResult, ProtoObj,
    teaBagCount, teaBagCountToday, chooseCount, drinkCount, yuanbaoCost, pos)

LUMO_RECORD_TABLE(XuyuanData, ProtoObj, freeCount, vipCount, soulId)

LUMO_RECORD_TABLE(XuyuanRes, ProtoObj, freeCount, vipCount, soulId, souleGet, count)

LUMO_RECORD_TABLE(ZhaoCaiMessege, ProtoObj, msg)

LUMO_RECORD_TABLE(ZhaoCaiRes, ProtoObj, left, cost, endTime, msg, initTime)

LUMO_RECORD_TABLE(ZhaoCaiResult, ProtoObj, left, ybCount, nextCost, endTime, cost)

LUMO_RECORD_TABLE(Zhidian, ProtoObj, id, exp, time)

LUMO_RECORD_TABLE(ZhidianGainResult, ProtoObj, index, npc, succ, expGains)

LUMO_RECORD_TABLE(ZhidianQueryResult, ProtoObj, now, zhidians)

}
