#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "runtime/Object.h"

namespace runtime::net {
class URLVariables;
}

namespace com::larkspur::croe::loading {

// One queued POST request.
struct LoaderVO {
    using SucCallback = std::function<void(const runtime::Value& reply)>;
    using ErrCallback = std::function<void(const std::string& error)>;
    // The request ended unanswered: `mayHaveArrived` when the server may have read it.
    using LostCallback = std::function<void(bool mayHaveArrived)>;

    // The full address, query included.
    std::string url;
    // The form variables to post, or null for an empty body.
    runtime::Ref<runtime::net::URLVariables> data;
    SucCallback sucCallback;
    ErrCallback errCallback;
    LostCallback lostCallback;
    int32_t priority = -1;
    // Attempts that failed before the request left and were tried again.
    uint32_t errorCount = 0;
};

}
