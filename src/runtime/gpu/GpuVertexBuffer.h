#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "runtime/Object.h"

namespace runtime::gpu {

class GpuContext;
struct GpuContextState;

// Internal: a vertex array holding one layout of a buffer's attributes (which slots, at which
// offsets, in which formats) and the index buffer it last drew with, so that a draw whose
// attributes all lie in that buffer only binds it.
struct GpuVertexArray {
    uint8_t slots = 0;
    std::array<int, 8> offsets {};
    std::array<const void*, 8> formats {};
    uint32_t name = 0;
    uint64_t indexSerial = 0;
};

// Vertices of data32PerVertex 32-bit values each.
class GpuVertexBuffer : public Object {
public:
    GpuVertexBuffer(std::shared_ptr<GpuContextState> state, int numVertices, int data32PerVertex);
    ~GpuVertexBuffer() override;

    std::string className() const override { return "runtime.gpu::GpuVertexBuffer"; }

    int numVertices() const { return mNumVertices; }
    int data32PerVertex() const { return mData32PerVertex; }

    // Numbers are stored as 32-bit floats.
    void uploadFromVector(std::span<const double> data, int startVertex, int numVertices);
    void uploadFromVector(std::span<const float> data, int startVertex, int numVertices);
    void dispose();

    uint32_t glBuffer() const { return mBuffer; }
    // Whether it is a live buffer of that context (not of one lost before it).
    bool madeIn(const GpuContext& context) const;

private:
    friend class GpuContext;

    static constexpr size_t MAX_VERTEX_ARRAYS = 4;
    void deleteVertexArrays();

    std::vector<GpuVertexArray> mVertexArrays;
    std::shared_ptr<GpuContextState> mState;
    uint32_t mBuffer = 0;
    int mNumVertices;
    int mData32PerVertex;
};

}
