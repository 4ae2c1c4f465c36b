// JSON replies of the HTTP road: parse, then write back what was read.
#include <cstdint>
#include <string_view>

#include "runtime/Errors.h"
#include "runtime/JSON.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        runtime::Value value = runtime::JSON::parse(text);
        runtime::JSON::stringify(value);
        runtime::JSON::stringify(value, 2);
    } catch (const runtime::Error&) {
        // A clear error is the expected answer to bad text.
    }
    return 0;
}
