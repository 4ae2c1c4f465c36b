#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data {

// The server's feature switches for the current login; every switch is off until the server turns it on.
class SwitchSetting : public ProtoObj {
public:
    bool openCDKEY = false;
    bool openBaoShi = false;
    bool openMonthCard = false;
    bool openFeedback = false;
    bool openFuse = false;
    ValueList fuseMemebers = newValueList(); // Role ids of the fusion panel.
    bool openInv = false;
    bool openFRC = false;
    bool openRec = false;
    bool openFB = false;
    bool openXBD = false;
    bool openLT = false;
    bool openCJFP = false;
    bool openAutoBoss = false;
    bool openSkill4 = false;
    bool openSkillXL = false;
    bool multiTypeRD = false;
    bool openBTDZ = false;
    bool openRD8 = false;
    bool openPopNotice = false;
    bool openFamilyChuangGuan = false;
    bool openXianFaXiuLian = false;
    bool openFamily = false;
    bool openRongHe = false;
    bool openRealm = false;
    bool openOtherCard = false;

    LUMO_RECORD(SwitchSetting, "lumo.net.data")
};

}
