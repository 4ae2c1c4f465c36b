#pragma once

#include "lumo/ui/displays/qiyu/ActivityCell.h"

namespace lumo::ui::displays::qiyu {

// The hub's meal cell: noon and evening meals for stamina.
class LaMianCell : public ActivityCell {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::LaMianCell";
    std::string className() const override { return NAME; }
};

}
