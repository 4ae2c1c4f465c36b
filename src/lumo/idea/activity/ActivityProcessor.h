#pragma once

#include <string>

#include "lumo/idea/activity/IActivityListener.h"
#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/ModuleProcessor.h"
#include "runtime/Value.h"

namespace lumo::idea::activity {

// The monthly sign-in's server module.
class ActivityProcessor : public net::client::ModuleProcessor<IActivityListener> {
public:
    static constexpr int32_t ACT_QUERY = 1;
    static constexpr int32_t ACT_SIGN = 2;
    static constexpr int32_t ACT_GAIN = 3;

    ActivityProcessor() : ModuleProcessor(net::client::ModuleCodes::MOD_ACTIVITY) {}

    std::string className() const override { return "lumo.idea.activity::ActivityProcessor"; }
    void onInit() override;

    void requestOpen();
    // {sign: type} and every key of `data` (which may name `sign` itself).
    void requestSign(const std::string& type, const runtime::Value& data = runtime::Value::null());
};

}
