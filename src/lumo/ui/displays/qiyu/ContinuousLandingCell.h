#pragma once

#include "lumo/ui/components/VQToolkitControl.h"

namespace lumo::ui::displays::qiyu {

// The activity hub's cell of the consecutive-login prizes.
class ContinuousLandingCell : public components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::ContinuousLandingCell";
    std::string className() const override { return NAME; }
};

}
