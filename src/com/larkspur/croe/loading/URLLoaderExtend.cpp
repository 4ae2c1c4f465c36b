/*
 * Sends a queued record as a POST and can repeat it from the request object already filled in.
 */
#include "com/larkspur/croe/loading/URLLoaderExtend.h"

#include "runtime/net/URLRequestMethod.h"
#include "runtime/net/URLVariables.h"
#include "runtime/utils/Timing.h"

namespace com::larkspur::croe::loading {

URLLoaderExtend::URLLoaderExtend() : _urlRequest(runtime::make<runtime::net::URLRequest>()) {}

void URLLoaderExtend::startLoad(const std::shared_ptr<LoaderVO>& vo)
{
    _loaderVO = vo;
    _urlRequest->setUrl(vo->url);
    _urlRequest->setData(vo->data ? runtime::Value(vo->data) : runtime::Value());
    _urlRequest->setMethod(runtime::net::URLRequestMethod::POST);
    _urlRequest->setUseCache(false);
    _loadTime = runtime::utils::getTimer();
    loading = true;
    load(*_urlRequest);
}

void URLLoaderExtend::retryLoad()
{
    // Ends the failed attempt before the same loader starts again. The clock restarts too, so the
    // retry gets the full time-out.
    close();
    _loadTime = runtime::utils::getTimer();
    loading = true;
    load(*_urlRequest);
}

}
