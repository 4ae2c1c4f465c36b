#pragma once

#include "lumo/ui/components/VQToolkitControl.h"

namespace lumo::idea::fb {

class FBPage : public lumo::ui::components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.idea.fb::FBPage";
    std::string className() const override { return NAME; }
};

}
