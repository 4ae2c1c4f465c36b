// AMF3 values as the socket and stored files carry them.
#include <cstdint>

#include "runtime/Errors.h"
#include "runtime/JSON.h"
#include "runtime/utils/ByteArray.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    runtime::utils::ByteArray bytes;
    bytes.bytes().assign(data, data + size);
    try {
        // One input may hold several values in a row. A runtime::Error from a malformed one ends
        // the loop and counts as a normal result.
        while (bytes.bytesAvailable() > 0) {
            runtime::Value value = bytes.readObject();
            runtime::utils::ByteArray again;
            again.writeObject(value);
        }
    } catch (const runtime::Error&) {
    }
    return 0;
}
