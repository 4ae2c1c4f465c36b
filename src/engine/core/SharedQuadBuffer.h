#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/Object.h"
#include "runtime/Forward.h"

namespace engine::core {

// One vertex buffer, with the indices of every quad it holds, for all the batches the render
// support draws: each batch of a frame takes the range after the one before, so every draw
// reads one buffer through one vertex array. A range is sent only when it holds other numbers
// than the buffer already has there (a still part of the page refills it with the same ones).
class SharedQuadBuffer {
public:
    // Vertices are counted by 16-bit indices.
    static constexpr int32_t MAX_QUADS = 16384;
    // A larger batch is mostly moving sprites: it is sent as it is, neither compared nor kept.
    static constexpr int32_t MAX_COMPARED_QUADS = 512;

    SharedQuadBuffer();
    ~SharedQuadBuffer();
    SharedQuadBuffer(const SharedQuadBuffer&) = delete;
    SharedQuadBuffer& operator=(const SharedQuadBuffer&) = delete;

    // The next batch starts the buffer again.
    void nextFrame() { mNext = 0; }
    // Puts the quads' vertices (four a quad, in the batches' layout) in the context's buffer and
    // returns the first quad's place, or -1 for more quads than it can hold. Buffers made for
    // another or a lost context are made again.
    int32_t place(runtime::gpu::GpuContext& context, const float* vertices, int32_t numQuads);
    const runtime::Ref<runtime::gpu::GpuVertexBuffer>& vertexBuffer() const { return mVertexBuffer; }
    const runtime::Ref<runtime::gpu::GpuIndexBuffer>& indexBuffer() const { return mIndexBuffer; }
    int32_t capacity() const { return mCapacity; }
    void dispose();

private:
    void create(runtime::gpu::GpuContext& context, int32_t capacity);

    runtime::Ref<runtime::gpu::GpuVertexBuffer> mVertexBuffer;
    runtime::Ref<runtime::gpu::GpuIndexBuffer> mIndexBuffer;
    // The context the buffers belong to.
    std::weak_ptr<runtime::gpu::GpuContextState> mOwner;
    // What the buffer holds, for its first mKnownQuads quads.
    std::vector<float> mSent;
    int32_t mKnownQuads = 0;
    int32_t mCapacity = 0;
    int32_t mNext = 0;
};

}
