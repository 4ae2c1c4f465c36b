/*
 * Declares the codes and requests of the CanBai module, whose results are delivered through
 * ICanBaiListener.
 */
#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/ModuleProcessor.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::handlers {

// The daily ship care.
class CanBaiProcessor : public ModuleProcessor<listeners::ICanBaiListener> {
public:
    static constexpr int32_t ACT_QUERY = 1;
    static constexpr int32_t ACT_SIGN = 2;

    CanBaiProcessor();

    // Written out by hand, so renaming the class does not change the returned text.
    std::string className() const override { return "lumo.net.client.handlers::CanBaiProcessor"; }
    void onInit() override;

    void requestQuery();
    void requestSign();

};

}
