/*
 * Declares the two action codes and the requests that use them; answers go to an ICaiQuanListener.
 */
#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/ModuleProcessor.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::handlers {

// The rock-paper-scissors stakes.
class CaiQuanProcessor : public ModuleProcessor<listeners::ICaiQuanListener> {
public:
    // Action codes are numbered per processor: 1 is also used by other modules, and the module
    // code keeps them apart.
    static constexpr int32_t ACT_QUERY = 1;
    static constexpr int32_t ACT_DO = 2;

    CaiQuanProcessor();

    std::string className() const override { return "lumo.net.client.handlers::CaiQuanProcessor"; }
    void onInit() override;

    void requestQueryItems();
    void requestCaiQuanAtIndex(int32_t itemPos, const std::string& uid);

};

}
