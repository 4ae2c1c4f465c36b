#pragma once

#include "lumo/ui/components/VQToolkitControl.h"

namespace lumo::ui::displays::qiyu::tanbao {

// The activity hub's cell of the dice board.
class TanBaoCell : public components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.tanbao::TanBaoCell";
    std::string className() const override { return NAME; }
};

}
