#pragma once

#include "lumo/ui/displays/qiyu/ActivityCell.h"

namespace lumo::ui::displays::qiyu {

// The hub's month-card cell.
class MonthCardCell : public ActivityCell {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::MonthCardCell";
    std::string className() const override { return NAME; }
};

}
