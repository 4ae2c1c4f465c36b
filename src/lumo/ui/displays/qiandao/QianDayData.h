#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::qiandao {

// One day of the daily login gifts, as its row draws it.
class QianDayData : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiandao::QianDayData";
    std::string className() const override { return NAME; }

    // 0-based; the day shown and claimed is day + 1.
    int32_t day = 0;
    // Gift objects {itemid, count, poolid}.
    runtime::Value items = runtime::Value::newArray();
    // 0 locked, 1 ready, 2 claimed.
    int32_t isQianDao = 0;
    runtime::Ref<engine::textures::TextureAtlas> atlas;
    int32_t poolid = 0;
};

}
