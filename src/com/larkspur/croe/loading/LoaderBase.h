/*
 * Holds the limits and the waiting list that a request queue builds on, with default event
 * handlers. Progress and destroy do nothing here, while the two error handlers throw, so a
 * subclass that wants to survive a failed request has to override them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "com/larkspur/croe/loading/LoaderVO.h"
#include "runtime/events/EventDispatcher.h"

namespace com::larkspur::croe::loading {

// The limits of the request queue and its waiting list (index 0 starts next).
class LoaderBase : public runtime::events::EventDispatcher {
public:
    static constexpr uint32_t MAX_CONCURRENT = 5;
    static constexpr uint32_t MAX_RETRIES = 3;
    // In milliseconds: 300000 is five minutes, counted for each attempt.
    static constexpr int32_t MAX_LOAD_TIMEOUT = 300000;

    std::string className() const override { return "com.larkspur.croe.loading::LoaderBase"; }

    virtual void onProgress(runtime::events::ProgressEvent&) {}
    virtual void onIOError(runtime::events::IOErrorEvent& event);
    virtual void onSecurityError(runtime::events::SecurityErrorEvent& event);
    virtual void destroy() {}

    uint32_t maxConcurrent() const { return _maxConcurrent; }
    uint32_t maxRetries() const { return _maxRetries; }
    uint32_t maxLoadTimeout() const { return _maxLoadTimeout; }
    size_t waitingCount() const { return _queue.size(); }

protected:
    // These start from the constants but belong to the instance, so a subclass can change them.
    uint32_t _maxConcurrent = MAX_CONCURRENT;
    uint32_t _maxRetries = MAX_RETRIES;
    uint32_t _maxLoadTimeout = MAX_LOAD_TIMEOUT;
    std::vector<std::shared_ptr<LoaderVO>> _queue;
};

}
