/*
 * Packs the quads of many batches into one vertex buffer, beside an index buffer filled once, and
 * returns where each block starts. place makes or remakes both buffers when the context changes or
 * room runs out, and skips the upload of a small block whose floats match the copy kept in mSent.
 */
#include "engine/core/SharedQuadBuffer.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "engine/utils/VertexData.h"
#include "runtime/gpu/GpuContext.h"
#include "runtime/gpu/GpuContextState.h"
#include "runtime/gpu/GpuIndexBuffer.h"
#include "runtime/gpu/GpuVertexBuffer.h"

namespace engine::core {

namespace {

constexpr int32_t kFloatsPerQuad = 4 * utils::VertexData::ELEMENTS_PER_VERTEX;
constexpr int32_t kFirstCapacity = 512;

int32_t capacityFor(int32_t quads)
{
    // Doubles from the first capacity and stops at MAX_QUADS: 1300 quads get 2048 if that cap
    // allows it.
    int32_t capacity = kFirstCapacity;
    while (capacity < quads)
        capacity *= 2;
    return std::min(capacity, SharedQuadBuffer::MAX_QUADS);
}

}

SharedQuadBuffer::SharedQuadBuffer() = default;

SharedQuadBuffer::~SharedQuadBuffer() = default;

void SharedQuadBuffer::dispose()
{
    if (mVertexBuffer)
        mVertexBuffer->dispose();
    if (mIndexBuffer)
        mIndexBuffer->dispose();
    mVertexBuffer.reset();
    mIndexBuffer.reset();
    mOwner.reset();
    mCapacity = mKnownQuads = mNext = 0;
}

void SharedQuadBuffer::create(runtime::gpu::GpuContext& context, int32_t capacity)
{
    dispose();
    mVertexBuffer = context.createVertexBuffer(capacity * 4, utils::VertexData::ELEMENTS_PER_VERTEX, "dynamicDraw");
    mIndexBuffer = context.createIndexBuffer(capacity * 6, "staticDraw");
    std::vector<uint16_t> indices(static_cast<size_t>(capacity) * 6);
    for (int32_t quad = 0; quad < capacity; ++quad) {
        uint16_t* index = &indices[static_cast<size_t>(quad) * 6];
        const auto v = static_cast<uint16_t>(quad * 4);
        // Two triangles sharing an edge: quad 3 starts at vertex 12 and gives 12, 13, 14 and 13,
        // 15, 14. Sixteen-bit indices reach 65536 vertices, so MAX_QUADS must not exceed 16384.
        index[0] = v, index[1] = v + 1, index[2] = v + 2, index[3] = v + 1, index[4] = v + 3, index[5] = v + 2;
    }
    mIndexBuffer->uploadFromVector(std::span<const uint16_t>(indices), 0, static_cast<int>(indices.size()));
    mSent.assign(static_cast<size_t>(capacity) * kFloatsPerQuad, 0.0f);
    mOwner = context.state();
    mCapacity = capacity;
}

int32_t SharedQuadBuffer::place(runtime::gpu::GpuContext& context, const float* vertices, int32_t numQuads)
{
    // A result of -1 means nothing was placed, so callers must check it before drawing.
    if (numQuads <= 0 || numQuads > MAX_QUADS)
        return -1;
    // Compared as owners: the buffers' context cannot be taken for one made after it.
    const auto& state = context.state();
    const bool stale = !mVertexBuffer || !state->alive || mOwner.owner_before(state) || state.owner_before(mOwner);
    if (stale || mNext + numQuads > mCapacity) {
        // Past the most a buffer holds, the frame's batches start it again: draws already
        // made keep what they read, a write being ordered after them.
        if (mNext + numQuads > MAX_QUADS)
            mNext = 0;
        if (stale || mNext + numQuads > mCapacity) {
            // create zeroes mNext through dispose; putting it back keeps this block clear of
            // positions already given out.
            const int32_t next = mNext;
            create(context, capacityFor(next + numQuads));
            mNext = next;
        }
    }
    const int32_t first = mNext;
    mNext += numQuads;
    const size_t count = static_cast<size_t>(numQuads) * kFloatsPerQuad;
    if (numQuads > MAX_COMPARED_QUADS) {
        mVertexBuffer->uploadFromVector(std::span<const float>(vertices, count), first * 4, numQuads * 4);
        // mSent is not updated for a large block, so from first on it no longer mirrors the
        // buffer.
        mKnownQuads = std::min(mKnownQuads, first);
        return first;
    }
    float* sent = mSent.data() + static_cast<size_t>(first) * kFloatsPerQuad;
    if (first + numQuads <= mKnownQuads && std::memcmp(sent, vertices, count * sizeof(float)) == 0)
        return first;
    std::memcpy(sent, vertices, count * sizeof(float));
    mVertexBuffer->uploadFromVector(std::span<const float>(vertices, count), first * 4, numQuads * 4);
    // mKnownQuads counts an unbroken run from quad 0: with 100 known, 50 quads at 80 extend it to
    // 130, while a block at 120 would leave a gap and is not counted.
    if (first <= mKnownQuads)
        mKnownQuads = std::max(mKnownQuads, first + numQuads);
    return first;
}

}
