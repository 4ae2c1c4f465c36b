#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "lumo/ui/data/support/CelebrationSlot.h"
#include "runtime/Object.h"
#include "runtime/Value.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::data {

using displays::baoshi::EquipXiangQianData;
using displays::chongzhu::EquipChongZhuData;
using displays::equip::jinglian::EquipJingLianData;

// The player's equipment: requests of the equipment module, the stored bag and line-up kept in
// step with changed pieces, the equipment lists, strengthening with its automatic mode,
// refining, forging and inlay views, and the fragment bag with its merges.
class EquipDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::EquipDataManager";
    std::string className() const override { return NAME; }

    // Strengthen cost factors by grade (rows 0 to 4) and kind (weapon, armour, accessory).
    static constexpr std::array<std::array<double, 3>, 5> STRENGTH_MULTI { {
        { 0, 0, 0 },
        { 6, 3, 7 },
        { 6, 3, 7 },
        { 4.5, 2, 6 },
        { 3, 1, 4 },
    } };

    // Requests.
    void requestOpenBag();
    void requestOpenFragmentBag();
    void requestSellEquip(const runtime::Value& uids);
    void requestStrength(int32_t teamMember, int32_t memberPos, const std::string& uid);
    void requestEquipJingLian(const runtime::Value& request);
    void requestChangeEquip(int32_t teamMember, int32_t equipPos, const std::string& uid);

    // Kinds, bonuses and look-ups.
    static int32_t getEquipType(int32_t itemId);
    // "attack", "define" or "hp"; null for any other kind.
    static const char* getEquipTypeName(int32_t itemId);
    // The refine bonus per level of a kind name and grade; 0 for a grade that is not refinable.
    static double getAddValue(const std::string& attrType, int32_t grade);
    // The silver one strengthen step costs from `level`; none for a kind, grade or level the
    // tables do not price.
    static std::optional<int32_t> strengthCost(int32_t level, int32_t grade, int32_t kind);
    // The same price unrounded, as the strengthen windows show it ("22.5"); none where the
    // tables do not price it, so no window shows "NaN".
    static std::optional<double> strengthPrice(int32_t level, int32_t grade, int32_t kind);
    // The shares of a piece's attribute, unrounded: its record's base plus the strengthen
    // steps, the refine bonus of its kind and grade (none below refine level 1), the forge sum.
    static double attrBaseShare(const runtime::Value& record, int32_t strength);
    static double attrRefineShare(const net::data::player::EquipData& equip, int32_t grade);
    static double attrRecastShare(const net::data::player::EquipData& equip);
    runtime::Ref<net::data::player::EquipData> getEquipDataByItemId(
        int32_t itemId, int32_t maxStrength = 99, int32_t teamMember = -1) const;
    int32_t getEquipCountByItemId(int32_t itemId, int32_t maxStrength = 99, int32_t teamMember = -1) const;
    runtime::Ref<net::data::player::EquipData> getEquipDataByItemIdWidthMinLossForPlayer(
        int32_t itemId, int32_t maxLevel = 1000, int32_t teamMember = -1) const;

    // Replies.
    void updateEquipData(const runtime::Value& item);
    void onSellEquip(const runtime::Value& res);
    void onStrengthResult(const runtime::Value& res);
    void onReslutJingLIian(const runtime::Value& res);
    void onOpenFragmentBag(const runtime::Value& bag);
    void onUpdateFragmentInfo(const runtime::Value& frag);
    void showMergeMV(int32_t equipId);

    // List builders (the atlas is passed through by the pages and not used).
    runtime::Ref<toolkit::data::ListCollection> getEquipBagDataList(const runtime::Value& bag,
        const runtime::Value& atlas, int32_t poolid, int32_t type = -1, int32_t mode = 0, bool autoSelect = false);
    runtime::Ref<toolkit::data::ListCollection> getEquipSelectListData(const runtime::Value& bag,
        const runtime::Value& atlas, int32_t poolid, int32_t type = -1, bool useFilter = false, bool reverse = false);
    runtime::Ref<toolkit::data::ListCollection> getEquipSellList(
        const runtime::Value& bag, const runtime::Value& atlas, int32_t poolid, int32_t type = -1);
    runtime::Ref<toolkit::data::ListCollection> getEquipFragmentList(const runtime::Value& bag, int32_t poolid);

    // Strengthening.
    void updateLevelUpEquip(const runtime::Ref<net::data::player::EquipData>& item);
    void effectloadok();
    void oneEffectStopHandler(int32_t index);
    void oneEffectStopAuto(int32_t index);

    // Refining, forging and inlay views.
    void getJingLianEquipData();
    runtime::Ref<EquipJingLianData> getEquipJinglianData();
    void getEquipChongZhuData();
    void getEquipXiangQianInfo();
    void onHechengOver(int32_t index);

    std::string equipOperateFromPage = "0102";
    int32_t selectEquipPos = -1;
    runtime::Value selectEquip = runtime::Value::null();
    runtime::Ref<net::data::player::EquipData> strengthResult;
    int32_t selectType = 0;
    support::CelebrationSlot _effectSet { this };
    runtime::Ref<net::data::player::SoulData> selectFragment;
    runtime::Ref<EquipJingLianData> equipJLData;
    runtime::Value _jinglianItems = runtime::Value::null();
    runtime::Ref<EquipXiangQianData> equipXiangQianData;
    int32_t _equipId = 0;
    runtime::Value equipFenJieIds = runtime::Value::newArray();
    runtime::Ref<EquipChongZhuData> equipChongZhuData;

private:
    void playMerge(int32_t equipId);
    // The automatic strengthen step in flight: it ends the automatic mode unless its result comes.
    void watchAutoStep();
    void checkAutoStep();

    uint32_t _autoWatch = 0;
    bool _autoStepPending = false;
};

}
