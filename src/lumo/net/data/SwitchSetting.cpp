/*
 * Lists the switch record's fields, in header order, directly under ProtoObj; fuseMemebers is the
 * one list among the bool flags.
 */
#include "lumo/net/data/SwitchSetting.h"

namespace lumo::net::data {

LUMO_RECORD_TABLE(SwitchSetting, ProtoObj,
    openCDKEY, openBaoShi, openMonthCard, openFeedback, openFuse, fuseMemebers, openInv, openFRC,
    openRec, openFB, openXBD, openLT, openCJFP, openAutoBoss, openSkill4, openSkillXL, multiTypeRD,
    openBTDZ, openRD8, openPopNotice, openFamilyChuangGuan, openXianFaXiuLian, openFamily, openRongHe,
    openRealm, openOtherCard)

}
