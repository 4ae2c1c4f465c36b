#include "runtime/storesdk/StoreSdk.h"

#include <algorithm>

#include "runtime/Ecma.h"
#include "runtime/MainLoop.h"
#include "runtime/Singletons.h"
#include "runtime/Listener.h"
#include "runtime/net/URLLoader.h"
#include "runtime/net/URLRequest.h"

namespace runtime::storesdk {

namespace {

Ref<StoreSdk>& instanceSlot()
{
    static Ref<StoreSdk> sdk;
    return sdk;
}

}

const Ref<StoreSdk>& StoreSdk::getInstance()
{
    auto& sdk = instanceSlot();
    if (!sdk) {
        static const bool registered = (registerSingletonReset([] { reset(); }), true);
        (void)registered;
        sdk = make<StoreSdk>();
    }
    return sdk;
}

void StoreSdk::reset()
{
    instanceSlot() = nullptr;
}

void StoreSdk::initialise(int32_t appId, const std::string&)
{
    mCalls.push_back({ "initialise", { std::to_string(appId) } });
}

void StoreSdk::start()
{
    mCalls.push_back({ "start", {} });
    mStarted = true;
    raise(DYLIB_LOAD_SUCCEED, "");
}

void StoreSdk::logIn()
{
    mCalls.push_back({ "logIn", {} });
    mLoggedIn = true;
    raiseFetched(LOGIN_SUCCESS, "sdk/login", script.loginData);
}

void StoreSdk::showUserCenter()
{
    mCalls.push_back({ "showUserCenter", {} });
    raise(CENTER_DID_SHOW, "");
}

void StoreSdk::closeUserCenter()
{
    raise(CENTER_DID_CLOSE, "");
}

void StoreSdk::exchangeGoods(double price, const std::string& billNumber, const std::string& billTitle,
    const std::string& roleId, int32_t zoneId)
{
    mCalls.push_back({ "exchangeGoods", { ecma::numberToString(price), billNumber, billTitle, roleId, std::to_string(zoneId) } });
    std::string code = "0";
    if (!script.payCodes.empty()) {
        code = script.payCodes.front();
        script.payCodes.pop_front();
    }
    raiseFetched(PAY_RESULT, "sdk/pay", code);
}

void StoreSdk::confirmTokenVerification(bool verified)
{
    mCalls.push_back({ "confirmTokenVerification", { verified ? "true" : "false" } });
}

void StoreSdk::passPaymentResultAddress(const std::string& address)
{
    mCalls.push_back({ "passPaymentResultAddress", { address } });
}

void StoreSdk::logOff()
{
    mLoggedIn = false;
    raise(LOG_OFF, "");
}

void StoreSdk::raise(const char* type, std::string data)
{
    std::weak_ptr<StoreSdk> weak = std::static_pointer_cast<StoreSdk>(selfRef());
    MainLoop::instance().post([weak, type, data = std::move(data)] {
        if (auto sdk = weak.lock()) {
            StoreSdkEvent event(type, data);
            sdk->dispatchEvent(event);
        }
    });
}

// The scripted answer, or the fixture server's when a source is set; a failed fetch falls
// back to the script so the flow still ends.
void StoreSdk::raiseFetched(const char* type, const std::string& path, std::string fallback)
{
    if (script.source.empty()) {
        raise(type, std::move(fallback));
        return;
    }
    auto loader = make<net::URLLoader>();
    mFetches.push_back(loader);
    std::weak_ptr<StoreSdk> weak = std::static_pointer_cast<StoreSdk>(selfRef());
    std::weak_ptr<net::URLLoader> weakLoader = loader;
    auto finish = [weak, weakLoader, type, fallback](bool ok) {
        auto sdk = weak.lock();
        auto l = weakLoader.lock();
        if (!sdk || !l)
            return;
        std::string data = ok && l->data().isString() ? l->data().asString() : fallback;
        auto& fetches = sdk->mFetches;
        fetches.erase(std::remove(fetches.begin(), fetches.end(), l), fetches.end());
        sdk->raise(type, data);
    };
    loader->addEventListener("complete", Listener::fn([finish] { finish(true); }));
    loader->addEventListener("ioError", Listener::fn([finish] { finish(false); }));
    loader->addEventListener("securityError", Listener::fn([finish] { finish(false); }));
    loader->load(net::URLRequest(script.source + path));
}

}
