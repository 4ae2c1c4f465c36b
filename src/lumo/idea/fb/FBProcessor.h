#pragma once

#include <string>

#include "lumo/idea/fb/IFBListener.h"
#include "lumo/net/client/AbstractProcessor.h"
#include "lumo/net/client/ModuleCodes.h"

namespace lumo::idea::fb {

// The processor of the dungeon module; its reply handlers come with the dungeon feature.
class FBProcessor : public net::client::AbstractProcessor {
public:
    FBProcessor() : AbstractProcessor(net::client::ModuleCodes::MOD_FB) {}

    std::string className() const override { return "lumo.idea.fb::FBProcessor"; }

    std::weak_ptr<IFBListener> listener;
};

}
