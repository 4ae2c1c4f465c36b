#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "lumo/net/data/ProtoObj.h"
#include "runtime/Object.h"
#include "runtime/Value.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::data {

// The player's line-up: the team module's requests and replies, the stored "teamRes" kept in
// step with member and role updates, line-up look-ups, the crew page's lists, the achievement
// titles with the crew's momentum, and the substitute formation.
class TeamDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::TeamDataManager";
    std::string className() const override { return NAME; }

    // The title ids of the title table, in its order.
    static constexpr std::array<int32_t, 18> CHENG_HAO_IDS { 101, 102, 103, 104, 105, 106, 107, 1001, 1002, 1003,
        1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011 };
    // The tears item of substitute activation when the table names none.
    static constexpr int32_t DEFAULT_TEARS_ITEM = 24000067;

    // Requests and replies of the team module.
    void requestRearrangeTeam(const runtime::Value& roleIds);
    void requestShowTeam(int32_t serverid, int32_t playerid);
    void onRearrangeTeam(const runtime::Value& res);
    void onShowTeam(const runtime::Value& team);
    void updateMemberData(const runtime::Value& member);
    void updateMemberByRoleData(const runtime::Value& role);

    // Look-ups on the stored line-up.
    int32_t teamCount() const;
    bool isInTeam(int32_t roleId) const;
    bool isInSubTeam(int32_t roleId) const;
    std::vector<int32_t> getRoleIdInTeam() const;
    int32_t getMemeberLevel(int32_t roleId) const;
    std::string getMemberName(int32_t position) const;
    bool hasPlayer(int32_t apt) const;

    // View builders.
    runtime::ValueArray getTileListData(const net::data::RecordList<net::data::player::TeamMember>& members,
        bool fill = true) const;
    runtime::Ref<toolkit::data::ListCollection> getRoleHeadListData(
        const runtime::Value& team, int32_t poolid, bool withSubTeam = false) const;
    static std::string getCombineString(const std::string& attr, double percent);
    void switchTeamView();
    void switchOtherTeamView();

    // Achievement titles and momentum.
    std::vector<runtime::Ref<displays::chenghao::ChengHaoInfo>> getChengHaoInfo(
        const net::data::RecordList<net::data::player::ChengJiuInfo>& chengJiu);
    runtime::Value getOneChengHaoInfoByID(const runtime::Value& id) const;
    int32_t getZongQiShi(const net::data::RecordList<net::data::player::ChengJiuInfo>& chengJiu) const;
    // Builds the title table once.
    const runtime::Value& chengHaoTable();

    // Substitute formation.
    void showSubTeamPop(int32_t pos, int32_t poolid);
    bool canJiHuo(int32_t pos, int32_t poolid);
    void onActivityFormationSucc(int32_t succ);
    void onUpdataSubTeam(const runtime::Value& formation);
    runtime::Ref<toolkit::data::ListCollection> getSubTeamAddValue(const runtime::Value& atlas) const;
    static int32_t tearsItemId();

    bool isOtherTeamPop = false;
    bool curTeamView = true;
    bool isSubTeam = false;
    int32_t subTeamPos = -1;
    runtime::WeakRef<displays::subTeam::NoticePopWindow2> exitPopUpPnl2_;
    std::vector<int32_t> eatItemNum { 1, 1, 2, 3, 4, 4, 5, 8 };
    runtime::Value chengHaoDatInfo = runtime::Value::null();
};

}
