/*
 * Declares two actions, each with a request method that sends it and a listener method that gets
 * its reply.
 */
#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/ModuleProcessor.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::handlers {

// The aura module: the crew's auras and feeding one.
class JueProcessor : public ModuleProcessor<listeners::IJueListener> {
public:
    static constexpr int32_t ACT_QUERY_JUE_INFO = 1;
    static constexpr int32_t ACT_UPGRADE_JUE = 2;

    JueProcessor();

    std::string className() const override { return "lumo.net.client.handlers::JueProcessor"; }
    void onInit() override;

    void requestQueryJueInfo();
    // The jue is named by a string, and roles is passed on unchanged under the key "roles".
    void requestUpgradeJue(const std::string& jue, const runtime::Value& roles);

};

}
