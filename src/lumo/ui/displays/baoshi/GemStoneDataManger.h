#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/Object.h"
#include "runtime/Value.h"
#include "lumo/net/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::baoshi {

class EquipXiangQianData;
class GemstoneLevelUpPopWindow;

// The rules every gem screen shares: a gem's level and attribute, the slots of a piece and
// when each opens, the highest gem a strengthen level takes, the counts of the stone bag, the
// list items of the gem lists, and the merge pop-up while it is open.
class GemStoneDataManger : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.displays.baoshi::GemStoneDataManger";
    static constexpr int32_t GEMSTONEMAXLEVEL = 10;
    // Slot entries above this are gem item ids; the rest are empty slots.
    static constexpr int32_t GEM_ID_FLOOR = 100;
    // Slot item `itemid` of a slot that is not open yet.
    static constexpr int32_t SLOT_LOCKED = 1;

    // One gem attribute and the pictures and icons every screen draws it with.
    struct Attr {
        const char* key;        // `attrType` of a "Stone" items row, also a forge attribute
        const char* gemIcon;    // the gem's icon label icon
        const char* colour;     // the word of its pictures ("bs_" / "stone_" + word)
        const char* cellBg;     // the gem cell background
        const char* forgeIcon;  // the forge row's icon label icon
        const char* forgeLine;  // the forge page's line of the attribute, {0} its value
    };
    static const Attr ATTRS[10];
    // The row of an attribute key; null for any other key.
    static const Attr* attrOf(std::string_view key);

    std::string className() const override { return NAME; }

    void showGemstoneLevelupPop(const runtime::Value& info);
    void updateStoneLevelUpPop(const runtime::Value& record);
    runtime::Ref<toolkit::data::ListCollection> getStoneInfo(const runtime::Ref<net::data::player::StoneBagData>& bag,
        const runtime::Value& atlas, int32_t poolid, bool sort) const;
    static int32_t getEquipQhLevel(int32_t slot);
    runtime::Ref<toolkit::data::ListCollection> getbaoshiStats(const runtime::Ref<EquipXiangQianData>& record,
        const runtime::Value& atlas, int32_t poolid) const;
    static int32_t getStoneMaxLevelByQhLevle(int32_t strength);
    static int32_t getStoneCountByStoneid(int32_t stoneId);
    // The icon of a gem's attribute; "hp+" when the table does not say.
    static std::string getAttrType(int32_t stoneId);

    // The gem level of an item id: its last two decimal digits.
    static int32_t levelOf(int32_t stoneId);
    // The "Stone" items row of a gem; undefined when the table lacks it.
    static runtime::Value stoneRecord(int32_t stoneId);
    // The merge pop-up held now; null once it went.
    runtime::Ref<GemstoneLevelUpPopWindow> levelUpPop() const { return _stoneLeveupPop.lock(); }

private:
    // Held weakly: a closed pop-up is gone, and a late reply must not close it again (which
    // would release the next queued pop-up).
    std::weak_ptr<GemstoneLevelUpPopWindow> _stoneLeveupPop;
};

}
