#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "lumo/ui/data/support/CelebrationSlot.h"
#include "runtime/Object.h"
#include "runtime/Value.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::data {

class SkillDataManager;
class EquipDataManager;

// The player's crew: the selection the crew pages hand to each other, the role bag (client
// data "RoleBagData") kept up to date from the role module's replies, the crew and soul lists,
// training, experience transfer, soul break-through, recruiting from souls and fusion.
class RoleDataManger : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::RoleDataManger";
    std::string className() const override { return NAME; }

    // A soul's id is its role's id plus this.
    static constexpr int32_t SOUL_ID_OFFSET = 1000000;
    // The letters the soul and fusion price tables key grades 1 to 4 by.
    static constexpr std::array<const char*, 5> GRADE_LETTERS { "", "A", "B", "C", "D" };
    static constexpr int32_t DEFAULT_TRANSFER_SCROLL = 25050001;

    // Which break-through view the break-through page shows (0 souls, 1 realm).
    void realmPage(int32_t value) { _realmPage = value; }
    int32_t realmpage() const { return _realmPage; }

    // Requests.
    void requestOpenBag();
    void requestChangeRole(int32_t teamMember, int32_t roleId);
    void requestRoleTrain(int32_t roleId, int32_t type, int32_t cnt = 1);
    void requestRoleTrainConfirm(int32_t roleId);
    void requestSoulRecruit(int32_t soulId);
    void requestRoleTransExp(int32_t fromId, int32_t toId, int32_t item = DEFAULT_TRANSFER_SCROLL);
    void requestSoulBreakThrough(int32_t roleId);
    void requestFuse(int32_t targetId, const std::string& chuanchengId, const runtime::Value& consumedSkills,
        const runtime::Value& consumedEquips, const runtime::Value& consumedTuoBens = runtime::Value::null());

    // Replies and the role bag.
    void onRoleTransExpRes(const runtime::Value& res);
    void onSoulRecruitRes(const runtime::Value& res);
    void onUpdateRoleInfo(const runtime::Value& role);
    void updateRoleInfoInBag(const runtime::Ref<net::data::player::RoleData>& role);
    void deleteRoleInBag(int32_t roleId);
    void onRoleTrain(const runtime::Value& res);
    void onSoulBreakThrough(const runtime::Value& res);
    void onFuseRes(const runtime::Value& res);
    void onRollFuseRes(const runtime::Value& res);
    void onSkillFuseRes(const runtime::Value& res);
    void skillFuseEffectStopHandler(int32_t index);
    void clearFuseData();
    void onUpdateSoulInfo(const runtime::Value& soul);

    // Celebrations.
    void effectloadok();
    void oneEffectStopHandler(int32_t index);
    void zhaoMuEffectComplete(int32_t index);

    // Lists and look-ups. A bag is the stored "RoleBagData"; atlas and pool id are the page's.
    runtime::Ref<toolkit::data::ListCollection> getRoleHeadListData(
        const runtime::Value& team, int32_t poolid, const std::string& kind = "normal") const;
    runtime::Ref<toolkit::data::ListCollection> getSoulListData(
        const runtime::Value& bag, const runtime::Value& atlas, int32_t poolid, bool rank = false) const;
    runtime::Ref<toolkit::data::ListCollection> getHighSoulListData(
        const runtime::Ref<toolkit::data::ListCollection>& list) const;
    runtime::Ref<net::data::player::RoleData> getRoleInBag(const runtime::Value& roleId, const runtime::Value& bag) const;
    runtime::Ref<toolkit::data::ListCollection> getRolesInBag(const runtime::Value& bag, const runtime::Value& atlas,
        int32_t poolid, bool feast = false, bool training = false) const;
    runtime::Ref<toolkit::data::ListCollection> getRoleNotInTeamData(const runtime::Value& bag,
        const runtime::Value& atlas, int32_t poolid, bool useFilter = false, bool flip = false, int32_t minLevel = 0,
        bool skipSelected = false, bool withSubTeam = false) const;
    runtime::Ref<toolkit::data::ListCollection> getXuYuanRoleData(
        const runtime::Value& bag, const runtime::Value& atlas, int32_t poolid) const;
    runtime::ValueArray getRongHeLayerData(const runtime::Value& recipes, const runtime::Value& bag,
        const runtime::Ref<SkillDataManager>& skills, const runtime::Ref<EquipDataManager>& equips);
    runtime::Value getXiuLianInfoByRoleId(int32_t roleId) const;
    int32_t getTianFuSkillIdByRoleid(int32_t roleId) const;

    // The record of a role in `roleDats`; undefined when it has none.
    runtime::Value roleRecord(int32_t roleId) const;

    int32_t selectRolePos = -1;
    int32_t disciplePageSelectIndex = 0;
    // The records of the data table "Role", keyed by role id; set by the data centre's init.
    runtime::Value roleDats = runtime::Value::null();
    runtime::Value roleTransFrom = runtime::Value::null();
    // A list row or a `RoleData`.
    runtime::Value selectRole = runtime::Value::null();
    runtime::Ref<net::data::player::RoleData> newRole;
    support::CelebrationSlot _effectSet { this };
    std::string roleOperiateFromPage;
    runtime::WeakRef<components::VQPopupWindow> chuangongPop;
    runtime::Value rongheRoles = runtime::Value::null();
    runtime::Value rongheEquips = runtime::Value::null();
    runtime::Value rongheSkills = runtime::Value::null();
    runtime::WeakRef<SkillDataManager> _skillHandler;
    runtime::WeakRef<EquipDataManager> _equipHandler;
    // Set by the cash shop's recruit button before its request.
    bool _isRequestSoulByStore = false;

private:
    // A crew member that is not owned: level 1, no experience, the base attributes of its record.
    runtime::Ref<net::data::player::RoleData> placeholderRole(int32_t roleId) const;
    // Opens the recruit result page, hidden under the celebration that `res` starts.
    void playRecruit(const runtime::Value& res, int32_t roleId, bool zhaoMuSound);

    int32_t _realmPage = 0;
};

}
