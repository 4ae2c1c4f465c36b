#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/AbstractProcessor.h"
#include "lumo/net/client/listeners/IJueListener.h"

namespace lumo::net::client::handlers {

// The aura module: the crew's auras and feeding one.
class JueProcessor : public AbstractProcessor {
public:
    static constexpr int32_t ACT_QUERY_JUE_INFO = 1;
    static constexpr int32_t ACT_UPGRADE_JUE = 2;

    JueProcessor();

    std::string className() const override { return "lumo.net.client.handlers::JueProcessor"; }
    void onInit() override;

    void requestQueryJueInfo();
    void requestUpgradeJue(const std::string& jue, const runtime::Value& roles);

    void handleQueryJueInfo(int32_t act, const runtime::Value& data);
    void handleUpgradeJue(int32_t act, const runtime::Value& data);

    std::shared_ptr<listeners::IJueListener> listener;
};

}
