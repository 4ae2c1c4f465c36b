/*
 * Runs queued POST requests on a small pool of reused loaders and hands the outcome to the
 * callbacks of each record. addLoad files a record by priority, then startLoad gives waiting
 * records to idle loaders and creates new ones while the pool is below its limit. When a request
 * ends by reply, final error, time-out or cancel, its loader is released and loadNext gives it the
 * next record, so the list drains without another addLoad. A loader's loading flag decides whether
 * it counts as taken.
 */
#include "com/larkspur/croe/loading/URLLoaderManage.h"

#include <algorithm>
#include <exception>

#include "lumo/common/Constants.h"
#include "lumo/common/Debug.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/net/client/SecretMask.h"
#include "platforms/PlatformConstants.h"
#include "runtime/Bind.h"
#include "runtime/Errors.h"
#include "runtime/JSON.h"
#include "runtime/Singletons.h"
#include "runtime/net/URLVariables.h"
#include "runtime/utils/Timing.h"

namespace com::larkspur::croe::loading {

using lumo::common::Debug;
using lumo::net::client::SecretMask;
using runtime::Value;
using namespace runtime::events;

namespace {

// Set by the first construction and cleared by the reset hook below, so constructing a second
// queue directly throws.
bool sCreated = false;
runtime::Ref<URLLoaderManage> sInstance;

// A test case starts with no queue; the next instance() makes a new one.
[[maybe_unused]] const bool sResetRegistered = (runtime::registerSingletonReset([] {
    sInstance.reset();
    sCreated = false;
}),
    true);

}

URLLoaderManage::URLLoaderManage()
{
    if (sCreated)
        throw runtime::Error("URLLoaderManage!");
    sCreated = true;
}

URLLoaderManage::~URLLoaderManage()
{
    // Listeners and timers are bound to this object, so both are removed before it goes away.
    // Listeners go first, so closing a loader cannot call back into the queue.
    for (auto& loader : _loaders) {
        removeLoaderListener(*loader);
        runtime::utils::clearTimeout(loader->timeoutId);
        loader->close();
    }
}

URLLoaderManage& URLLoaderManage::instance()
{
    if (!sInstance)
        sInstance = runtime::make<URLLoaderManage>();
    return *sInstance;
}

size_t URLLoaderManage::busyCount() const
{
    return static_cast<size_t>(std::count_if(_loaders.begin(), _loaders.end(), [](const auto& l) { return l->loading; }));
}

std::vector<std::string> URLLoaderManage::waitingUrls() const
{
    std::vector<std::string> urls;
    for (const auto& vo : _queue)
        urls.push_back(vo->url);
    return urls;
}

void URLLoaderManage::addLoad(const std::string& url, const Value& data, LoaderVO::SucCallback sucCallback,
    LoaderVO::ErrCallback errCallback, int32_t priority, LoaderVO::LostCallback lostCallback)
{
    auto vo = std::make_shared<LoaderVO>();
    vo->url = url;
    // Null data leaves the record without variables, which gives an empty body. A value that is
    // neither null nor an object gives an empty set of variables.
    if (!data.isNullish()) {
        vo->data = runtime::make<runtime::net::URLVariables>();
        if (data.isObject()) {
            for (const auto& [key, value] : data.asObject().entries())
                vo->data->set(key, value);
        }
    }
    vo->sucCallback = std::move(sucCallback);
    vo->errCallback = std::move(errCallback);
    vo->lostCallback = std::move(lostCallback);
    vo->priority = priority;
    insertQueue(vo);
    startLoad();
}

void URLLoaderManage::insertQueue(const std::shared_ptr<LoaderVO>& vo)
{
    // A later priority 0 request goes ahead of an earlier one, since each is put at the very
    // front.
    if (vo->priority == 0) {
        _queue.insert(_queue.begin(), vo);
        return;
    }
    if (vo->priority < 0) {
        _queue.push_back(vo);
        return;
    }
    // Waiting -1 records count as lower than any positive priority; ties keep arrival order.
    auto at = std::find_if(_queue.begin(), _queue.end(),
        [&](const auto& waiting) { return waiting->priority != 0 && waiting->priority < vo->priority; });
    // With waiting priorities 0, 5, 2, -1, a new 3 goes before the 2, and a new 2 goes after the
    // old one, before the -1. If nothing ranks lower, this appends at the end.
    _queue.insert(at, vo);
}

void URLLoaderManage::startLoad()
{
    // Idle loaders are used up before the pool grows. With four loaders, one of them idle, and
    // three waiting records, the idle one takes the first, a fifth loader takes the second, and
    // the third waits for a release.
    for (auto& loader : _loaders) {
        if (_queue.empty())
            return;
        if (!loader->loading)
            loadNext(*loader);
    }
    while (!_queue.empty() && _loaders.size() < _maxConcurrent)
        loadNext(*createLoader());
}

runtime::Ref<URLLoaderExtend> URLLoaderManage::createLoader()
{
    // Listeners and the body limit are set once here, not per request, because the loader stays in
    // the pool. A listener added here needs its counterpart in removeLoaderListener.
    auto loader = runtime::make<URLLoaderExtend>();
    loader->setBodyLimit(runtime::net::URLLoader::MESSAGE_BODY_LIMIT);
    loader->addEventListener(Event::COMPLETE, runtime::listener(this, &URLLoaderManage::onLoadComplete));
    loader->addEventListener(IOErrorEvent::IO_ERROR, runtime::listener(this, &URLLoaderManage::onIOError));
    loader->addEventListener(SecurityErrorEvent::SECURITY_ERROR, runtime::listener(this, &URLLoaderManage::onSecurityError));
    loader->addEventListener(HTTPStatusEvent::HTTP_STATUS, runtime::listener(this, &URLLoaderManage::onStatus));
    _loaders.push_back(loader);
    return loader;
}

void URLLoaderManage::removeLoaderListener(URLLoaderExtend& loader)
{
    loader.removeEventListener(Event::COMPLETE, runtime::listener(this, &URLLoaderManage::onLoadComplete));
    loader.removeEventListener(IOErrorEvent::IO_ERROR, runtime::listener(this, &URLLoaderManage::onIOError));
    loader.removeEventListener(SecurityErrorEvent::SECURITY_ERROR, runtime::listener(this, &URLLoaderManage::onSecurityError));
    loader.removeEventListener(HTTPStatusEvent::HTTP_STATUS, runtime::listener(this, &URLLoaderManage::onStatus));
}

void URLLoaderManage::begin(URLLoaderExtend& loader, const std::shared_ptr<LoaderVO>& vo)
{
    // Starting stamps the load time before the timer is set, so when the timer fires after 300001
    // ms the elapsed time passes the "more than 300000" test in closeLoadTimeout.
    loader.startLoad(vo);
    armTimeout(loader);
}

void URLLoaderManage::armTimeout(URLLoaderExtend& loader)
{
    // A retry gets here without a release, so the timer of the failed attempt is dropped first;
    // otherwise its id would be overwritten and it could no longer be cancelled.
    runtime::utils::clearTimeout(loader.timeoutId);
    // One past the limit: an attempt counts as timed out once it ran *more* than the limit.
    loader.timeoutId = runtime::utils::setTimeout(
        runtime::bind(this, &URLLoaderManage::closeLoadTimeout), static_cast<double>(_maxLoadTimeout) + 1);
}

// Each attempt has its own timer, yet any of them checks the whole pool. Two overdue loaders can
// thus be freed in one pass, and release then cancels the second one's timer.
void URLLoaderManage::closeLoadTimeout()
{
    int32_t now = runtime::utils::getTimer();
    // Copy: handing a loader on may start requests that grow the pool.
    auto loaders = _loaders;
    for (auto& loader : loaders) {
        // A loader that took a new record during this pass has a load time no earlier than `now`,
        // so it is not dropped.
        if (!loader->loading || static_cast<int64_t>(now) - loader->loadTime() <= _maxLoadTimeout)
            continue;
        // Kept here because loadNext replaces the loader's record before the callback runs.
        std::shared_ptr<LoaderVO> vo = loader->loaderVO();
        Debug::qeTrace("---加载超时--------" + SecretMask::maskUrl(vo->url));
        loader->close();
        release(*loader);
        loadNext(*loader);
        // Running this long, it was on its way to the server.
        if (vo->lostCallback)
            vo->lostCallback(true);
    }
}

// Marks the loader idle and cancels its timer, but does not close a running request; callers that
// cut one short close it first. It has to come before loadNext, or it would clear the flag and
// timer of the request just started. The old record stays on the loader until the next start.
void URLLoaderManage::release(URLLoaderExtend& loader)
{
    loader.loading = false;
    runtime::utils::clearTimeout(loader.timeoutId);
    loader.timeoutId = 0;
}

void URLLoaderManage::loadNext(URLLoaderExtend& loader)
{
    if (_queue.empty())
        return;
    // The record leaves the list before it starts, so it is either waiting or running, not both.
    auto vo = _queue.front();
    _queue.erase(_queue.begin());
    begin(loader, vo);
}

URLLoaderExtend* URLLoaderManage::loaderOf(Event& event)
{
    // Gives null for a target that is not one of these loaders or has not been given a record yet;
    // the handlers then ignore the event.
    auto* loader = dynamic_cast<URLLoaderExtend*>(event.target());
    if (!loader || !loader->loaderVO())
        return nullptr;
    return loader;
}

void URLLoaderManage::onStatus(HTTPStatusEvent& event) { Debug::qeTrace("http status " + std::to_string(event.status())); }

void URLLoaderManage::onLoadComplete(Event& event)
{
    URLLoaderExtend* loader = loaderOf(event);
    if (!loader)
        return;
    // A callback may call destroy(), which empties the pool, so this reference keeps the loader
    // alive until the handler ends.
    runtime::Ref<URLLoaderExtend> hold = std::static_pointer_cast<URLLoaderExtend>(loader->selfRef());
    std::shared_ptr<LoaderVO> vo = loader->loaderVO();
    std::string address = SecretMask::maskUrl(vo->url);
    std::string text = loader->data().isString() ? loader->data().asString() : loader->data().toString();
    Debug::qeTrace("---加载完成--------" + address);
    // The loader stays busy while the callbacks run, so requests they queue take another.
    std::exception_ptr failure;
    // Tells a reply that failed to parse from a success callback that threw. Both end in the error
    // callback, but only the first counts as lost.
    bool parsed = false;
    try {
        Value reply = runtime::JSON::parse(text);
        parsed = true;
        if (vo->sucCallback)
            vo->sucCallback(reply);
    } catch (const std::exception& e) {
        try {
            // The server read a request it answered with something else than a reply.
            if (!parsed && vo->lostCallback)
                vo->lostCallback(true);
            if (vo->errCallback)
                vo->errCallback("url:" + address + "\nerrorMessage:" + SecretMask::maskUrl(e.what()) + "\nserverResultData:" + text);
        } catch (...) {
            // An exception from these callbacks is kept until the loader is released and the next
            // record started, then passed on. Thrown at once, it would leave the loader marked
            // busy.
            failure = std::current_exception();
        }
    }
    release(*loader);
    loadNext(*loader);
    if (failure)
        std::rethrow_exception(failure);
}

void URLLoaderManage::onIOError(IOErrorEvent& event)
{
    URLLoaderExtend* loader = loaderOf(event);
    if (!loader)
        return;
    runtime::Ref<URLLoaderExtend> hold = std::static_pointer_cast<URLLoaderExtend>(loader->selfRef());
    std::shared_ptr<LoaderVO> vo = loader->loaderVO();
    std::string errorText = "url:" + SecretMask::maskUrl(vo->url) + "errorMessage:" + SecretMask::maskUrl(event.text());
    // A failed error report is not retried and creates no further report, so reports cannot breed
    // reports.
    bool isReport = vo->url.find(ERROR_LOG) != std::string::npos;
    // Only a request that never reached the server may be sent again: anything else (a
    // purchase, say) could run twice.
    if (!loader->requestSent() && vo->errorCount < _maxRetries && !isReport) {
        ++vo->errorCount;
        loader->retryLoad();
        armTimeout(*loader);
        postErrorReport(errorText);
    } else {
        // Read before loadNext, because the loader may then already be running another request.
        const bool reached = loader->requestSent();
        release(*loader);
        loadNext(*loader);
        if (vo->lostCallback)
            vo->lostCallback(reached);
    }
    if (vo->errCallback)
        vo->errCallback(errorText);
}

// Follows the final-failure path of onIOError: a security error is not retried, whether or not the
// request was sent.
void URLLoaderManage::onSecurityError(SecurityErrorEvent& event)
{
    URLLoaderExtend* loader = loaderOf(event);
    if (!loader)
        return;
    runtime::Ref<URLLoaderExtend> hold = std::static_pointer_cast<URLLoaderExtend>(loader->selfRef());
    std::shared_ptr<LoaderVO> vo = loader->loaderVO();
    const bool reached = loader->requestSent();
    release(*loader);
    loadNext(*loader);
    if (vo->lostCallback)
        vo->lostCallback(reached);
    if (vo->errCallback)
        vo->errCallback("url:" + SecretMask::maskUrl(vo->url) + "errorMessage:" + SecretMask::maskUrl(event.text()));
}

void URLLoaderManage::postErrorReport(const std::string& errinfo)
{
    Value form = Value::newObject();
    form.set("channel", platforms::PlatformConstants::platformFlag);
    form.set("openId", lumo::game::GlobalVars::openId);
    form.set("serverId", lumo::game::GlobalVars::serverId);
    form.set("errinfo", errinfo);
    // The report uses the same queue at the lowest priority, behind the records already waiting,
    // and has no callbacks.
    addLoad(lumo::common::Constants::Config_BaseURL() + ERROR_LOG, form, nullptr, nullptr, -1);
}

void URLLoaderManage::cancelLoad(const std::string& url)
{
    // The whole address must match, query included. One call withdraws at most one request, and an
    // unknown address changes nothing.
    auto waiting = std::find_if(_queue.begin(), _queue.end(), [&](const auto& vo) { return vo->url == url; });
    if (waiting != _queue.end()) {
        _queue.erase(waiting);
        return;
    }
    for (auto& loader : _loaders) {
        // The loading test matters because an idle loader still holds the record of its last
        // request.
        if (loader->loading && loader->loaderVO() && loader->loaderVO()->url == url) {
            loader->close();
            release(*loader);
            loadNext(*loader);
            return;
        }
    }
}

void URLLoaderManage::destroy()
{
    // Records still waiting are not started here; the next addLoad creates new loaders for them.
    // Requests that were running are dropped without a callback.
    for (auto& loader : _loaders) {
        removeLoaderListener(*loader);
        if (loader->loading)
            loader->close();
        release(*loader);
    }
    _loaders.clear();
}

}
