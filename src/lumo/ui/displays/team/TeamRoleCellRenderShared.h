#pragma once

#include <cstdint>

#include "lumo/common/VQUtil.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/ui/components/VQToolkitControl.h"

// What the crew card's face, its shell view and its taps all read.
namespace lumo::ui::displays::team::rolecard {

// The fourth skill's cell stands after the six slot cells.
inline constexpr int32_t kFourthSkillCell = 6;

inline double dpi(double n) { return ::lumo::common::VQUtil::numberDPITrans(n); }

inline bool switchOn(bool net::data::SwitchSetting::*flag)
{
    const auto& setting = game::GlobalVars::setting;
    return setting && (*setting).*flag;
}

inline game::dataCenter::DataCenter* crewCenter()
{
    auto& center = components::VQToolkitControl::center();
    return center ? center.get() : nullptr;
}

}
