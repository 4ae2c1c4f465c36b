/*
 * Sends a module's requests over the socket or HTTP and runs the handlers for its replies. An HTTP
 * answer is not handled here directly: it is dispatched as a DATA_BACK event, and the client
 * routes its messages back to processAction. A Pending shared by the callbacks of one HTTP request
 * records how it ended and releases the work queued by afterLastRequest. init has to come before
 * the first socket request, since without a sender that request is dropped.
 */
#include "lumo/net/client/AbstractProcessor.h"

#include <chrono>
#include <vector>

#include "com/larkspur/croe/loading/URLLoaderManage.h"
#include "lumo/common/Constants.h"
#include "lumo/common/Debug.h"
#include "lumo/game/Eventer.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/PHPEvent.h"
#include "lumo/net/client/IVQClientListener.h"
#include "lumo/net/client/PacketCreator.h"
#include "lumo/net/client/SecretMask.h"
#include "lumo/net/client/UiHooks.h"
#include "lumo/net/client/handlers/ReplyData.h"
#include "platforms/PlatformConstants.h"
#include "runtime/Bind.h"
#include "runtime/JSON.h"
#include "runtime/MainLoop.h"
#include "runtime/net/PercentEncoding.h"
#include "runtime/utils/ByteArray.h"

namespace lumo::net::client {

using lumo::common::Debug;
using lumo::game::GlobalVars;
using runtime::Value;

namespace {

constexpr const char* NETWORK_FAILED = "网络连接失败！";

// A double holds a present-day millisecond count exactly, as it is far below 2^53.
double epochMillis()
{
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// Goes through an integer because to_string of a double would append decimals: 1500.0 gives
// "1500", not "1500.000000".
std::string decimal(double n) { return std::to_string(static_cast<long long>(n)); }

}

// One HTTP request in flight: whether it was answered or given up, and what waits for that.
struct AbstractProcessor::Pending {
    bool answered = false;
    bool reported = false;
    // Given up unanswered after the server may have read it, with the module's state asked
    // again (the player was told so).
    bool stateAsked = false;
    bool done = false;
    std::vector<std::function<void()>> then;

