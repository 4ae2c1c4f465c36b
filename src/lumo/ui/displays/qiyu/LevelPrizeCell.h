#pragma once

#include "lumo/ui/components/VQToolkitControl.h"

namespace lumo::ui::displays::qiyu {

// The activity hub's cell of the level prizes.
class LevelPrizeCell : public components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::LevelPrizeCell";
    std::string className() const override { return NAME; }
};

}
