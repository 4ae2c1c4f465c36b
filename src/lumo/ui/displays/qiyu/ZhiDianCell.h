#pragma once

#include "lumo/ui/components/VQToolkitControl.h"

namespace lumo::ui::displays::qiyu {

// The activity hub's cell of one master coaching task.
class ZhiDianCell : public components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::ZhiDianCell";
    std::string className() const override { return NAME; }
};

}
