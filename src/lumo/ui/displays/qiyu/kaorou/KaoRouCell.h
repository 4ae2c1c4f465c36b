#pragma once

#include "lumo/ui/components/VQLayerPageListRender.h"

namespace lumo::ui::displays::qiyu::kaorou {

// The activity hub's cell of the feast fishing.
class KaoRouCell : public components::VQLayerPageListRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.kaorou::KaoRouCell";
    std::string className() const override { return NAME; }
};

}
