#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/AbstractProcessor.h"
#include "lumo/net/client/listeners/IZhaoCaiListener.h"

namespace lumo::net::client::handlers {

// The fortune draw.
class ZhaoCaiProcessor : public AbstractProcessor {
public:
    static constexpr int32_t ACT_REQUEST_QUERY = 1;
    static constexpr int32_t ACT_REQUEST_YBRESULT = 2;
    static constexpr int32_t ACT_NOTICE_ROLLMESSAGE = 3;

    ZhaoCaiProcessor();

    std::string className() const override { return "lumo.net.client.handlers::ZhaoCaiProcessor"; }
    void onInit() override;

    void requestQuery();
    void requestZhaoCai();

    void handleQuery(int32_t act, const runtime::Value& data);
    void handleZhaoCai(int32_t act, const runtime::Value& data);
    void handleZhaoCaiMessege(int32_t act, const runtime::Value& data);

    std::shared_ptr<listeners::IZhaoCaiListener> listener;
};

}
