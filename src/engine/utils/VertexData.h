#pragma once

#include <cstdint>
#include <vector>

#include "runtime/Object.h"

#include "runtime/geom/Matrix.h"
#include "runtime/geom/Rectangle.h"

namespace engine::utils {

// Quad vertices in the very layout the batch uploads: eight numbers per vertex (x, y,
// r, g, b, a, u, v). Colours are stored straight or premultiplied by the vertex alpha.
// Every vertex index is checked; one outside the data raises a RangeError.
class VertexData : public runtime::Object {
public:
    static constexpr int32_t ELEMENTS_PER_VERTEX = 8;
    static constexpr int32_t POSITION_OFFSET = 0;
    static constexpr int32_t COLOR_OFFSET = 2;
    static constexpr int32_t TEXCOORD_OFFSET = 6;

    explicit VertexData(int32_t numVertices, bool premultipliedAlpha = false);

    std::string className() const override { return "engine.utils::VertexData"; }

    // A negative count, or one running past the end, means "up to the last vertex".
    runtime::Ref<VertexData> clone(int32_t vertexID = 0, int32_t numVertices = -1) const;
    void copyTo(VertexData& targetData, int32_t targetVertexID = 0, int32_t vertexID = 0, int32_t numVertices = -1) const;
    void append(const VertexData& data);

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

    // The live numbers, not a copy; the batch uploads them directly.
    const std::vector<double>& rawData() const { return mRawData; }
    std::vector<double>& rawData() { return mRawData; }

private:
    // Index of the vertex's first number; RangeError when the vertex is outside the data.
    int32_t checkedOffset(int32_t vertexID) const;
    void checkRange(int32_t vertexID, int32_t numVertices) const;
    int32_t clampCount(int32_t vertexID, int32_t numVertices) const;

    std::vector<double> mRawData;
    bool mPremultipliedAlpha = false;
    int32_t mNumVertices = 0;
};

}
