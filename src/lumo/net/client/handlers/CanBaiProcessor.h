#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/AbstractProcessor.h"
#include "lumo/net/client/listeners/ICanBaiListener.h"

namespace lumo::net::client::handlers {

// The daily ship care.
class CanBaiProcessor : public AbstractProcessor {
public:
    static constexpr int32_t ACT_QUERY = 1;
    static constexpr int32_t ACT_SIGN = 2;

    CanBaiProcessor();

    std::string className() const override { return "lumo.net.client.handlers::CanBaiProcessor"; }
    void onInit() override;

    void requestQuery();
    void requestSign();

    void handleQueryResult(int32_t act, const runtime::Value& data);
    void handleSignResult(int32_t act, const runtime::Value& data);

    std::shared_ptr<listeners::ICanBaiListener> listener;
};

}
