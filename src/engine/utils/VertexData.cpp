/*
 * Stores vertices as one flat run of numbers, each vertex holding a position, a colour with alpha,
 * and texture coordinates at fixed offsets. Accessors turn a vertex index into an element offset
 * through checkedOffset, which throws when it is out of range, while range operations check once
 * and then walk the numbers directly. With premultiplied alpha the stored colour channels are
 * already multiplied by the vertex's alpha, so colour and alpha depend on each other and must be
 * changed in the right order. Storage begins inline and moves to the heap when it outgrows that.
 */
#include "engine/utils/VertexData.h"

#include <algorithm>
#include <limits>

#include "runtime/Errors.h"
#include "runtime/geom/Point.h"

namespace engine::utils {

namespace {

[[noreturn]] void throwIndex(int64_t index, int64_t length)
{
    throw runtime::RangeError(
        "The index " + std::to_string(index) + " is out of range " + std::to_string(length) + ".", 1125);
}

// Channel from a stored value: truncated toward zero, as the platform's int conversion does.
uint32_t channel(double value)
{
    double c = value * 255.0;
    // Written as a negated test so that NaN gives 0 as well as negative values.
    if (!(c > 0))
        return 0;
    // The cap keeps the conversion within uint32_t; it does not limit the channel to 255. A stored
    // 1.5 gives 382, whose extra bit lands in the next higher channel.
    return static_cast<uint32_t>(std::min(c, 4294967295.0));
}

}

template <class Number>
BasicVertexData<Number>::BasicVertexData(int32_t numVertices, bool premultipliedAlpha)
    : mPremultipliedAlpha(premultipliedAlpha)
{
    setNumVertices(numVertices);
}

template <class Number>
int32_t BasicVertexData<Number>::checkedOffset(int32_t vertexID) const
{
    // The error reports positions in the number array, not vertex indices.
    if (vertexID < 0 || vertexID >= mNumVertices)
        throwIndex(static_cast<int64_t>(vertexID) * ELEMENTS_PER_VERTEX, static_cast<int64_t>(numNumbers()));
    return vertexID * ELEMENTS_PER_VERTEX;
}

// A count of zero or less passes without a look at vertexID. The sums are made in 64 bits so that
// a huge count cannot wrap around and pass.
template <class Number>
void BasicVertexData<Number>::checkRange(int32_t vertexID, int32_t numVertices) const
{
    if (numVertices <= 0)
        return;
    checkedOffset(vertexID);
    if (static_cast<int64_t>(vertexID) + numVertices > mNumVertices)
        throwIndex((static_cast<int64_t>(vertexID) + numVertices) * ELEMENTS_PER_VERTEX - 1,
            static_cast<int64_t>(numNumbers()));
}

// A negative or too large count means "up to the last vertex": of 4 vertices, starting at 1 with
// -1 gives 3. A start beyond the end gives a negative count, such as -2 for a start of 6, which
// callers have to handle.
template <class Number>
int32_t BasicVertexData<Number>::clampCount(int32_t vertexID, int32_t numVertices) const
{
    if (numVertices < 0 || static_cast<int64_t>(vertexID) + numVertices > mNumVertices)
        numVertices = mNumVertices - vertexID;
    return numVertices;
}

template <class Number>
runtime::Ref<BasicVertexData<Number>> BasicVertexData<Number>::clone(int32_t vertexID, int32_t numVertices) const
{
    numVertices = clampCount(vertexID, numVertices);
    auto copy = runtime::make<BasicVertexData>(0, mPremultipliedAlpha);
    if (numVertices > 0) {
        checkRange(vertexID, numVertices);
        copy->setNumVertices(numVertices);
        std::copy_n(mData + static_cast<std::ptrdiff_t>(vertexID) * ELEMENTS_PER_VERTEX, copy->numNumbers(), copy->mData);
    } else if (numVertices < 0) {
        // The count is negative only when the start lies past the end, so this call throws. A
        // start exactly at the end gives an empty copy instead.
        checkedOffset(vertexID);
    }
    return copy;
}

template <class Number>
void BasicVertexData<Number>::append(const BasicVertexData& data)
{
    // Counted first: `data` may be this object.
    const size_t count = data.numNumbers();
    // Taken before the resize, as the place where the new numbers go. data.mData is read only
    // after the resize, so appending an object to itself copies from the current storage. The
    // numbers are copied as they are: with differing premultiplied modes the colours are not
    // converted.
    const size_t offset = numNumbers();
    setNumVertices(mNumVertices + data.mNumVertices);
    std::copy_n(data.mData, count, mData + offset);
}

template <class Number>
void BasicVertexData<Number>::setPosition(int32_t vertexID, double x, double y)
{
    int32_t o = checkedOffset(vertexID) + POSITION_OFFSET;
    mData[o] = x;
    mData[o + 1] = y;
}

template <class Number>
void BasicVertexData<Number>::getPosition(int32_t vertexID, runtime::geom::Point& position) const
{
    int32_t o = checkedOffset(vertexID) + POSITION_OFFSET;
    position.x = mData[o];
    position.y = mData[o + 1];
}

template <class Number>
void BasicVertexData<Number>::setColor(int32_t vertexID, uint32_t color)
{
    int32_t o = checkedOffset(vertexID) + COLOR_OFFSET;
    // The alpha already stored is used, so a premultiplied vertex needs its alpha before its
    // colour. 0xFF0000 at alpha 0.5 stores a red of 0.5. The top eight bits of the colour are
    // ignored.
    double multiplier = mPremultipliedAlpha ? mData[o + 3] : 1.0;
    mData[o] = ((color >> 16) & 0xFF) / 255.0 * multiplier;
    mData[o + 1] = ((color >> 8) & 0xFF) / 255.0 * multiplier;
    mData[o + 2] = (color & 0xFF) / 255.0 * multiplier;
}

template <class Number>
uint32_t BasicVertexData<Number>::getColor(int32_t vertexID) const
{
    int32_t o = checkedOffset(vertexID) + COLOR_OFFSET;
    double divisor = mPremultipliedAlpha ? mData[o + 3] : 1.0;
    // At alpha 0 the colour cannot be recovered by division, so black is returned.
    if (divisor == 0)
        return 0;
    uint32_t red = channel(mData[o] / divisor);
    uint32_t green = channel(mData[o + 1] / divisor);
    uint32_t blue = channel(mData[o + 2] / divisor);
    return (red << 16) | (green << 8) | blue;
}

template <class Number>
void BasicVertexData<Number>::setAlpha(int32_t vertexID, double alpha)
{
    int32_t o = checkedOffset(vertexID) + COLOR_OFFSET + 3;
    if (!mPremultipliedAlpha) {
        mData[o] = alpha;
        return;
    }
    // Must be read before the alpha changes, because getColor divides by the old alpha; setColor
    // then multiplies by the new one.
    uint32_t color = getColor(vertexID);
    // A premultiplied colour with alpha 0 is lost for good; keep a trace of alpha instead.
    mData[o] = alpha < 0.001 ? 0.001 : alpha;
    setColor(vertexID, color);
}

template <class Number>
double BasicVertexData<Number>::getAlpha(int32_t vertexID) const
{
    return mData[checkedOffset(vertexID) + COLOR_OFFSET + 3];
}

template <class Number>
void BasicVertexData<Number>::setTexCoords(int32_t vertexID, double u, double v)
{
    int32_t o = checkedOffset(vertexID) + TEXCOORD_OFFSET;
    mData[o] = u;
    mData[o + 1] = v;
}

template <class Number>
void BasicVertexData<Number>::getTexCoords(int32_t vertexID, runtime::geom::Point& texCoords) const
{
    int32_t o = checkedOffset(vertexID) + TEXCOORD_OFFSET;
    texCoords.x = mData[o];
    texCoords.y = mData[o + 1];
}

template <class Number>
void BasicVertexData<Number>::translateVertex(int32_t vertexID, double deltaX, double deltaY)
{
    int32_t o = checkedOffset(vertexID) + POSITION_OFFSET;
    mData[o] += deltaX;
    mData[o + 1] += deltaY;
}

// Unlike scaleAlpha and getBounds, this does not clamp the count: too large a one throws, and a
// negative one does nothing.
template <class Number>
void BasicVertexData<Number>::transformVertex(int32_t vertexID, const runtime::geom::Matrix& matrix, int32_t numVertices)
{
    checkRange(vertexID, numVertices);
    int32_t o = vertexID * ELEMENTS_PER_VERTEX + POSITION_OFFSET;
    for (int32_t i = 0; i < numVertices; ++i, o += ELEMENTS_PER_VERTEX) {
        // Both coordinates are read first, since each new one depends on both old ones.
        double x = mData[o];
        double y = mData[o + 1];
        mData[o] = matrix.a * x + matrix.c * y + matrix.tx;
        mData[o + 1] = matrix.d * y + matrix.b * x + matrix.ty;
    }
}

template <class Number>
void BasicVertexData<Number>::setUniformColor(uint32_t color)
{
    for (int32_t i = 0; i < mNumVertices; ++i)
        setColor(i, color);
}

template <class Number>
void BasicVertexData<Number>::setUniformAlpha(double alpha)
{
    for (int32_t i = 0; i < mNumVertices; ++i)
        setAlpha(i, alpha);
}

template <class Number>
void BasicVertexData<Number>::scaleAlpha(int32_t vertexID, double factor, int32_t numVertices)
{
    // Returns ahead of the range check, so a factor of 1 accepts any vertexID.
    if (factor == 1.0)
        return;
    numVertices = clampCount(vertexID, numVertices);
    checkRange(vertexID, numVertices);
    if (mPremultipliedAlpha) {
        // The premultiplied channels scale with alpha, so they are multiplied in place rather
        // than divided back to a colour and multiplied again. Only an alpha falling under the
        // floor (or stored as 0) takes the round trip that raises it to the floor.
        Number* colour = mData + vertexID * ELEMENTS_PER_VERTEX + COLOR_OFFSET;
        const Number f = static_cast<Number>(factor);
        for (int32_t i = 0; i < numVertices; ++i, colour += ELEMENTS_PER_VERTEX) {
            const double scaled = colour[3] * factor;
            // Red 0.5 at alpha 0.5 scaled by 0.5 becomes 0.25 at 0.25, which is still the same
            // colour. An alpha of 0.001 scaled by 0.5 goes to setAlpha and stays at 0.001.
            if (scaled >= 0.001 && colour[3] != 0) {
                colour[0] *= f;
                colour[1] *= f;
                colour[2] *= f;
                colour[3] = static_cast<Number>(scaled);
            } else {
                setAlpha(vertexID + i, scaled);
            }
        }
    } else {
        // Plain alpha is independent of the colour, so it alone is scaled, with no lower limit.
        int32_t o = vertexID * ELEMENTS_PER_VERTEX + COLOR_OFFSET + 3;
        for (int32_t i = 0; i < numVertices; ++i, o += ELEMENTS_PER_VERTEX)
            mData[o] *= factor;
    }
}

template <class Number>
runtime::geom::Rectangle& BasicVertexData<Number>::getBounds(runtime::geom::Rectangle& resultRect,
    const runtime::geom::Matrix* transformationMatrix, int32_t vertexID, int32_t numVertices) const
{
    numVertices = clampCount(vertexID, numVertices);
    checkRange(vertexID, numVertices);
    constexpr double kMax = std::numeric_limits<double>::max();
    // Starting from the opposite extremes lets the first vertex replace all four. With no vertices
    // they remain, and the rectangle gets the largest double as x and y and minus infinity as
    // width and height.
    double minX = kMax, maxX = -kMax, minY = kMax, maxY = -kMax;
    int32_t o = vertexID * ELEMENTS_PER_VERTEX + POSITION_OFFSET;
    for (int32_t i = 0; i < numVertices; ++i, o += ELEMENTS_PER_VERTEX) {
        double x = mData[o];
        double y = mData[o + 1];
        if (transformationMatrix) {
            const runtime::geom::Matrix& m = *transformationMatrix;
            // Kept in temporaries because the second formula still needs the untransformed x.
            double tx = m.a * x + m.c * y + m.tx;
            double ty = m.d * y + m.b * x + m.ty;
            x = tx;
            y = ty;
        }
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    resultRect.setTo(minX, minY, maxX - minX, maxY - minY);
    return resultRect;
}

template <class Number>
runtime::geom::Rectangle BasicVertexData<Number>::getBounds(const runtime::geom::Matrix* transformationMatrix,
    int32_t vertexID, int32_t numVertices) const
{
    runtime::geom::Rectangle result;
    getBounds(result, transformationMatrix, vertexID, numVertices);
    return result;
}

// Alpha counts too, so white at alpha 0.5 is tinted. The comparison with 1 is exact, and no
// vertices means false.
template <class Number>
bool BasicVertexData<Number>::tinted() const
{
    for (int32_t i = 0; i < mNumVertices; ++i) {
        int32_t o = i * ELEMENTS_PER_VERTEX + COLOR_OFFSET;
        for (int32_t j = 0; j < 4; ++j)
            if (mData[o + j] != 1.0)
                return true;
    }
    return false;
}

template <class Number>
void BasicVertexData<Number>::setPremultipliedAlpha(bool value, bool updateData)
{
    // Past this point the mode really changes, so one of divisor and multiplier below is the alpha
    // and the other is 1. Red 0.8 at alpha 0.5 becomes 0.4 when switched on and 0.8 again when
    // switched off.
    if (value == mPremultipliedAlpha)
        return;
    if (updateData) {
        for (int32_t i = 0; i < mNumVertices; ++i) {
            int32_t o = i * ELEMENTS_PER_VERTEX + COLOR_OFFSET;
            double alpha = mData[o + 3];
            double divisor = mPremultipliedAlpha ? alpha : 1.0;
            double multiplier = value ? alpha : 1.0;
            // When switching off at alpha 0 the channels stay as stored, as there is nothing to
            // divide by.
            if (divisor != 0) {
                mData[o] = mData[o] / divisor * multiplier;
                mData[o + 1] = mData[o + 1] / divisor * multiplier;
                mData[o + 2] = mData[o + 2] / divisor * multiplier;
            }
        }
    }
    mPremultipliedAlpha = value;
}

template <class Number>
void BasicVertexData<Number>::setNumVertices(int32_t value)
{
    if (value < 0)
        throw runtime::RangeError("Invalid vertex count: " + std::to_string(value));
    const size_t size = static_cast<size_t>(value) * ELEMENTS_PER_VERTEX;
    // Once on the heap, the data stays there even when it shrinks to a size that would fit inline.
    if (mData != mInline.data() || size > kInlineNumbers) {
        // On the first move the inline numbers are carried over before the resize. numNumbers()
        // must still give the old size here, which is why mNumVertices is updated last.
        if (mData == mInline.data())
            mHeap.assign(mData, mData + numNumbers());
        mHeap.resize(size);
        // Fetched again after each resize, which may have moved the buffer.
        mData = mHeap.data();
    }
    // A new vertex is opaque black at the origin. Vertices regained after a shrink are reset as
    // well, so old values do not reappear.
    constexpr std::array<Number, ELEMENTS_PER_VERTEX> kNewVertex { 0, 0, 0, 0, 0, 1, 0, 0 };
    for (int32_t i = mNumVertices; i < value; ++i)
        std::copy(kNewVertex.begin(), kNewVertex.end(), mData + static_cast<size_t>(i) * ELEMENTS_PER_VERTEX);
    mNumVertices = value;
}

// The member bodies are in this source file, so number types other than these two would fail to
// link.
template class BasicVertexData<double>;
template class BasicVertexData<float>;

}
