#pragma once

#include <cstdint>

#include "lumo/ui/components/VQPopupWindow.h"

namespace lumo::ui::displays::qiyu::caiquan {

// The throw pick of the stakes: a pick stakes the current pair's item with the chosen throw.
class CaiQuanPopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.caiquan::CaiQuanPopWindow";
    static constexpr const char* NO_ITEM = "物品不存在";
    std::string className() const override { return NAME; }

    // The player picked a throw.
    void pick(int32_t hand);
};

}
