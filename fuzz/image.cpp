// PNG and JPEG files as resource packs and downloads deliver them.
#include <cstdint>
#include <string>

#include "runtime/display/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string error;
    runtime::display::ImageCodec::decode(data, size, error);
    return 0;
}
