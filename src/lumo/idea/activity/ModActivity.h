#pragma once

#include "lumo/idea/activity/IActivityListener.h"
#include "runtime/Object.h"

namespace lumo::idea::activity {

// The listener of the monthly-activity module.
class ModActivity : public runtime::Object, public IActivityListener {
public:
    std::string className() const override { return "lumo.idea.activity::ModActivity"; }
};

}
