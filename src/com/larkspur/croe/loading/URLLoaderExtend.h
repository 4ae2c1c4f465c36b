#pragma once

#include <cstdint>
#include <memory>

#include "com/larkspur/croe/loading/LoaderVO.h"
#include "runtime/net/URLLoader.h"

namespace com::larkspur::croe::loading {

// One pooled HTTP loader; its URL request object is reused for every request it runs.
class URLLoaderExtend : public runtime::net::URLLoader {
public:
    URLLoaderExtend();

    std::string className() const override { return "com.larkspur.croe.loading::URLLoaderExtend"; }

    void startLoad(const std::shared_ptr<LoaderVO>& vo);
    // Runs the same request again.
    void retryLoad();

    // Clock time (ms since start) when the current attempt started.
    int32_t loadTime() const { return _loadTime; }
    const std::shared_ptr<LoaderVO>& loaderVO() const { return _loaderVO; }

    bool loading = false;
    // The time-out timer of the current attempt (0: none).
    uint32_t timeoutId = 0;

private:
    std::shared_ptr<LoaderVO> _loaderVO;
    int32_t _loadTime = 0;
    runtime::Ref<runtime::net::URLRequest> _urlRequest;
};

}