    // Marks the request done and moves the list out before calling anything. A callback that calls
    // afterLastRequest again then runs its work at once instead of growing the list being walked.
    void finish()
    {
        if (done)
            return;
        done = true;
        auto waiting = std::move(then);
        for (auto& next : waiting)
            next();
    }
};

// The raw pointer does not keep the listener alive, so use it at once and do not store it.
IVQClientListener* AbstractProcessor::channelListener() const
{
    auto listener = baseListener_.lock();
    return dynamic_cast<IVQClientListener*>(listener.get());
}

// The sender and listener are stored before onInit, so a subclass can already use them there.
void AbstractProcessor::init(SendSocket sendSocket, std::weak_ptr<IBaseClientListener> listener)
{
    sendSocket_ = std::move(sendSocket);
    baseListener_ = std::move(listener);
    onInit();
}

// The handler table stays. Socket requests are silently dropped from here on, while the HTTP path
// does not look at the sender.
void AbstractProcessor::dispose()
{
    sendSocket_ = nullptr;
    baseListener_.reset();
}

std::shared_ptr<void> AbstractProcessor::findListener(const void*) const { return nullptr; }

bool AbstractProcessor::hasData(int32_t act, const Value& data) const { return handlers::hasReplyData(data, moduleId_, act); }

void AbstractProcessor::registerAction(int32_t act, Handler handler) { actionHandlers_[act] = std::move(handler); }

std::string AbstractProcessor::requestText(const Value& data) { return runtime::JSON::stringify(data, 2); }

// The "?" is added unconditionally, so the configured address must not carry a query already. With
// module 3, action 7, ts 1500 and nothing optional set, the result ends in
// "?moduleId=3&actId=7&ts=1500".
std::string AbstractProcessor::commandUrl(int32_t moduleId, int32_t act, double ts)
{
    using runtime::net::percentEncode;
    std::string url = lumo::common::Constants::Config_CmdURL();
    url += "?moduleId=" + std::to_string(moduleId);
    url += "&actId=" + std::to_string(act);
    if (!GlobalVars::token.empty())
        url += "&token=" + percentEncode(GlobalVars::token);
    if (!GlobalVars::verison.empty())
        url += "&version=" + percentEncode(GlobalVars::verison);
    url += "&ts=" + decimal(ts);
    if (!GlobalVars::openId.empty())
        url += "&_session=" + percentEncode(GlobalVars::openId);
    return url;
}

void AbstractProcessor::sendFields(int32_t act, std::initializer_list<Field> fields)
{
    runtime::Value request = runtime::Value::newObject();
    for (const auto& [name, value] : fields)
        request.set(name, value);
    sendRequest(act, request);
}

void AbstractProcessor::sendRequest(int32_t act, const Value& data)
{
    // The text is built only while tracing is on, and from the masked value; the request itself
    // goes out unmasked.
    if (Debug::enabled()) {
        Debug::qeTrace("sendRequest_" + std::to_string(moduleId_) + "_" + std::to_string(act) + ": "
            + requestText(SecretMask::masked(data)));
    }
    if (platforms::PlatformConstants::platformFlag == platforms::PlatformConstants::PLATFORM_RQ)
        sendSocketRequest(act, data);
    else
        sendHttpRequest(act, data);
}

void AbstractProcessor::sendSocketRequest(int32_t act, const Value& data)
{
    if (!sendSocket_)
        return;
    runtime::Ref<runtime::utils::ByteArray> body = PacketCreator::getEmptyPacket();
    // The action id leads the body as 16 bits; the module id travels separately, in the frame
    // header.
    body->writeShort(act);
    PacketCreator::writePayloadToPacket(data, *body);
    sendSocket_(moduleId_, *body);
}

void AbstractProcessor::sendHttpRequest(int32_t act, const Value& data)
{
    Value form = Value::newObject();
    form.set("data", requestText(data));
    std::string url = commandUrl(moduleId_, act, epochMillis());
    // The queue reports every failed attempt, and gives the request up once (before its last
    // report); the loss is told a turn later, out of the queue's own handling.
    auto outcome = std::make_shared<Pending>();
    // Only a weak reference: once the queue lets go of the callbacks, the request no longer holds
    // anything back.
    lastHttp_ = outcome;
    auto answered = [this, outcome](const Value& reply) {
        // Set before the reply is dispatched, so a loss report posted earlier finds it and stays
        // silent. Waiting work is released last, after the handlers have seen the reply.
        outcome->answered = true;
        sucFunction(reply);
        outcome->finish();
    };
    auto failed = [this, outcome](const std::string& error) {
        // When the state was asked again, the player has already been given RESULT_NOT_KNOWN, so
        // the final failure adds no second notice.
        if (!outcome->stateAsked)
            errFunction(error);
    };
    auto lost = [this, act, outcome](bool mayHaveArrived) {
        if (mayHaveArrived && stateQuery_) {
            // This request's indicator goes before the state query raises its own.
            UiHooks::callHideLoading();
            // The query may send a request of its own and so replace lastHttp_; the captured
            // outcome still belongs to the lost one.
            outcome->stateAsked = stateQuery_(act);
            if (outcome->stateAsked)
                UiHooks::callAddSystemNotice(RESULT_NOT_KNOWN);
        }
        runtime::MainLoop::instance().post(runtime::bind(this, [this, act, outcome] { reportLost(act, *outcome); }));
    };
    com::larkspur::croe::loading::URLLoaderManage::instance().addLoad(
        url, form, runtime::bind(this, answered), runtime::bind(this, failed), -1, runtime::bind(this, lost));
    UiHooks::callShowLoading();
}

void AbstractProcessor::reportLost(int32_t act, Pending& outcome)
{
    // An answer may have come in between the post and this turn.
    if (outcome.answered || outcome.reported)
        return;
    outcome.reported = true;
    UiHooks::callRequestFailed(moduleId(), act);
    Value lostRequest = Value::newObject();
    lostRequest.set("mod", Value(moduleId()));
    lostRequest.set("act", Value(act));
    // Its state is on the way: a page may wait for that rather than call it failed.
    lostRequest.set("stateAsked", Value(outcome.stateAsked));
    lumo::game::PHPEvent event(lumo::game::PHPEvent::REQUEST_FAILED, lostRequest);
    lumo::game::Eventer::getInstance()->dispatchEvent(event);
    // Comes after the event, so listeners learn of the loss before the waiting work runs.
    outcome.finish();
}

void AbstractProcessor::afterLastRequest(std::function<void()> then)
{
    if (!then)
        return;
    auto pending = lastHttp_.lock();
    // Nothing sent, already released or finished: there is nothing to wait for.
    if (!pending || pending->done) {
        then();
        return;
    }
    pending->then.push_back(std::move(then));
}

void AbstractProcessor::sucFunction(const Value& reply)
{
    UiHooks::callHideLoading();
    // The reply is not assumed to be for this module; each message in it names its own.
    lumo::game::PHPEvent event(lumo::game::PHPEvent::DATA_BACK, reply);
    lumo::game::Eventer::getInstance()->dispatchEvent(event);
}

// Runs for each reported failed attempt; the error text is not shown.
void AbstractProcessor::errFunction(const std::string&)
{
    UiHooks::callHideLoading();
    UiHooks::callAddSystemNotice(NETWORK_FAILED);
}

void AbstractProcessor::processAction(int32_t act, const Value& data)
{
    auto found = actionHandlers_.find(act);
    if (found == actionHandlers_.end()) {
        Debug::qeTrace("Unknown action mod = " + std::to_string(moduleId_) + ", act = " + std::to_string(act));
        return;
    }
    // The handler may replace itself; keep it alive for the call.
    Handler handler = found->second;
    handler(act, data);
}

}
