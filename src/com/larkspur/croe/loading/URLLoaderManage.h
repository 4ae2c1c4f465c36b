#pragma once

#include <string>
#include <vector>

#include "com/larkspur/croe/loading/LoaderBase.h"
#include "com/larkspur/croe/loading/URLLoaderExtend.h"

namespace com::larkspur::croe::loading {

// The HTTP request queue: a priority-ordered waiting list served by at most five pooled
// loaders. Replies are decoded as JSON for the success callback. A request is tried again
// (up to three times, each with an error report to the server) only when it never left the
// client, so nothing the server may have acted on is sent twice. Every attempt has its own
// time-out. Request addresses in logs and reports never show the login token.
class URLLoaderManage : public LoaderBase {
public:
    URLLoaderManage();
    ~URLLoaderManage() override;
    static URLLoaderManage& instance();

    std::string className() const override { return "com.larkspur.croe.loading::URLLoaderManage"; }

    // `data`: a dynamic object whose properties become the form variables; null for none.
    // Priority 0 goes first, negative last, positive before lower positive ones.
    // `lostCallback` runs once, before the last error callback, when the queue gives the
    // request up unanswered: its last attempt failed, its reply was not JSON, or the time-out
    // dropped it (then alone).
    void addLoad(const std::string& url, const runtime::Value& data, LoaderVO::SucCallback sucCallback = nullptr,
        LoaderVO::ErrCallback errCallback = nullptr, int32_t priority = -1, LoaderVO::LostCallback lostCallback = nullptr);
    // Withdraws the first waiting request with this address, else the first running one;
    // no callback runs.
    void cancelLoad(const std::string& url);
    // Stops and drops every loader; the waiting list stays for later loaders.
    void destroy() override;

    void onIOError(runtime::events::IOErrorEvent& event) override;
    void onSecurityError(runtime::events::SecurityErrorEvent& event) override;

    const std::vector<runtime::Ref<URLLoaderExtend>>& loaders() const { return _loaders; }
    size_t busyCount() const;
    // The addresses of the waiting requests, next first.
    std::vector<std::string> waitingUrls() const;

    // The error-log script below the server's base address.
    static constexpr const char* ERROR_LOG = "errlog.php";

private:
    void insertQueue(const std::shared_ptr<LoaderVO>& vo);
    runtime::Ref<URLLoaderExtend> createLoader();
    void onStatus(runtime::events::HTTPStatusEvent& event);
    void onLoadComplete(runtime::events::Event& event);
    void removeLoaderListener(URLLoaderExtend& loader);
    // Frees every loader whose attempt has run longer than the time-out; no callback runs.
    void closeLoadTimeout();
    void startLoad();
    void begin(URLLoaderExtend& loader, const std::shared_ptr<LoaderVO>& vo);
    void armTimeout(URLLoaderExtend& loader);
    void release(URLLoaderExtend& loader);
    void loadNext(URLLoaderExtend& loader);
    void postErrorReport(const std::string& errinfo);
    URLLoaderExtend* loaderOf(runtime::events::Event& event);

    std::vector<runtime::Ref<URLLoaderExtend>> _loaders;
};

}
