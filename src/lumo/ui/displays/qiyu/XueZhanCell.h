#pragma once

#include "lumo/ui/displays/qiyu/ActivityCell.h"

namespace lumo::ui::displays::qiyu {

// The trial tower's page of the fight hub; it keeps the tower items the hub hands it.
class XueZhanCell : public ActivityCell {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::XueZhanCell";
    std::string className() const override { return NAME; }
};

}
