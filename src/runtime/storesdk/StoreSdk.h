#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "runtime/events/EventDispatcher.h"
#include "runtime/Forward.h"

namespace runtime::storesdk {

// An event of the store SDK; every one carries one text.
class StoreSdkEvent : public events::Event {
public:
    StoreSdkEvent(std::string type, std::string data) : Event(std::move(type)), data(std::move(data)) {}

    std::string className() const override { return "runtime.storesdk::StoreSdkEvent"; }

    std::string data;
};

// Stands in for the store platform's account and payment SDK, which cannot exist on this
// machine. It offers the SDK's operations and raises its events from a script: the library
// is reported loaded after start, a log-in answers with the scripted login data, an exchange
// of goods with the next scripted pay code. Events are posted to the loop, never raised inside
// the call that causes them. With a script source it fetches the login data from
// "<source>sdk/login" and each pay code from "<source>sdk/pay" instead.
class StoreSdk : public events::EventDispatcher {
public:
    static constexpr const char* DYLIB_LOAD_SUCCEED = "ppDylibLoadSucceedCallBack";
    static constexpr const char* LOGIN_SUCCESS = "ppLoginSuccessCallBack";
    static constexpr const char* LOG_OFF = "ppLogOffCallBack";
    static constexpr const char* PAY_RESULT = "ppPayResultCallBack";
    static constexpr const char* CENTER_DID_SHOW = "ppCenterDidShowCallBack";
    static constexpr const char* CENTER_DID_CLOSE = "ppCenterDidCloseCallBack";

    struct Script {
        std::string loginData = "sdk-login-token";
        // Codes for successive exchanges; "0" when none is left.
        std::deque<std::string> payCodes;
        // Where to fetch login data and pay codes from ("" for none).
        std::string source;
    };

    // One call the SDK received, for tests: the operation and its arguments as text.
    struct Call {
        std::string operation;
        std::vector<std::string> args;
    };

    static const Ref<StoreSdk>& getInstance();
    // Drops the SDK and its listeners (test fixtures only).
    static void reset();

    std::string className() const override { return "runtime.storesdk::StoreSdk"; }

    void initialise(int32_t appId, const std::string& appKey);
    void start();
    void logIn();
    void showUserCenter();
    void exchangeGoods(double price, const std::string& billNumber, const std::string& billTitle,
        const std::string& roleId, int32_t zoneId);
    void confirmTokenVerification(bool verified);
    int32_t queryLoginState() const { return mLoggedIn ? 1 : 0; }
    void passPaymentResultAddress(const std::string& address);

    // What a player does in the SDK's own screens.
    void closeUserCenter();
    void logOff();

    Script script;
    // Every operation received, in order; the application key is never recorded.
    const std::vector<Call>& calls() const { return mCalls; }
    bool started() const { return mStarted; }

private:
    void raise(const char* type, std::string data);
    void raiseFetched(const char* type, const std::string& path, std::string fallback);

    std::vector<Call> mCalls;
    std::vector<Ref<net::URLLoader>> mFetches;
    bool mStarted = false;
    bool mLoggedIn = false;
};

}
