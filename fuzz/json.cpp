// JSON replies of the HTTP road: parse, then write back what was read. A parse read here and
// there first (so that some containers are built and others still wait in the parse result)
// must write the same text as one written straight away, and a copy must see a change made
// through another copy.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "runtime/Errors.h"
#include "runtime/JSON.h"

namespace {

using runtime::Value;

// Reads the first and last item or member of each container, a few levels deep.
void touch(const Value& v, int depth)
{
    if (depth == 0)
        return;
    if (v.isArray() && v.length() > 0) {
        touch(v[size_t(0)], depth - 1);
        touch(v[v.length() - 1], depth - 1);
    } else if (v.isObject() && !v.asObject().empty()) {
        const auto& entries = v.asObject().entries();
        touch(v[entries.front().first], depth - 1);
        touch(v[entries.back().first], depth - 1);
    }
}

void expect(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        Value value = runtime::JSON::parse(text);
        std::string whole = runtime::JSON::stringify(value);
        runtime::JSON::stringify(value, 2);

        Value partly = runtime::JSON::parse(text);
        Value copy = partly;
        touch(partly, 3);
        expect(runtime::JSON::stringify(partly) == whole, "a partly read parse writes other text");
        if (copy.isObject()) {
            copy.set("\x01", Value(1));
            expect(partly.has("\x01"), "a copy does not see a change made through another copy");
        } else if (copy.isArray()) {
            copy.push(Value(1));
            expect(partly.length() == copy.length(), "a copy does not see an item pushed through another copy");
        }
    } catch (const runtime::Error&) {
        // A clear error is the expected answer to bad text.
    }
    return 0;
}
