/*
 * Declares the skill module's requests and the action codes used for sending and for registering
 * replies. Requests give no return value, so whoever needs a result implements ISkillListener. The
 * listener type is only a template argument here, while the source file includes its definition
 * because onInit takes pointers to its members.
 */
#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/ModuleProcessor.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::handlers {

// The skill module: the skill bag, levelling, engravings and skill fragments with their owners.
class SkillProcessor : public ModuleProcessor<listeners::ISkillListener> {
public:
    static constexpr int32_t ACTION_OPEN = 1;
    static constexpr int32_t ACTION_LEVELUP = 2;
    static constexpr int32_t ACTION_CANJUAN_LIST = 3;
    static constexpr int32_t ACTION_CANJUAN_OWNER_QUERY = 4;
    static constexpr int32_t ACTION_CANJUAN_MERGE = 5;
    static constexpr int32_t ACTION_CANJUAN_ROBBERY = 6;
    // One of the codes this class only receives; it has a listener method but no request.
    static constexpr int32_t ACTION_CANJUAN_SINGLE_SKILL_UPDATE = 7;
    static constexpr int32_t ACTION_UPDATE_SKILL_INFO = 8;
    static constexpr int32_t ACTION_LEVELUP_PROB = 9;
    // The spelling belongs to the identifier alone, and the value 10 is what goes out with
    // requestCanjuanOwnerQueryBySkillID.
    static constexpr int32_t ACTION_CANJUAN_RONDOM = 10;
    static constexpr int32_t UPDATA_CANJUAN_NUM = 11;
    static constexpr int32_t ACTION_ROBBERY_BACK = 12;
    // Follows 12 directly, leaving 13 undefined, so keep the explicit numbers and do not renumber
    // the list as a sequence.
    static constexpr int32_t ACTION_SELL_TUOBEN = 14;
    static constexpr int32_t ACTION_EQUIP_TUOBEN = 15;
    static constexpr int32_t ACTION_REMOVE_TUOBEN = 16;
    static constexpr int32_t ACTION_EXCHANGE_TUOBEN = 17;
    static constexpr int32_t UPDATE_TUOBEN = 18;
    static constexpr int32_t UPDATE_SUIPIAN = 19;

    SkillProcessor();

    std::string className() const override { return "lumo.net.client.handlers::SkillProcessor"; }
    void onInit() override;

    void requestOpenBag();
    // Takes the same parameters in the same order as requestLevelUpProb, so one set of arguments
    // serves both to ask for the probability and to level up.
    void requestLevelUp(int32_t teamMember, int32_t memberPos, const std::string& uid, const runtime::Value& consumes);
    void requestCanjuanList();
    void requestCanjuanOwnerQuery(int32_t canjuan_id);
    void requestCanjuanMerge(int32_t skill_id);
    void requestCanjuanRobbery(int32_t sid, int32_t pid, int32_t cid);
    void requestLevelUpProb(int32_t teamMember, int32_t memberPos, const std::string& uid, const runtime::Value& consumes);
    void requestCanjuanOwnerQueryBySkillID(int32_t skill_id);
    void requestRobberyBack(int32_t serverid, int32_t playerid);
    void requestSellTuoben(const runtime::Value& tuids);
    void requestEquipTuoben(int32_t teamMember, int32_t memberPos, const std::string& suid, const std::string& tuid, int32_t pos);
    // Names the slot by suid and pos and needs no tuid, unlike requestEquipTuoben.
    void requestRemoveTuoben(int32_t teamMember, int32_t memberPos, const std::string& suid, int32_t pos);
    void requestExchangeTuoben(int32_t id);

};

}
