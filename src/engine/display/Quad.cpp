/*
 * Keeps a rectangle's four vertices and turns them, on demand, into the form batches copy from.
 * Vertex setters mark that form stale; batchFormIsRectangle then runs updateBatchForm, which takes
 * the vertices through the virtual updateBatchVertices and stores either a compact rectangle or
 * the full set. The tint and smoothing switches share one byte with the form's flags, so a write
 * to one must preserve the others.
 */
#include "engine/display/Quad.h"

#include <algorithm>
#include <bit>

#include "engine/core/RenderSupport.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/QuadBatch.h"
#include "engine/textures/TextureSmoothing.h"
#include "runtime/Errors.h"

namespace engine::display {

namespace {

// Equal as stored, bit for bit: -0 and 0 differ, and so do two not-a-numbers of other bits.
bool same(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

// Whether the vertices are an upright rectangle of one colour with upright texture coordinates.
bool isRectangle(const Quad::BatchVertices& v)
{
    constexpr int kStride = utils::VertexData::ELEMENTS_PER_VERTEX;
    const float* v0 = v.data();
    const float* v1 = v0 + kStride;
    const float* v2 = v1 + kStride;
    const float* v3 = v2 + kStride;
    // x and u pair up by column, y and v by row.
    for (int k : { 0, 6 }) {
        // With k = 0 this compares x and y, with k = 6 u and v. A 10 by 20 quad has x 0, 10, 0, 10
        // and y 0, 0, 20, 20 and passes; with its last vertex moved to x = 12 it fails the column
        // test.
        if (!same(v0[k], v2[k]) || !same(v1[k], v3[k]) || !same(v0[k + 1], v1[k + 1]) || !same(v2[k + 1], v3[k + 1]))
            return false;
    }
    for (int k = 2; k < 6; ++k) {
        if (!same(v0[k], v1[k]) || !same(v0[k], v2[k]) || !same(v0[k], v3[k]))
            return false;
    }
    return true;
}

}

const utils::InternedName* Quad::makeSmoothingNames()
{
    // The place in this table is what the top two bits store. The empty name must stay first, so
    // that cleared bits read as no smoothing, and a fifth name would not fit.
    static const utils::InternedName names[] = { utils::InternedName(""),
        utils::InternedName(textures::TextureSmoothing::NONE), utils::InternedName(textures::TextureSmoothing::BILINEAR),
        utils::InternedName(textures::TextureSmoothing::TRILINEAR) };
    return names;
}

void Quad::setSmoothingName(utils::InternedName value)
{
    const utils::InternedName* names = smoothingNames();
    for (uint8_t i = 0; i < 4; ++i) {
        if (names[i] == value) {
            // The lower six bits are kept; BILINEAR, at place 2, becomes 128 in the top bits.
            mBits.subclass = static_cast<uint8_t>((mBits.subclass & ((1u << kSmoothingShift) - 1)) | (i << kSmoothingShift));
            return;
        }
    }
    throw runtime::ArgumentError("Invalid smoothing mode: " + value.str());
}

Quad::Quad(double width, double height, uint32_t color, bool premultipliedAlpha)
    : mVertexData(4, premultipliedAlpha)
{
    setTinted(color != 0xFFFFFF);
    mVertexData.setPosition(1, width, 0);
    mVertexData.setPosition(2, 0, height);
    mVertexData.setPosition(3, width, height);
    mVertexData.setUniformColor(color);
    onVertexDataChanged();
    setIsQuad();
}

void Quad::setVertexColor(int32_t vertexID, uint32_t color)
{
    mVertexData.setColor(vertexID, color);
    onVertexDataChanged();
    // A colour other than white settles the answer; white has to ask the vertex data, since
    // another vertex may still be coloured or faded.
    setTinted(color != 0xFFFFFF ? true : mVertexData.tinted());
}

void Quad::setVertexAlpha(int32_t vertexID, double alpha)
{
    mVertexData.setAlpha(vertexID, alpha);
    onVertexDataChanged();
    setTinted(alpha != 1.0 ? true : mVertexData.tinted());
}

void Quad::setColor(uint32_t value)
{
    for (int32_t i = 0; i < 4; ++i)
        setVertexColor(i, value);
}

void Quad::copyVertexDataTo(utils::VertexData& targetData, int32_t targetVertexID)
{
    mVertexData.copyTo(targetData, targetVertexID, 0, 4);
}

void Quad::updateBatchVertices(BatchVertices& target)
{
    std::copy_n(mVertexData.rawData().begin(), target.size(), target.begin());
}

void Quad::updateBatchForm()
{
    BatchVertices full;
    updateBatchVertices(full);
    const bool rectangle = isRectangle(full);
    mBits.subclass = static_cast<uint8_t>((mBits.subclass & ~(kBatchFormStale | kBatchRectangle)) | (rectangle ? kBatchRectangle : 0));
    if (rectangle) {
        constexpr int kStride = utils::VertexData::ELEMENTS_PER_VERTEX;
        const float* v0 = full.data();
        const float* v3 = v0 + 3 * kStride;
        // Corners 0 and 3 with corner 0's colour are enough, because isRectangle has found the
        // other values equal to these.
        mQuadRectangle = { v0[0], v0[1], v3[0], v3[1], v0[6], v0[7], v3[6], v3[7], v0[2], v0[3], v0[4], v0[5] };
        return;
    }
    if (!mBatchVertices)
        mBatchVertices = std::make_unique<BatchVertices>();
    *mBatchVertices = full;
}

void Quad::render(core::RenderSupport& support, double parentAlpha)
{
    renderWith(support, support.modelViewMatrix(), parentAlpha);
}

Rectangle Quad::getBounds(DisplayObject* targetSpace)
{
    const auto& raw = mVertexData.rawData();
    // The last vertex is read as width and height, which relies on the first one lying at the
    // origin.
    const double w = raw[3 * utils::VertexData::ELEMENTS_PER_VERTEX];
    const double h = raw[3 * utils::VertexData::ELEMENTS_PER_VERTEX + 1];
    if (targetSpace == this)
        return Rectangle(0, 0, w, h);

    if (targetSpace == static_cast<DisplayObject*>(parent()) && rotation() == 0.0 && skewX() == 0.0
        && skewY() == 0.0) {
        // At x 100 with pivot 10, scale -2 and width 50 this starts as x 120 and width -100; the
        // flip below makes it x 20 and width 100.
        Rectangle result(x() - pivotX() * scaleX(), y() - pivotY() * scaleY(), w * scaleX(), h * scaleY());
        if (scaleX() < 0) {
            result.width = -result.width;
            result.x -= result.width;
        }
        if (scaleY() < 0) {
            result.height = -result.height;
            result.y -= result.height;
        }
        return result;
    }

    const Matrix matrix = getTransformationMatrix(targetSpace);
    return mVertexData.getBounds(&matrix, 0, 4);
}

}
