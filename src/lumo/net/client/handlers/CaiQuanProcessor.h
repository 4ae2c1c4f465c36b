#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/AbstractProcessor.h"
#include "lumo/net/client/listeners/ICaiQuanListener.h"

namespace lumo::net::client::handlers {

// The rock-paper-scissors stakes.
class CaiQuanProcessor : public AbstractProcessor {
public:
    static constexpr int32_t ACT_QUERY = 1;
    static constexpr int32_t ACT_DO = 2;

    CaiQuanProcessor();

    std::string className() const override { return "lumo.net.client.handlers::CaiQuanProcessor"; }
    void onInit() override;

    void requestQueryItems();
    void requestCaiQuanAtIndex(int32_t itemPos, const std::string& uid);

    void handleQuery(int32_t act, const runtime::Value& data);
    void handleDo(int32_t act, const runtime::Value& data);

    std::shared_ptr<listeners::ICaiQuanListener> listener;
};

}
