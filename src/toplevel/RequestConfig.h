#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace runtime::events {
class Event;
}
namespace runtime::net {
class URLLoader;
class URLRequest;
}

// The entrance configuration of this channel: where the version check, the update files, the
// account and payment scripts and the notices live. Filled once by the welcome stage.
class RequestConfig : public runtime::Object {
public:
    std::string className() const override { return "::RequestConfig"; }

    // The whole parsed document.
    static inline runtime::Value responseData;
    // "version": the resource version file.
    static inline std::string versionUrl;
    // "static": the base address of the update files and the game configuration.
    static inline std::string staticUrl;
    // "channel": the base address of the account, payment and server-status scripts.
    static inline std::string channelUrl;
    // "notice": kept, not read.
    static inline std::string noticeUrl;

    static constexpr double REQUEST_TIMEOUT = 30000;
    static constexpr int32_t MAX_RETRIES = 3;
    // The three entrance mirrors, in the order they are tried, as paths on the entrance host.
    static constexpr const char* ENTRANCE_PATHS[] = { "/yunfan/entrance/", "/entrance/", "/yunfan/entrance3/" };
    static constexpr const char* NO_MIRROR_LEFT = "\n无可用备用地址！";

    // The host (scheme, name and port) the mirror paths are on; a setting of the program.
    static void setEntranceOrigin(std::string origin);
    static const std::string& entranceOrigin();

    using Callback = std::function<void(bool success, const std::string& error)>;

    static const runtime::Ref<RequestConfig>& instance();
    static void resetInstance();
    RequestConfig();
    ~RequestConfig() override;

    // Fetches base + channel + ".html" from each mirror in turn, three attempts each; calls
    // back once with true, or with false and the collected error text.
    void getRequestConfig(const std::string& channel, Callback callback);
    void startRequest();
    void retry();
    void requestNext();
    void removeEvent();

    int32_t requestTimes() const { return _requestTimes; }
    // Whether an attempt ran out of time (rather than every one failing at once: a refused
    // connection, a dropped one, an error status or an unreadable answer).
    bool timedOut() const { return mTimedOut; }
    const std::string& error() const { return _error; }

private:
    void onProgress();
    void onLoadComplete();
    void onIOError(runtime::events::Event& event);
    void onSecurityError(runtime::events::Event& event);
    void load(const std::string& address);
    void startAttemptTimer();
    void stopAttemptTimer();
    std::string addressOf(int32_t mirror) const;

    std::vector<std::string> _entranceUrl;
    std::string _platformFalg;
    int32_t _requestTimes = 0;
    int32_t _retryTimes = 0;
    int32_t _startRequestTime = 0;
    int32_t _now = 0;
    runtime::Ref<runtime::net::URLLoader> _loader;
    runtime::Ref<runtime::net::URLRequest> _req;
    Callback _callback;
    std::string _error;
    uint32_t mAttemptTimer = 0;
    bool mTimedOut = false;
};
