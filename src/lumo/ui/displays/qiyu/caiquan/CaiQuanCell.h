#pragma once

#include "lumo/ui/components/VQLayerPageListRender.h"

namespace lumo::ui::displays::qiyu::caiquan {

// The activity hub's cell of the rock-paper-scissors stakes.
class CaiQuanCell : public components::VQLayerPageListRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.caiquan::CaiQuanCell";
    std::string className() const override { return NAME; }
};

}
