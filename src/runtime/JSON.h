#pragma once

#include <string>
#include <string_view>

#include "runtime/Value.h"

namespace runtime {

// The script's JSON object.
class JSON {
public:
    // Objects keep their key order (a repeated key keeps its first place and its last
    // value); whole numbers that fit 32 bits become Int, other numbers Number. Text that is
    // not JSON raises Error 1132 "JSON Parse error: ...".
    static Value parse(std::string_view text);
    // The same; text whose string has room past its end is read where it is (the parser reads a
    // little past the last byte), other text is first copied, as a view's always is.
    static Value parse(const std::string& text);
    static Value parse(const char* text) { return parse(std::string_view(text)); }

    // Writes the text exactly as the script does: compact, or indented by `indent` spaces
    // (at most 10) with ": " after keys. Keys in insertion order; numbers as the script
    // prints them, NaN and infinities as null; undefined members skipped (null inside arrays,
    // and as the whole value); \" \\ \b \f \n \r \t escaped, other control characters as
    // \u00xx; other characters kept as UTF-8. An instance is written as its toJSON() value
    // when it implements JSONSerializable, otherwise as {}. A cycle raises TypeError 1129.
    static std::string stringify(const Value& value, int indent = 0);
    // The same with a gap text (its first 10 characters) in place of spaces.
    static std::string stringify(const Value& value, std::string_view gap);
    // At most maxBytes of that text (cut on a character boundary, then "…"), for log lines:
    // writing stops once the limit is passed, so a huge value costs no more than the limit.
    static std::string stringify(const Value& value, int indent, size_t maxBytes);
};

}
