#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace runtime::net {

// Percent-encodes every byte except ASCII letters, digits, "-_.~" and the bytes in `keep`.
std::string percentEncode(std::string_view text, std::string_view keep = {});
// Decodes "%XX" escapes (and "+" as a space when `plusIsSpace`). Null for a malformed escape.
std::optional<std::string> percentDecode(std::string_view text, bool plusIsSpace = false);

}
