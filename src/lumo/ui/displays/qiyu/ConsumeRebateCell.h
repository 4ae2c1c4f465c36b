#pragma once

#include "lumo/ui/displays/qiyu/ActivityCell.h"

namespace lumo::ui::displays::qiyu {

// The hub's spending-rebate cell.
class ConsumeRebateCell : public ActivityCell {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::ConsumeRebateCell";
    std::string className() const override { return NAME; }
};

}
