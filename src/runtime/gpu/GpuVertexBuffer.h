#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "runtime/Object.h"

namespace runtime::gpu {

struct GpuContextState;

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

private:
    std::shared_ptr<GpuContextState> mState;
    uint32_t mBuffer = 0;
    int mNumVertices;
    int mData32PerVertex;
};

}
