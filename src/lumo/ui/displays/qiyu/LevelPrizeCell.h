#pragma once

#include "lumo/ui/displays/qiyu/ActivityCell.h"

namespace lumo::ui::displays::qiyu {

// The hub's level-prize cell.
class LevelPrizeCell : public ActivityCell {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::LevelPrizeCell";
    std::string className() const override { return NAME; }
};

}
