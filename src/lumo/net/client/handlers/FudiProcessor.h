/*
 * Declares a processor that serves two listener interfaces: IFudiListener through the base class
 * and IContinuousLoginListener through its own weak pointer.
 */
#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/ModuleProcessor.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::handlers {

// The archaeology dig and the continuous-login rewards, which share one server module.
class FudiProcessor : public ModuleProcessor<listeners::IFudiListener> {
public:
    static constexpr int32_t ACT_QUERY = 1;
    static constexpr int32_t ACT_GAIN = 2;
    // The LANDING and FIRSTPAGE codes belong to continuous login but share one number space with
    // the two above, so values must differ across both groups.
    static constexpr int32_t LANDING_ACT_QUERY = 11;
    static constexpr int32_t LANDING_ACT_GAIN = 12;
    static constexpr int32_t FIRSTPAGE_ACT_QUERY = 13;

    FudiProcessor();

    std::string className() const override { return "lumo.net.client.handlers::FudiProcessor"; }
    void onInit() override;

    void requestQuery(bool isRequestFudis);
    void requestGain(int32_t fudiId);
    void requestQueryForContinuousLogin();
    void requestGainForContinuousLogin(const std::string& huoDongId, int32_t pos);

    void handleQueryResultForLogin(int32_t act, const runtime::Value& data);
    void handleGainResultForLogin(int32_t act, const runtime::Value& data);

    // Held weakly, so it does not keep the listener alive; once the owner releases it,
    // continuous-login results are dropped.
    std::weak_ptr<listeners::IContinuousLoginListener> loginListener;

protected:
    std::shared_ptr<void> findListener(const void* key) const override;
};

}
