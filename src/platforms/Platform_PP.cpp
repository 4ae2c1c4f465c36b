#include "platforms/Platform_PP.h"

#include "lumo/common/Constants.h"
#include "lumo/common/Debug.h"
#include "lumo/game/GlobalVars.h"
#include "runtime/Date.h"
#include "runtime/Listener.h"
#include "runtime/desktop/NativeApplication.h"
#include "runtime/events/InvokeEvent.h"
#include "runtime/filesystem/File.h"
#include "runtime/filesystem/FileStream.h"
#include "runtime/storesdk/StoreSdk.h"

namespace platforms {

using runtime::storesdk::StoreSdk;
using runtime::storesdk::StoreSdkEvent;
using lumo::common::Debug;

Platform_PP::Platform_PP()
    : myFile(runtime::filesystem::File::documentsDirectory()->resolvePath("callBackPath.txt"))
    , callFile(runtime::filesystem::File::documentsDirectory()->resolvePath("callMethodPath.txt"))
{
}

// The application outlives the bridge: its registration goes with it.
Platform_PP::~Platform_PP()
{
    runtime::desktop::NativeApplication::nativeApplication()->removeEventListener(
        "invoke", runtime::listener(this, &Platform_PP::onInvoke));
}

void Platform_PP::platformInit()
{
    auto& sdk = StoreSdk::getInstance();
    // The application id and key are build settings of the channel; the key is never logged.
    sdk->initialise(lumo::common::Constants::ppAppId(), lumo::common::Constants::ppAppKey());
    sdk->start();
    _needUserCenterMenu = true;
    initEvent();
}

// The SDK handlers are bound members, so wiring again changes nothing. The "invoke" handler
// is a bound member too: wired once, a payment result address reaches the SDK once however
// often the login view initialises the bridge.
void Platform_PP::initEvent()
{
    auto& sdk = StoreSdk::getInstance();
    sdk->addEventListener(StoreSdk::DYLIB_LOAD_SUCCEED, runtime::listener(this, &Platform_PP::ppDylibLoadSucceedEvent));
    sdk->addEventListener(StoreSdk::LOGIN_SUCCESS, runtime::listener(this, &Platform_PP::ppLoginEvent));
    sdk->addEventListener(StoreSdk::LOG_OFF, runtime::listener(this, &Platform_PP::ppLogOffEvent));
    sdk->addEventListener(StoreSdk::PAY_RESULT, runtime::listener(this, &Platform_PP::ppPayEvent));
    sdk->addEventListener(StoreSdk::CENTER_DID_SHOW, runtime::listener(this, &Platform_PP::ppCenterDidShowEvent));
    sdk->addEventListener(StoreSdk::CENTER_DID_CLOSE, runtime::listener(this, &Platform_PP::ppCenterDidCloseEvent));
    runtime::desktop::NativeApplication::nativeApplication()->addEventListener(
        "invoke", runtime::listener(this, &Platform_PP::onInvoke));
}

void Platform_PP::login()
{
    StoreSdk::getInstance()->logIn();
}

void Platform_PP::userCenter()
{
    StoreSdk::getInstance()->showUserCenter();
}

void Platform_PP::pay(const runtime::Value& data)
{
    std::string billNumber = data["CooOrderSerial"].toString();
    int32_t amount = data["amount"].toInt32();
    StoreSdk::getInstance()->exchangeGoods(static_cast<double>(amount), billNumber, billTitle(amount),
        lumo::game::GlobalVars::openId, 0);
}

std::string Platform_PP::billTitle(int32_t amount)
{
    return "充值" + std::to_string(amount) + "元RMB";
}

void Platform_PP::onInvoke(runtime::events::Event& event)
{
    auto* invoke = dynamic_cast<runtime::events::InvokeEvent*>(&event);
    if (!invoke || invoke->arguments().empty())
        return;
    StoreSdk::getInstance()->passPaymentResultAddress(invoke->arguments().front());
}

void Platform_PP::ppDylibLoadSucceedEvent(StoreSdkEvent&)
{
    recordCallbackLog(formateRecord("ppDylibLoadSucceedCallback"));
    Debug::qeTrace("ppDylibLoadSucceedEvent");
    StoreSdk::getInstance()->logIn();
}

// The login data is the player's store token: it goes to the account login and nowhere else.
void Platform_PP::ppLoginEvent(StoreSdkEvent& event)
{
    recordCallbackLog(formateRecord("ppLoginSuccessCallback"));
    Debug::qeTrace("ppLoginEvent");
    if (_loginCallback)
        _loginCallback({ runtime::Value(""), runtime::Value(event.data), runtime::Value(""), runtime::Value("1.4.1") });
    auto& sdk = StoreSdk::getInstance();
    sdk->confirmTokenVerification(true);
    sdk->queryLoginState();
}

void Platform_PP::ppLogOffEvent(StoreSdkEvent&)
{
    recordCallbackLog(formateRecord("ppLogOffCallback"));
    Debug::qeTrace("ppLogOffEvent");
    if (_logoutCallback) {
        _logouted = true;
        auto callback = _logoutCallback;
        callback({});
    }
}

// Only the exact text "0" is a successful payment: a missing, empty or garbled code must not
// run the payment callback.
void Platform_PP::ppPayEvent(StoreSdkEvent& event)
{
    recordCallbackLog(formateRecord("ppPayCallback"));
    Debug::qeTrace("ppPayEvent " + event.data);
    if (event.data != "0")
        return;
    if (_payCallback) {
        auto callback = _payCallback;
        callback({});
    }
    Debug::qeTrace(event.data + "-ppPayEvent，兑换成功");
}

void Platform_PP::ppCenterDidShowEvent(StoreSdkEvent&)
{
    recordCallbackLog(formateRecord("ppCenterDidShowCallback"));
    Debug::qeTrace("ppCenterDidShowEvent");
}

void Platform_PP::ppCenterDidCloseEvent(StoreSdkEvent&)
{
    recordCallbackLog(formateRecord("ppCenterDidCloseCallback"));
    Debug::qeTrace("ppCenterDidCloseEvent");
}

std::string Platform_PP::formateRecord(const std::string& record)
{
    return runtime::Date().toLocaleTimeString() + "    " + record + "\n";
}

void Platform_PP::recordCallbackLog(const std::string& record)
{
    appendLine(myFile, record);
}

void Platform_PP::callMethodLog(const std::string& record)
{
    appendLine(callFile, record);
}

// Appended at once, so the lines keep the order of the events; a failed write loses that
// line only.
void Platform_PP::appendLine(const runtime::Ref<runtime::filesystem::File>& file, const std::string& record)
{
    auto stream = runtime::make<runtime::filesystem::FileStream>();
    try {
        stream->open(file, "append");
        stream->writeUTFBytes(record);
        stream->close();
        Debug::qeTrace("started.");
        Debug::qeTrace("finished.");
    } catch (const std::exception& error) {
        Debug::qeTrace(std::string("callback log not written: ") + error.what());
    }
}

}
