/*
 * Fetches one small JSON document from a list of mirror addresses, one transfer at a time, and
 * publishes the addresses it holds in static fields. getRequestConfig starts the first attempt;
 * from then on the loader's events and a timer per attempt drive the work. A failed attempt goes
 * through retry, which repeats the same address or hands over to requestNext for the next mirror.
 * The run ends in one callback, from onLoadComplete on success or from requestNext when no mirror
 * is left.
 */
#include "toplevel/RequestConfig.h"

#include "runtime/Errors.h"
#include "runtime/JSON.h"
#include "runtime/Log.h"
#include "runtime/Singletons.h"
#include "runtime/events/Event.h"
#include "runtime/net/URLLoader.h"
#include "runtime/net/URLRequest.h"
#include "runtime/utils/Timing.h"

using runtime::Listener;

namespace {

std::string& origin()
{
    static std::string value = "http://127.0.0.1:8080";
    return value;
}

runtime::Ref<RequestConfig>& instanceSlot()
{
    static runtime::Ref<RequestConfig> slot;
    return slot;
}

std::string textOf(const runtime::Value& document, const char* key)
{
    return document.has(key) ? document[key].toString() : std::string();
}

}

void RequestConfig::setEntranceOrigin(std::string value)
{
    // The mirror paths begin with a slash, so one kept here would double it: "host/" and
    // "/entrance/" would join to "host//entrance/".
    while (!value.empty() && value.back() == '/')
        value.pop_back();
    origin() = std::move(value);
}

const std::string& RequestConfig::entranceOrigin() { return origin(); }

// Made on first use and returned as a reference to the slot itself, so a reference kept across
// resetInstance reads null afterwards. Copy the Ref to keep the object alive.
const runtime::Ref<RequestConfig>& RequestConfig::instance()
{
    if (!instanceSlot())
        instanceSlot() = runtime::make<RequestConfig>();
    return instanceSlot();
}

void RequestConfig::resetInstance()
{
    instanceSlot() = nullptr;
    responseData = {};
    versionUrl.clear();
    staticUrl.clear();
    channelUrl.clear();
    noticeUrl.clear();
}

RequestConfig::RequestConfig()
{
    // The origin is read once, here. A later setEntranceOrigin does not reach this instance, only
    // one made after it, so the setting has to come before the first instance().
    for (const char* path : ENTRANCE_PATHS)
        _entranceUrl.push_back(origin() + path);
    _req = runtime::make<runtime::net::URLRequest>();
    _req->setMethod("GET");
    _req->setUseCache(false);
    _req->setCacheResponse(false);
    _loader = runtime::make<runtime::net::URLLoader>();
    _loader->setDataFormat("text");
}

RequestConfig::~RequestConfig()
{
    stopAttemptTimer();
}

void RequestConfig::getRequestConfig(const std::string& channel, Callback callback)
{
    _platformFalg = channel;
    _callback = std::move(callback);
    startRequest();
}

std::string RequestConfig::addressOf(int32_t mirror) const
{
    // The mirror must be a valid index; requestNext checks it against the list before asking. For
    // mirror 1 and channel "42" the result is the origin followed by "/entrance/42.html".
    return _entranceUrl[size_t(mirror)] + _platformFalg + ".html";
}

void RequestConfig::load(const std::string& address)
{
    _req->setUrl(address);
    // Each attempt gets a full REQUEST_TIMEOUT of its own, since starting the timer replaces the
    // one left from the attempt before.
    startAttemptTimer();
    _loader->load(_req);
}

void RequestConfig::startRequest()
{
    std::string address = addressOf(_requestTimes);
    try {
        _startRequestTime = runtime::utils::getTimer();
        _loader->addEventListener("complete", Listener(this, &RequestConfig::onLoadComplete));
        _loader->addEventListener("ioError", Listener(this, &RequestConfig::onIOError));
        _loader->addEventListener("progress", Listener(this, &RequestConfig::onProgress));
        _loader->addEventListener("securityError", Listener(this, &RequestConfig::onSecurityError));
        load(address);
    } catch (const runtime::Error& error) {
        runtime::trace("Unable to load URL: " + error.message());
        _error += "\nUnable to load URL:" + address + " ermsg:" + error.message();
        requestNext();
    }
}

