#pragma once

#include <string>

#include "lumo/idea/activity/IActivityListener.h"
#include "lumo/net/client/AbstractProcessor.h"
#include "lumo/net/client/ModuleCodes.h"

namespace lumo::idea::activity {

// The processor of the activity module; its reply handlers come with the activity hub.
class ActivityProcessor : public net::client::AbstractProcessor {
public:
    ActivityProcessor() : AbstractProcessor(net::client::ModuleCodes::MOD_ACTIVITY) {}

    std::string className() const override { return "lumo.idea.activity::ActivityProcessor"; }

    std::weak_ptr<IActivityListener> listener;
};

}
