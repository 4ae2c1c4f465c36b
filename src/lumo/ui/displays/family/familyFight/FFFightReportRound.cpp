/*
 * Lists a round's teams, actions, buff flag and bonuses for the record macro.
 */
#include "lumo/ui/displays/family/familyFight/FFFightReportRound.h"

namespace lumo::ui::displays::family::familyFight {

LUMO_RECORD_TABLE(FFFightReportRound, net::data::ProtoObj,
    isSpecial, team1, team2, fight, showBuff, gate, attrs)

}
