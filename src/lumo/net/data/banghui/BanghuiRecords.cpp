// The field tables of the package's records, in one file: a file per record would cost a
// compiler start for a few fields of table code.
#include "lumo/net/data/banghui/BangApplyRes.h"
#include "lumo/net/data/banghui/BangCaiquanMember.h"
#include "lumo/net/data/banghui/BangCaiquanResult.h"
#include "lumo/net/data/banghui/BangCaiquanStatus.h"
#include "lumo/net/data/banghui/BangContribRes.h"
#include "lumo/net/data/banghui/BangContribStatus.h"
#include "lumo/net/data/banghui/BangEvent.h"
#include "lumo/net/data/banghui/BangEvents.h"
#include "lumo/net/data/banghui/BangMemberLing.h"
#include "lumo/net/data/banghui/BangMemberSimpleInfo.h"
#include "lumo/net/data/banghui/BangPrizes.h"
#include "lumo/net/data/banghui/BangRes.h"
#include "lumo/net/data/banghui/BangWarInfo.h"
#include "lumo/net/data/banghui/BangWarJoinStatus.h"
#include "lumo/net/data/banghui/BangWarLingStatus.h"
#include "lumo/net/data/banghui/BangWarMember.h"
#include "lumo/net/data/banghui/BangWarMemberList.h"
#include "lumo/net/data/banghui/BangWarPrize.h"
#include "lumo/net/data/banghui/BangWarPrizeStatus.h"
#include "lumo/net/data/banghui/BangWarRankList.h"
#include "lumo/net/data/banghui/BangWarSimpleInfo.h"
#include "lumo/net/data/banghui/Banghui.h"
#include "lumo/net/data/banghui/BanghuiDetail.h"
#include "lumo/net/data/banghui/BanghuiList.h"
#include "lumo/net/data/banghui/BanghuiMember.h"
#include "lumo/net/data/banghui/BanghuiMemberList.h"
#include "lumo/net/data/banghui/BanghuiOpenInfo.h"
#include "lumo/net/data/banghui/ChangeRankRes.h"

namespace lumo::net::data::banghui {

LUMO_RECORD_TABLE(BangApplyRes, ProtoObj, banghuiId, applied)

LUMO_RECORD_TABLE(BangCaiquanMember, ProtoObj, server_id, player_id, rank, level, name, vip)

LUMO_RECORD_TABLE(BangCaiquanResult, ProtoObj, win, attacker, prizeType, my_chuquan, other_chuquan)

LUMO_RECORD_TABLE(BangCaiquanStatus, ProtoObj, defender, attacker, delay, caiquan_count, in_progress, events)

LUMO_RECORD_TABLE(BangContribRes, ProtoObj, contrib, level, exp)

LUMO_RECORD_TABLE(BangContribStatus, ProtoObj, contrib, events)

LUMO_RECORD_TABLE(BangEvent, ProtoObj, memberName, otherName, type, value, seconds)

LUMO_RECORD_TABLE(BangEvents, ProtoObj, events)

LUMO_RECORD_TABLE(BangMemberLing, ProtoObj, name, level, ling)

LUMO_RECORD_TABLE(BangMemberSimpleInfo, ProtoObj, name, rank, level, arena_rank)

LUMO_RECORD_TABLE(BangPrizes, ProtoObj, warPrizeCount)

LUMO_RECORD_TABLE(BangRes, ProtoObj, value)

LUMO_RECORD_TABLE(BangWarInfo, ProtoObj, historyRound, hp, atk, def, mp, joiners)

LUMO_RECORD_TABLE(BangWarJoinStatus, ProtoObj, status, time, events, attrs)

LUMO_RECORD_TABLE(BangWarLingStatus, ProtoObj, hp, atk, def, mp, events)

LUMO_RECORD_TABLE(BangWarMember, ProtoObj, server_id, player_id, face, name, arena_rank, level, ling)

LUMO_RECORD_TABLE(BangWarMemberList, ProtoObj, members)

LUMO_RECORD_TABLE(BangWarPrize, ProtoObj, total, gain, yinbi, itemCount)

LUMO_RECORD_TABLE(BangWarPrizeStatus, ProtoObj, round, prizeGained, time, events)

LUMO_RECORD_TABLE(BangWarRankList, ProtoObj, top, mybang, myrank, myround)

LUMO_RECORD_TABLE(BangWarSimpleInfo, ProtoObj, bangName, level, rank, round, ling)

LUMO_RECORD_TABLE(Banghui, ProtoObj,
    banghui_id, leader_server_id, leader_player_id, rank, level, name, leader_name, memberCount,
    applied, notice)

LUMO_RECORD_TABLE(BanghuiDetail, ProtoObj, banghui, members)

LUMO_RECORD_TABLE(BanghuiList, ProtoObj, banghuis)

LUMO_RECORD_TABLE(BanghuiMember, ProtoObj,
    server_id, player_id, name, rank, level, arena_rank, total_contrib, last_login)

LUMO_RECORD_TABLE(BanghuiMemberList, ProtoObj, myrank, members)

LUMO_RECORD_TABLE(BanghuiOpenInfo, ProtoObj,
    banghui_id, level, exp, name, memberCount, notice, myrank, events)

LUMO_RECORD_TABLE(ChangeRankRes, ProtoObj, server_id, player_id, rank)

}
