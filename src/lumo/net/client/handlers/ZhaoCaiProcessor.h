#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/ModuleProcessor.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::handlers {

// The fortune draw.
class ZhaoCaiProcessor : public ModuleProcessor<listeners::IZhaoCaiListener> {
public:
    static constexpr int32_t ACT_REQUEST_QUERY = 1;
    static constexpr int32_t ACT_REQUEST_YBRESULT = 2;
    static constexpr int32_t ACT_NOTICE_ROLLMESSAGE = 3;

    ZhaoCaiProcessor();

    std::string className() const override { return "lumo.net.client.handlers::ZhaoCaiProcessor"; }
    void onInit() override;

    void requestQuery();
    void requestZhaoCai();

};

}
