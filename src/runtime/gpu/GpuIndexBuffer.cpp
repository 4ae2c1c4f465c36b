/*
 * Creates a GL buffer of 16-bit indices and fills ranges of it. Signed input is checked and passed
 * on as unsigned, which is checked and narrowed, and only the 16-bit overload writes to GL. Before
 * GL work the shared state is asked whether the context is still alive.
 */
#include "runtime/gpu/GpuIndexBuffer.h"

#include <GLES3/gl3.h>

#include <vector>

#include "runtime/Errors.h"
#include "runtime/gpu/GpuContextState.h"

namespace runtime::gpu {

namespace {

uint64_t nextSerial()
{
    static uint64_t serial = 0;
    return ++serial;
}

}

GpuIndexBuffer::GpuIndexBuffer(std::shared_ptr<GpuContextState> state, int numIndices)
    : mState(std::move(state)), mSerial(nextSerial()), mNumIndices(numIndices)
{
    // With the context gone mBuffer stays 0, so a later upload throws.
    if (!mState->use())
        return;
    glGenBuffers(1, &mBuffer);
    mState->buffers.insert(mBuffer);
    mState->bindOwnVertexArray();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(numIndices) * 2, nullptr, GL_DYNAMIC_DRAW);
}

GpuIndexBuffer::~GpuIndexBuffer() { dispose(); }

// Zeroing mBuffer makes a second call harmless, such as the destructor's after an explicit
// dispose().
void GpuIndexBuffer::dispose()
{
    if (mBuffer && mState->use()) {
        glDeleteBuffers(1, &mBuffer);
        mState->buffers.erase(mBuffer);
    }
    mBuffer = 0;
}

void GpuIndexBuffer::uploadFromVector(std::span<const uint32_t> data, int startOffset, int count)
{
    if (count < 0 || static_cast<size_t>(count) > data.size())
        throw RangeError("Too few indices.", 3668);
    std::vector<uint16_t> shorts(static_cast<size_t>(count));
    // The indices are checked before anything is uploaded, so a bad one leaves the buffer as it
    // was: 65535 passes, 65536 throws.
    for (int i = 0; i < count; ++i) {
        if (data[i] > 0xFFFF)
            throw RangeError("Index " + std::to_string(data[i]) + " does not fit 16 bits.", 3668);
        shorts[i] = static_cast<uint16_t>(data[i]);
    }
    uploadFromVector(std::span<const uint16_t>(shorts), startOffset, count);
}

void GpuIndexBuffer::uploadFromVector(std::span<const int32_t> data, int startOffset, int count)
{
    if (count < 0 || static_cast<size_t>(count) > data.size())
        throw RangeError("Too few indices.", 3668);
    // A negative value wraps here, -1 becoming 4294967295, so the loop below tests the original
    // data.
    std::vector<uint32_t> values(data.begin(), data.begin() + count);
    for (int i = 0; i < count; ++i)
        if (data[i] < 0)
            throw RangeError("Negative index.", 3668);
    uploadFromVector(std::span<const uint32_t>(values), startOffset, count);
}

void GpuIndexBuffer::uploadFromVector(std::span<const uint16_t> data, int startOffset, int count)
{
    if (!mBuffer || !mState->use())
        throw Error("The object was disposed by an earlier call of dispose() on it.", 3694);
    // Subtracting count, already known not to be negative, avoids the overflow that startOffset +
    // count could have. With 6 indices and a count of 3, offset 3 fits and 4 throws.
    if (startOffset < 0 || count < 0 || startOffset > mNumIndices - count || static_cast<size_t>(count) > data.size())
        throw RangeError("Index range out of bounds.", 3668);
    mState->bindOwnVertexArray();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mBuffer);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLintptr>(startOffset) * 2, static_cast<GLsizeiptr>(count) * 2, data.data());
}

}
