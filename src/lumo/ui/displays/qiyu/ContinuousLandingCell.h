#pragma once

#include "lumo/ui/displays/qiyu/ActivityCell.h"

namespace lumo::ui::displays::qiyu {

// The hub's continuous-login cell: one activity's days and their rewards.
class ContinuousLandingCell : public ActivityCell {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::ContinuousLandingCell";
    std::string className() const override { return NAME; }
};

}
