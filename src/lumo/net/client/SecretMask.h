#pragma once

#include <string>

#include "runtime/Value.h"

namespace lumo::net::client {

// Debug lines of requests and replies never carry passwords or tokens: these give the text
// with such values replaced.
struct SecretMask {
    static constexpr const char* MASK = "***";

    // Whether a key names a secret ("token", "password", "passwd", "pwd", any case).
    static bool isSecretKey(std::string_view key);
    // A deep copy of `value` with the values of secret keys replaced.
    static runtime::Value masked(const runtime::Value& value);
    // The text with the values of secret query keys ("?token=..." or "&token=...") replaced,
    // for an address or any message that quotes one.
    static std::string maskUrl(std::string_view text);
};

}
