// Compressed texture containers: header, level table and the pixels of every level.
#include <cstdint>

#include "runtime/Errors.h"
#include "runtime/gpu/CtfContainer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        auto container = runtime::gpu::CtfContainer::parse(data, size);
        for (const auto& level : container.levels)
            runtime::gpu::CtfContainer::levelToRgba(container.format, level);
    } catch (const runtime::Error&) {
    }
    return 0;
}
