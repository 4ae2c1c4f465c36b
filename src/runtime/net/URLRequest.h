#pragma once

#include <string>
#include <utility>
#include <vector>

#include "runtime/Object.h"
#include "runtime/net/URLRequestMethod.h"

namespace runtime::net {

// What to load: the address, the method and the data to send. `data` is a text, a
// ByteArray or URLVariables; with GET, text and variables are appended to the query.
class URLRequest : public Object {
public:
    explicit URLRequest(std::string url = {}) : mUrl(std::move(url)) {}

    std::string className() const override { return "runtime.net::URLRequest"; }

    const std::string& url() const { return mUrl; }
    void setUrl(std::string url) { mUrl = std::move(url); }
    const std::string& method() const { return mMethod; }
    void setMethod(std::string method) { mMethod = std::move(method); }
    const Value& data() const { return mData; }
    void setData(Value data) { mData = std::move(data); }
    const std::string& contentType() const { return mContentType; }
    void setContentType(std::string type) { mContentType = std::move(type); }
    // Responses are never cached by this layer; kept for the callers that turn them off.
    bool useCache() const { return mUseCache; }
    void setUseCache(bool use) { mUseCache = use; }
    // False hands a redirect back to the caller: its status, then "ioError", with the
    // "Location" header readable on the loader.
    bool followRedirects() const { return mFollowRedirects; }
    void setFollowRedirects(bool follow) { mFollowRedirects = follow; }
    bool cacheResponse() const { return mCacheResponse; }
    void setCacheResponse(bool cache) { mCacheResponse = cache; }
    // Header lines sent besides the loader's own, as (name, value); a line that would break
    // the request (an empty name, a colon in the name, a line break anywhere) is left out.
    const std::vector<std::pair<std::string, std::string>>& requestHeaders() const { return mRequestHeaders; }
    void setRequestHeaders(std::vector<std::pair<std::string, std::string>> headers) { mRequestHeaders = std::move(headers); }

private:
    std::string mUrl;
    std::string mMethod = URLRequestMethod::GET;
    Value mData;
    std::string mContentType = "application/x-www-form-urlencoded";
    bool mUseCache = true;
    bool mCacheResponse = true;
    bool mFollowRedirects = true;
    std::vector<std::pair<std::string, std::string>> mRequestHeaders;
};

}
