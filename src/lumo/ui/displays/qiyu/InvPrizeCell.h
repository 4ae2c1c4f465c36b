#pragma once

#include "lumo/ui/displays/qiyu/ActivityCell.h"

namespace lumo::ui::displays::qiyu {

// The hub's invitation-prize cell.
class InvPrizeCell : public ActivityCell {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::InvPrizeCell";
    std::string className() const override { return NAME; }
};

}
