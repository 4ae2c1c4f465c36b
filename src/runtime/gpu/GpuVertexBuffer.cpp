/*
 * Creates a GL buffer of 32-bit values, a fixed number per vertex, and uploads ranges of vertices
 * into it. Doubles are narrowed and passed to the float overload, which checks the range and
 * writes. dispose() also deletes the vertex arrays listed for this buffer and clears the records
 * that name them, as GL may hand the same names out again.
 */
#include "runtime/gpu/GpuVertexBuffer.h"

#include <GLES3/gl3.h>

#include <vector>

#include "runtime/Errors.h"
#include "runtime/gpu/GpuContext.h"
#include "runtime/gpu/GpuContextState.h"
#include "runtime/gpu/GpuDevice.h"

namespace runtime::gpu {

GpuVertexBuffer::GpuVertexBuffer(std::shared_ptr<GpuContextState> state, int numVertices, int data32PerVertex)
    : mState(std::move(state)), mNumVertices(numVertices), mData32PerVertex(data32PerVertex)
{
    if (!mState->use())
        return;
    glGenBuffers(1, &mBuffer);
    mState->buffers.insert(mBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, mBuffer);
    // Four bytes per value: 4 vertices of 5 values take 80 bytes. The cast comes first so that the
    // product is computed in the wider type.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(numVertices) * data32PerVertex * 4, nullptr, GL_DYNAMIC_DRAW);
}

GpuVertexBuffer::~GpuVertexBuffer() { dispose(); }

void GpuVertexBuffer::deleteVertexArrays()
{
    if (mState->use()) {
        auto& bound = mState->device->bound;
        for (const auto& array : mVertexArrays) {
            // Deleting the bound array binds none.
            if (bound.vertexArray == array.name)
                bound.vertexArray = GpuDevice::Bound::UNKNOWN;
            glDeleteVertexArrays(1, &array.name);
            mState->vertexArrays.erase(array.name);
        }
    }
    mVertexArrays.clear();
}

// False after dispose(), once the context is gone, and for another context, as the state objects
// are compared by identity.
bool GpuVertexBuffer::madeIn(const GpuContext& context) const
{
    return mBuffer && mState == context.state() && mState->alive;
}

// Works again after an earlier call, finding an empty list and a zero name. The enabled flag
// survives the reset below because deleting a buffer does not disable the attribute in the vertex
// array.
void GpuVertexBuffer::dispose()
{
    deleteVertexArrays();
    // The vertex array keeps pointing at the deleted buffer, whose name a new one may get: the
    // next draw must point it again.
    for (auto& applied : mState->appliedAttributes)
        if (applied.buffer == this)
            applied = { .enabled = applied.enabled };
    if (mBuffer && mState->use()) {
        glDeleteBuffers(1, &mBuffer);
        mState->buffers.erase(mBuffer);
    }
    mBuffer = 0;
}

void GpuVertexBuffer::uploadFromVector(std::span<const double> data, int startVertex, int numVertices)
{
    // Converts the whole input, even numbers beyond the range; the range is checked in the float
    // overload.
    std::vector<float> floats(data.size());
    for (size_t i = 0; i < data.size(); ++i)
        floats[i] = static_cast<float>(data[i]);
    uploadFromVector(std::span<const float>(floats), startVertex, numVertices);
}

void GpuVertexBuffer::uploadFromVector(std::span<const float> data, int startVertex, int numVertices)
{
    if (!mBuffer || !mState->use())
        throw Error("The object was disposed by an earlier call of dispose() on it.", 3694);
    // Written as a subtraction so that large arguments cannot overflow. In a buffer of 10
    // vertices, 4 fit from vertex 6 but not from 7.
    if (startVertex < 0 || numVertices < 0 || startVertex > mNumVertices - numVertices)
        throw RangeError("Vertex range out of bounds.", 3668);
    // Three vertices of 5 values need 15 numbers; more are allowed and ignored, fewer throw.
    size_t count = static_cast<size_t>(numVertices) * mData32PerVertex;
    if (data.size() < count)
        throw RangeError("Too few numbers for the vertices.", 3668);
    glBindBuffer(GL_ARRAY_BUFFER, mBuffer);
    // The offset is in bytes: with 5 values per vertex, vertex 2 starts at byte 40.
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(startVertex) * mData32PerVertex * 4,
        static_cast<GLsizeiptr>(count * 4), data.data());
}

}
