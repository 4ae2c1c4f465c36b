#pragma once

#include "lumo/ui/components/VQLayerPageListRender.h"

namespace lumo::ui::displays::qiyu::xiulian {

// The activity hub's cell of the seclusion training.
class XiuLianCell : public components::VQLayerPageListRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.xiulian::XiuLianCell";
    std::string className() const override { return NAME; }
};

}
