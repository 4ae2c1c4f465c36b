#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/ModuleProcessor.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::handlers {

// The coaching activity.
class ZhidianProcessor : public ModuleProcessor<listeners::IZhidianListener> {
public:
    static constexpr int32_t ACT_QUERY = 1;
    static constexpr int32_t ACT_GAIN = 2;

    ZhidianProcessor();

    std::string className() const override { return "lumo.net.client.handlers::ZhidianProcessor"; }
    void onInit() override;

    void requestQuery();
    void requestGain(int32_t index, int32_t doubling);

};

}