// The platform only reports a slow transfer through its progress notices; a transfer that
// stalls completely is ended by the attempt's own timer.
void RequestConfig::startAttemptTimer()
{
    stopAttemptTimer();
    mAttemptTimer = runtime::utils::setTimeout(
        [this, token = lifetimeToken()] {
            // The timer may fire after this object is gone; the token tells so without touching a
            // member.
            if (token.expired())
                return;
            // This timer has fired, so its id is dropped before retry starts the next one and
            // would try to clear it.
            mAttemptTimer = 0;
            mTimedOut = true;
            _error += "\nonTimeout:" + _req->url();
            _loader->close();
            retry();
        },
        REQUEST_TIMEOUT);
}

void RequestConfig::stopAttemptTimer()
{
    if (mAttemptTimer)
        runtime::utils::clearTimeout(mAttemptTimer);
    mAttemptTimer = 0;
}

void RequestConfig::onProgress()
{
    _now = runtime::utils::getTimer();
    if (_now - _startRequestTime >= REQUEST_TIMEOUT) {
        mTimedOut = true;
        _loader->close();
        retry();
    }
}

void RequestConfig::onIOError(runtime::events::Event& event)
{
    auto* text = dynamic_cast<runtime::events::TextEvent*>(&event);
    // The loader's text names the address: a bare word says nothing about which mirror failed.
    runtime::trace("onIOError: " + (text ? text->text() : _req->url()));
    _error += "\nonIOError:" + (text ? text->text() : event.type());
    _loader->close();
    retry();
}

void RequestConfig::onSecurityError(runtime::events::Event& event)
{
    runtime::trace("onSecurityError");
    auto* text = dynamic_cast<runtime::events::TextEvent*>(&event);
    _error += "\nonSecurityError:" + (text ? text->text() : event.type());
    requestNext();
}

void RequestConfig::retry()
{
    _startRequestTime = runtime::utils::getTimer();
    // With MAX_RETRIES 3, the first and second failures count to 1 and 2 and load the same address
    // again; the third counts to 3, sets the counter back to 0 and moves to the next mirror.
    if (++_retryTimes <= MAX_RETRIES - 1) {
        load(_req->url());
        return;
    }
    _retryTimes = 0;
    requestNext();
}

void RequestConfig::requestNext()
{
    ++_requestTimes;
    if (_requestTimes < int32_t(_entranceUrl.size())) {
        std::string address = addressOf(_requestTimes);
        try {
            load(address);
        } catch (const runtime::Error& error) {
            runtime::trace("Unable to load URL: " + error.message());
            _error += "\nUnable to load URL:" + address + " ermsg:" + error.message();
            requestNext();
        }
        return;
    }
    stopAttemptTimer();
    removeEvent();
    _error += NO_MIRROR_LEFT;
    // The callback leaves the field before it runs, so it is called once, and one that starts a
    // new request does not have its new callback wiped. A moved-from std::function has no
    // specified state, hence the explicit null.
    if (auto callback = std::move(_callback)) {
        _callback = nullptr;
        callback(false, _error);
    }
}

void RequestConfig::onLoadComplete()
{
    stopAttemptTimer();
    try {
        runtime::Value document = runtime::JSON::parse(_loader->data().toString());
        // The shared fields are written only after this check, so an answer that is no JSON object
        // leaves them as they were. Such an answer is not fetched again: the catch goes straight
        // to the next mirror.
        if (!document.isObject())
            throw runtime::Error("the entrance configuration is not an object");
        responseData = document;
        versionUrl = textOf(document, "version");
        staticUrl = textOf(document, "static");
        channelUrl = textOf(document, "channel");
        noticeUrl = textOf(document, "notice");
    } catch (const runtime::Error& error) {
        _error += "\nonLoadComplete:" + error.message();
        requestNext();
        return;
    }
    if (auto callback = std::move(_callback)) {
        _callback = nullptr;
        removeEvent();
        callback(true, {});
    }
}

void RequestConfig::removeEvent()
{
    _loader->removeEventListener("complete", Listener(this, &RequestConfig::onLoadComplete));
    _loader->removeEventListener("ioError", Listener(this, &RequestConfig::onIOError));
    _loader->removeEventListener("progress", Listener(this, &RequestConfig::onProgress));
    _loader->removeEventListener("securityError", Listener(this, &RequestConfig::onSecurityError));
}

namespace {
RUNTIME_SINGLETON_RESET([] {
    RequestConfig::resetInstance();
    RequestConfig::setEntranceOrigin("http://127.0.0.1:8080");
});
}
