#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/ModuleProcessor.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::handlers {

// Prayer for a chosen crew member's soul.
class XuyuanProcessor : public ModuleProcessor<listeners::IXuyuanListener> {
public:
    static constexpr int32_t ACT_QUERY = 1;
    static constexpr int32_t ACT_CHANGE = 2;
    static constexpr int32_t ACT_XUYUAN = 3;

    XuyuanProcessor();

    std::string className() const override { return "lumo.net.client.handlers::XuyuanProcessor"; }
    void onInit() override;

    void requestQuery();
    void requestChangeRole(int32_t role);
    void requestXuyuan();

};

}
