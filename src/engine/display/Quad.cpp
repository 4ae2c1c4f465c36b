#include "engine/display/Quad.h"

#include <algorithm>

#include "engine/core/RenderSupport.h"
#include "engine/display/DisplayObjectContainer.h"

namespace engine::display {

namespace {

utils::InternedName noSmoothing()
{
    static const utils::InternedName name("");
    return name;
}

}

Quad::Quad(double width, double height, uint32_t color, bool premultipliedAlpha)
    : mTinted(color != 0xFFFFFF), mSmoothing(noSmoothing()), mVertexData(4, premultipliedAlpha)
{
    mVertexData.setPosition(1, width, 0);
    mVertexData.setPosition(2, 0, height);
    mVertexData.setPosition(3, width, height);
    mVertexData.setUniformColor(color);
    onVertexDataChanged();
}

void Quad::setVertexColor(int32_t vertexID, uint32_t color)
{
    mVertexData.setColor(vertexID, color);
    onVertexDataChanged();
    mTinted = color != 0xFFFFFF ? true : mVertexData.tinted();
}

void Quad::setVertexAlpha(int32_t vertexID, double alpha)
{
    mVertexData.setAlpha(vertexID, alpha);
    onVertexDataChanged();
    mTinted = alpha != 1.0 ? true : mVertexData.tinted();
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

void Quad::render(core::RenderSupport& support, double parentAlpha)
{
    support.batchQuad(*this, parentAlpha, mTexture, mSmoothing);
}

Rectangle Quad::getBounds(DisplayObject* targetSpace)
{
    const auto& raw = mVertexData.rawData();
    const double w = raw[3 * utils::VertexData::ELEMENTS_PER_VERTEX];
    const double h = raw[3 * utils::VertexData::ELEMENTS_PER_VERTEX + 1];
    if (targetSpace == this)
        return Rectangle(0, 0, w, h);

    if (targetSpace == static_cast<DisplayObject*>(parent()) && rotation() == 0.0) {
        // Skew is not looked at on this path.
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
