#pragma once

#include "lumo/ui/displays/qiyu/ActivityCell.h"

namespace lumo::ui::displays::qiyu {

// The hub's ship-care cell.
class CanBaiCell : public ActivityCell {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::CanBaiCell";
    std::string className() const override { return NAME; }
};

}
