#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/Object.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::chongzhiyouli {

class CZYLItemInfo;

// One row of the rebate window: a section title, the event period, a prize row or the
// description (`type` "total", "every", "time" or "desc").
class PrizeDataInfo : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.displays.chongzhiyouli::PrizeDataInfo";
    std::string className() const override { return NAME; }

    int32_t ybCount = 0;
    std::vector<runtime::Ref<CZYLItemInfo>> items;
    int32_t isLingJiang = 0;
    runtime::Ref<engine::textures::TextureAtlas> atlas;
    int32_t poolid = 0;
    int32_t index = 0;
    bool isTotal = false;
    bool isShowTitle = false;
    std::string beginTime;
    std::string endTime;
    int32_t totalCharge = 0;
    int32_t huoDongId = 0;
    std::string type;
    std::string desc;
};

}
