// The field tables of the package's records, in one file: a file per record would cost a
// compiler start for a few fields of table code.
#include "lumo/ui/displays/family/familyFight/FFFightMember.h"
#include "lumo/ui/displays/family/familyFight/FFFightReport.h"
#include "lumo/ui/displays/family/familyFight/FFFightReportDamage.h"
#include "lumo/ui/displays/family/familyFight/FFFightReportMember.h"
#include "lumo/ui/displays/family/familyFight/FFFightReportOne.h"
#include "lumo/ui/displays/family/familyFight/FFFightReportRound.h"
#include "lumo/ui/displays/family/familyFight/FFFightResult.h"
#include "lumo/ui/displays/family/familyFight/FFFightReward.h"
#include "lumo/ui/displays/family/familyFight/FFFightTeam.h"

namespace lumo::ui::displays::family::familyFight {

// The records nest: a report holds rounds, a result and a reward, a round holds two teams and a
// list of actions, an action holds its hits, and a team holds its members. Each table covers just
// the direct fields of its own record, and nested records are described by their own tables. A
// field added to a header is not part of its table until its name is listed here as well.
LUMO_RECORD_TABLE(FFFightMember, net::data::ProtoObj,
    face, name, hp, atk, def, mp, passiveSkills, curhp, curmp)

LUMO_RECORD_TABLE(FFFightReport, net::data::ProtoObj, rounds, result, reward, expGains, type, extra, star)

LUMO_RECORD_TABLE(FFFightReportDamage, net::data::ProtoObj, pos, damage, effect)

LUMO_RECORD_TABLE(FFFightReportMember, net::data::ProtoObj, role, rounds)

LUMO_RECORD_TABLE(FFFightReportOne, net::data::ProtoObj, fromTeam, fromPos, skill, toTeam, toList)

LUMO_RECORD_TABLE(FFFightReportRound, net::data::ProtoObj,
    isSpecial, team1, team2, fight, showBuff, gate, attrs)

LUMO_RECORD_TABLE(FFFightResult, net::data::ProtoObj, winner, round, members)

LUMO_RECORD_TABLE(FFFightReward, net::data::ProtoObj, weiwang, exp, meso)

LUMO_RECORD_TABLE(FFFightTeam, net::data::ProtoObj, teamid, serverId, playerId, qishi, name, members)

}
