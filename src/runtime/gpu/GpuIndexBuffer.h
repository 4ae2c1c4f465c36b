#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "runtime/Object.h"

namespace runtime::gpu {

struct GpuContextState;

// 16-bit triangle indices.
class GpuIndexBuffer : public Object {
public:
    GpuIndexBuffer(std::shared_ptr<GpuContextState> state, int numIndices);
    ~GpuIndexBuffer() override;

    std::string className() const override { return "runtime.gpu::GpuIndexBuffer"; }

    int numIndices() const { return mNumIndices; }

    // Indices above 65535 raise RangeError.
    void uploadFromVector(std::span<const uint32_t> data, int startOffset, int count);
    void uploadFromVector(std::span<const int32_t> data, int startOffset, int count);
    void uploadFromVector(std::span<const uint16_t> data, int startOffset, int count);
    void dispose();

    uint32_t glBuffer() const { return mBuffer; }
    // Internal: never the same for two buffers, though a GL name may be (a vertex array
    // remembers the index buffer it holds by this).
    uint64_t serial() const { return mSerial; }

private:
    std::shared_ptr<GpuContextState> mState;
    uint64_t mSerial;
    uint32_t mBuffer = 0;
    int mNumIndices;
};

}
