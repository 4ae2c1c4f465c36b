#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "runtime/Object.h"

#include "runtime/geom/Matrix.h"
#include "runtime/geom/Rectangle.h"

namespace engine::utils {

// Quad vertices in the very layout the batch uploads: eight numbers per vertex (x, y,
// r, g, b, a, u, v). Colours are stored straight or premultiplied by the vertex alpha.
// Every vertex index is checked; one outside the data raises a RangeError.
// `VertexData` keeps 64-bit numbers; batches and filters keep `FloatVertexData`, the 32-bit
// floats the GPU takes, so that what they draw is uploaded without a conversion.
template <class Number>
class BasicVertexData : public runtime::Object {
public:
    static constexpr int32_t ELEMENTS_PER_VERTEX = 8;
    static constexpr int32_t POSITION_OFFSET = 0;
    static constexpr int32_t COLOR_OFFSET = 2;
    static constexpr int32_t TEXCOORD_OFFSET = 6;

    explicit BasicVertexData(int32_t numVertices, bool premultipliedAlpha = false);
    // The numbers may live in the object itself, so a copy would share them: use clone().
    BasicVertexData(const BasicVertexData&) = delete;
    BasicVertexData& operator=(const BasicVertexData&) = delete;

    std::string className() const override { return "engine.utils::VertexData"; }

    // A negative count, or one running past the end, means "up to the last vertex".
    runtime::Ref<BasicVertexData> clone(int32_t vertexID = 0, int32_t numVertices = -1) const;
    // Into data of either precision.
    template <class Target>
    void copyTo(BasicVertexData<Target>& targetData, int32_t targetVertexID = 0, int32_t vertexID = 0,
        int32_t numVertices = -1) const;
    void append(const BasicVertexData& data);

    void setPosition(int32_t vertexID, double x, double y);
    void getPosition(int32_t vertexID, runtime::geom::Point& position) const;
    void setColor(int32_t vertexID, uint32_t color);
    uint32_t getColor(int32_t vertexID) const;
    void setAlpha(int32_t vertexID, double alpha);
    double getAlpha(int32_t vertexID) const;
    void setTexCoords(int32_t vertexID, double u, double v);
    void getTexCoords(int32_t vertexID, runtime::geom::Point& texCoords) const;

    void translateVertex(int32_t vertexID, double deltaX, double deltaY);
    void transformVertex(int32_t vertexID, const runtime::geom::Matrix& matrix, int32_t numVertices = 1);
    void setUniformColor(uint32_t color);
    void setUniformAlpha(double alpha);
    void scaleAlpha(int32_t vertexID, double factor, int32_t numVertices = 1);

    int32_t getOffset(int32_t vertexID) const { return vertexID * ELEMENTS_PER_VERTEX; }

    runtime::geom::Rectangle getBounds(const runtime::geom::Matrix* transformationMatrix = nullptr,
        int32_t vertexID = 0, int32_t numVertices = -1) const;
    runtime::geom::Rectangle& getBounds(runtime::geom::Rectangle& resultRect,
        const runtime::geom::Matrix* transformationMatrix = nullptr, int32_t vertexID = 0, int32_t numVertices = -1) const;

    bool tinted() const;

    void setPremultipliedAlpha(bool value, bool updateData = true);
    bool premultipliedAlpha() const { return mPremultipliedAlpha; }

    int32_t numVertices() const { return mNumVertices; }
    void setNumVertices(int32_t value);

    // The live numbers, not a copy; the batch uploads them directly. Valid until the count
    // of vertices changes.
    std::span<const Number> rawData() const { return { mData, numNumbers() }; }
    std::span<Number> rawData() { return { mData, numNumbers() }; }

private:
    template <class>
    friend class BasicVertexData;

    // Index of the vertex's first number; RangeError when the vertex is outside the data.
    int32_t checkedOffset(int32_t vertexID) const;
    void checkRange(int32_t vertexID, int32_t numVertices) const;
    int32_t clampCount(int32_t vertexID, int32_t numVertices) const;
    size_t numNumbers() const { return static_cast<size_t>(mNumVertices) * ELEMENTS_PER_VERTEX; }

    // A quad's four vertices are kept in the object itself, so that a quad is one block of
    // memory: objects made one after another then lie at even steps, which the processor
    // fetches ahead. More vertices take a block of their own, kept from then on.
    static constexpr size_t kInlineNumbers = 4 * ELEMENTS_PER_VERTEX;
    std::array<Number, kInlineNumbers> mInline;
    Number* mData = mInline.data();
    std::vector<Number> mHeap;
    bool mPremultipliedAlpha = false;
    int32_t mNumVertices = 0;
};

using VertexData = BasicVertexData<double>;
using FloatVertexData = BasicVertexData<float>;

extern template class BasicVertexData<double>;
extern template class BasicVertexData<float>;

template <class Number>
template <class Target>
void BasicVertexData<Number>::copyTo(BasicVertexData<Target>& targetData, int32_t targetVertexID, int32_t vertexID,
    int32_t numVertices) const
{
    numVertices = clampCount(vertexID, numVertices);
    if (numVertices <= 0)
        return;
    checkRange(vertexID, numVertices);
    targetData.checkRange(targetVertexID, numVertices);
    const Number* from = mData + static_cast<std::ptrdiff_t>(vertexID) * ELEMENTS_PER_VERTEX;
    Target* to = targetData.mData + static_cast<std::ptrdiff_t>(targetVertexID) * ELEMENTS_PER_VERTEX;
    const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(numVertices) * ELEMENTS_PER_VERTEX;
    for (std::ptrdiff_t i = 0; i < count; ++i)
        to[i] = static_cast<Target>(from[i]);
}

}
