/*
 * Plain record that the refine window draws from and that it updates from a reply carrying both
 * stage and points.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/Object.h"
#include "runtime/Value.h"

#include "lumo/ui/displays/equip/jinglian/JingLianCaiLiaoData.h"

namespace lumo::ui::displays::equip::jinglian {

// The refine window's view of the chosen equipment.
class EquipJingLianData : public runtime::Object {
public:
    std::string className() const override { return "lumo.ui.displays.equip.jinglian::EquipJingLianData"; }
    int32_t equipid = 0;
    std::string equipName;
    int32_t pinJi = 0;
    int32_t curStage = 0;
    int32_t nextStage = 0;
    // Counts within the current stage only; points spent on earlier stages are not included.
    int32_t curJindu = 0;
    int32_t maxJindu = 0;
    // Entries may be null; the window skips them.
    std::vector<runtime::Ref<JingLianCaiLiaoData>> items;
    std::string uid;
    int32_t teamMember = 0;
    int32_t memberPos = 0;
    int32_t qianhuaLevel = 0;
};

}
