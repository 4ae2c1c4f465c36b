// The field tables of the package's records, in one file: a file per record would cost a
// compiler start for a few fields of table code.
#include "lumo/net/data/fight/FightMember.h"
#include "lumo/net/data/fight/FightReport.h"
#include "lumo/net/data/fight/FightReportDamage.h"
#include "lumo/net/data/fight/FightReportMember.h"
#include "lumo/net/data/fight/FightReportOne.h"
#include "lumo/net/data/fight/FightReportRound.h"
#include "lumo/net/data/fight/FightResult.h"
#include "lumo/net/data/fight/FightReward.h"
#include "lumo/net/data/fight/FightTeam.h"

namespace lumo::net::data::fight {

LUMO_RECORD_TABLE(FightMember, ProtoObj, face, name, hp, atk, def, mp, passiveSkills, curhp, curmp)

LUMO_RECORD_TABLE(FightReport, ProtoObj, rounds, result, reward, expGains, type, extra, star)

LUMO_RECORD_TABLE(FightReportDamage, ProtoObj, pos, damage, effect)

LUMO_RECORD_TABLE(FightReportMember, ProtoObj, role, rounds)

LUMO_RECORD_TABLE(FightReportOne, ProtoObj, fromTeam, fromPos, skill, toTeam, toList)

LUMO_RECORD_TABLE(FightReportRound, ProtoObj, isSpecial, team1, team2, fight)

LUMO_RECORD_TABLE(FightResult, ProtoObj, winner, round, members)

LUMO_RECORD_TABLE(FightReward, ProtoObj, weiwang, exp, meso, itemid, quantity)

LUMO_RECORD_TABLE(FightTeam, ProtoObj, teamid, serverId, playerId, qishi, name, members)

}
