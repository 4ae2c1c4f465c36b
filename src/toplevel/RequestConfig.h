#pragma once

#include <string>

// The entrance configuration's addresses, filled once it has loaded (empty before).
class RequestConfig {
public:
    // Base address, ending with a slash, of the account server's scripts.
    static inline std::string channelUrl;
    // Base address of the static web files.
    static inline std::string staticUrl;
};
