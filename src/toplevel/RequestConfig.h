#pragma once

#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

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
};
