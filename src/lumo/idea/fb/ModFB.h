#pragma once

#include "lumo/idea/fb/IFBListener.h"
#include "runtime/Object.h"

namespace lumo::idea::fb {

// The listener of the dungeon module.
class ModFB : public runtime::Object, public IFBListener {
public:
    std::string className() const override { return "lumo.idea.fb::ModFB"; }
};

}
