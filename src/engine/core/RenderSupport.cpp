/*
 * Carries matrices, blend mode and render target through a frame's drawing and merges quads into
 * pooled batches, so that neighbours sharing a state go out in one draw. Callers push, transform
 * and pop the model-view matrix while quads are appended to the current batch; a change of state
 * makes finishQuadBatch draw it and step to the next. The last batch waits for an outside call to
 * finishQuadBatch, and nextFrame rewinds the pool for the following frame.
 */
#include "engine/core/RenderSupport.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/display/BlendMode.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Quad.h"
#include "engine/display/QuadBatch.h"
#include "engine/textures/ConcreteTexture.h"
#include "engine/textures/Texture.h"
#include "engine/utils/Color.h"
#include "engine/utils/MatrixUtil.h"
#include "runtime/Ecma.h"
#include "runtime/Errors.h"
#include "runtime/gpu/GpuContext.h"
#include "runtime/gpu/textures/Texture.h"

namespace engine::core {

using runtime::geom::Matrix;
using utils::MatrixUtil;

namespace {

const utils::InternedName& autoMode()
{
    static const utils::InternedName name(display::BlendMode::AUTO);
    return name;
}

const utils::InternedName& normalMode()
{
    static const utils::InternedName name(display::BlendMode::NORMAL);
    return name;
}

const utils::InternedName& noSmoothing()
{
    static const utils::InternedName name("");
    return name;
}

// Reports a missing context as a catchable error instead of dereferencing null; every direct
// context call in this code goes through it.
runtime::gpu::GpuContext& requireContext()
{
    const auto& context = Engine::currentContext();
    if (!context)
        throw runtime::TypeError("Cannot access a property or method of a null object reference.", 1009);
    return *context;
}

}

RenderSupport::RenderSupport() : mBlendMode(normalMode()), mAutoBlendMode(autoMode())
{
    // The pool is never empty, so mCurrentQuadBatchID is a valid index from the start.
    mQuadBatches.push_back(runtime::make<display::QuadBatch>());
    setOrthographicProjection(0, 0, 400, 300);
}

RenderSupport::~RenderSupport() = default;

void RenderSupport::dispose()
{
    for (auto& batch : mQuadBatches)
        batch->dispose();
    mSharedQuads.dispose();
}

void RenderSupport::setOrthographicProjection(double x, double y, double width, double height)
{
    // Maps x..x + width to -1..1 and y..y + height to 1..-1, turning the y axis over. With 0, 0,
    // 400, 300 the point (400, 300) lands on 400 * 0.005 - 1 = 1 and -2 + 1 = -1. Width and height
    // are divisors and must not be zero.
    mProjectionMatrix.setTo(2.0 / width, 0, 0, -2.0 / height, -(2 * x + width) / width, (2 * y + height) / height);
}

void RenderSupport::loadIdentity()
{
    mModelViewMatrix.identity();
}

void RenderSupport::translateMatrix(double dx, double dy)
{
    MatrixUtil::prependTranslation(mModelViewMatrix, dx, dy);
}

void RenderSupport::rotateMatrix(double angle)
{
    MatrixUtil::prependRotation(mModelViewMatrix, angle);
}

void RenderSupport::scaleMatrix(double sx, double sy)
{
    MatrixUtil::prependScale(mModelViewMatrix, sx, sy);
}

void RenderSupport::prependMatrix(const Matrix& matrix)
{
    MatrixUtil::prependMatrix(mModelViewMatrix, matrix);
}

void RenderSupport::transformMatrix(display::DisplayObject& object)
{
    // Prepended, so a point goes through the object's own matrix first and its ancestors' after
    // it.
    MatrixUtil::prependMatrix(mModelViewMatrix, object.transformationMatrix());
}

void RenderSupport::transformMatrixForObject(Matrix& matrix, display::DisplayObject& object)
{
    MatrixUtil::prependMatrix(matrix, object.transformationMatrix());
}

void RenderSupport::pushMatrix()
{
    // The vector only grows: mMatrixStackSize is the depth in use, and slots above it are kept for
    // the next push, so a repeated traversal adds none.
    if (static_cast<int32_t>(mMatrixStack.size()) < mMatrixStackSize + 1)
        mMatrixStack.emplace_back();
    mMatrixStack[mMatrixStackSize++] = mModelViewMatrix;
}

void RenderSupport::popMatrix()
{
    // An unmatched pop would read before the stack; refuse it instead.
    if (mMatrixStackSize <= 0)
        throw runtime::IllegalOperationError("popMatrix called without a matching pushMatrix");
    mModelViewMatrix = mMatrixStack[--mMatrixStackSize];
}

void RenderSupport::resetMatrix()
{
    // Also drops pushes that were never popped, so a frame broken off halfway cannot shift the
    // next one.
    mMatrixStackSize = 0;
    loadIdentity();
}

const Matrix& RenderSupport::mvpMatrix()
{
    mMvpMatrix = mModelViewMatrix;
    mMvpMatrix.concat(mProjectionMatrix);
    return mMvpMatrix;
}

const runtime::geom::Matrix3D& RenderSupport::mvpMatrix3D()
{
    return MatrixUtil::convertTo3D(mvpMatrix(), mMvpMatrix3D);
}

void RenderSupport::applyBlendMode(bool premultipliedAlpha)
{
    setBlendFactors(premultipliedAlpha, mBlendMode);
}

void RenderSupport::setBlendMode(std::string_view value)
{
    if (value != display::BlendMode::AUTO)
        mBlendMode = utils::InternedName(value);
}

void RenderSupport::setRenderTarget(const runtime::Ref<textures::Texture>& target)
{
    // Remembered because setScissorRectangle takes its pixel size from this target, or from the
    // back buffer when it is null.
    mRenderTarget = target;
    runtime::gpu::GpuContext& context = requireContext();
    if (target)
        context.setRenderToTexture(target->base(), false, 0, 0, 0);
    else
        context.setRenderToBackBuffer();
}

void RenderSupport::configureBackBuffer(int32_t width, int32_t height, int32_t antiAlias, bool enableDepthAndStencil)
{
    mRenderTargetWidth = width;
    mRenderTargetHeight = height;
    requireContext().configureBackBuffer(width, height, antiAlias, enableDepthAndStencil, false, false);
}

const runtime::geom::Rectangle* RenderSupport::scissorRectangle() const
{
    return mScissorRectangle.isEmpty() ? nullptr : &mScissorRectangle;
}

void RenderSupport::setScissorRectangle(const runtime::geom::Rectangle* value)
{
    runtime::gpu::GpuContext& context = requireContext();
    if (!value) {
        mScissorRectangle.setEmpty();
        context.setScissorRectangle(nullptr);
        return;
    }
    mScissorRectangle = *value;
    double width = mRenderTargetWidth;
    double height = mRenderTargetHeight;
    if (mRenderTarget) {
        width = mRenderTarget->root()->nativeWidth();
        height = mRenderTarget->root()->nativeHeight();
    }
    width = runtime::ecma::toInt32(width);
    height = runtime::ecma::toInt32(height);

    // Clip coordinates are scaled to pixels with y turned over. For an 800 by 600 buffer under a
    // 0, 0, 400, 300 projection, x 100 gives clip -0.5 and pixel 200, y 75 gives clip 0.5 and
    // pixel 150. Left and top are held at 0 or more, right and bottom at the target's size or
    // less.
    MatrixUtil::transformCoords(mProjectionMatrix, value->x, value->y, sPoint);
    sRectangle.x = width * std::max(0.0, (sPoint.x + 1) * 0.5);
    sRectangle.y = height * std::max(0.0, (1 - sPoint.y) * 0.5);
    MatrixUtil::transformCoords(mProjectionMatrix, value->right(), value->bottom(), sPoint);
    sRectangle.setRight(width * std::min(1.0, (sPoint.x + 1) * 0.5));
    sRectangle.setBottom(height * std::min(1.0, (1 - sPoint.y) * 0.5));
    context.setScissorRectangle(&sRectangle);
}

void RenderSupport::batchQuad(display::Quad& quad, double parentAlpha)
{
    static const runtime::Ref<textures::Texture> none;
    batchQuad(quad, parentAlpha, none, noSmoothing());
}

// Quads go only to the current batch, never back to an earlier one with a matching state, which
// keeps the drawing order. When the current batch refuses the quad, it is drawn and the quad opens
// the next.
void RenderSupport::batchQuad(display::Quad& quad, double parentAlpha, const runtime::Ref<textures::Texture>& texture,
    utils::InternedName smoothing)
{
    if (mQuadBatches[mCurrentQuadBatchID]->addQuadIfSameState(quad, parentAlpha, texture, smoothing, mModelViewMatrix,
            mBlendMode))
        return;
    finishQuadBatch();
    mQuadBatches[mCurrentQuadBatchID]->addQuad(quad, parentAlpha, texture, smoothing, mModelViewMatrix, mBlendMode);
}

void RenderSupport::batchQuadBatch(display::QuadBatch& quadBatch, utils::InternedName blendMode)
{
    if (mQuadBatches[mCurrentQuadBatchID]->isStateChange(quadBatch.texture().get(), quadBatch.smoothingName(),
            blendMode, quadBatch.numQuads()))
        finishQuadBatch();
    mQuadBatches[mCurrentQuadBatchID]->addQuadBatch(quadBatch, 1.0, mModelViewMatrix, blendMode);
}

void RenderSupport::finishQuadBatch()
{
    display::QuadBatch& current = *mQuadBatches[mCurrentQuadBatchID];
    // An empty batch costs no draw and keeps its place, so calling this twice in a row is
    // harmless.
    if (current.numQuads() == 0)
        return;
    // The draw takes long enough to bring in the next batches: the frame's drawing evicts them.
    const size_t next = static_cast<size_t>(mCurrentQuadBatchID) + 1;
    if (next < mQuadBatches.size())
        mQuadBatches[next]->prefetchContents();
    if (next + 1 < mQuadBatches.size())
        mQuadBatches[next + 1]->prefetchFields();
    // Batched vertices are already in stage coordinates: the projection alone maps them.
    current.renderShared(mProjectionMatrix, mSharedQuads);
    current.reset();
    ++mCurrentQuadBatchID;
    ++mDrawCount;
    // Keeps the current index valid: after the first draw with one batch in the pool, index and
    // size are both 1, so a second batch is added. Later frames reuse it.
    if (static_cast<int32_t>(mQuadBatches.size()) <= mCurrentQuadBatchID)
        mQuadBatches.push_back(runtime::make<display::QuadBatch>());
}

// Call finishQuadBatch before this: going back to batch 0 neither draws nor empties the batches,
// so quads left in one would still be there when it is next used. Projection, render target and
// scissor rectangle carry over.
void RenderSupport::nextFrame()
{
    resetMatrix();
    mBlendMode = normalMode();
    mCurrentQuadBatchID = 0;
    mDrawCount = 0;
    mSharedQuads.nextFrame();
}

void RenderSupport::clear(uint32_t rgb, double alpha)
{
    requireContext().clear(utils::Color::getRed(rgb) / 255.0, utils::Color::getGreen(rgb) / 255.0,
        utils::Color::getBlue(rgb) / 255.0, alpha, 1, 0, 0xFFFFFFFF);
}

void RenderSupport::setBlendFactors(bool premultipliedAlpha, std::string_view blendMode)
{
    // Every draw sets its factors, mostly those of the draw before: the table is asked only
    // for another mode. (Its rows stay where they are; registering a mode again rewrites one.)
    static std::string sMode;
    static bool sPremultiplied = false;
    static const display::BlendMode::Factors* sFactors = nullptr;
    if (!sFactors || sPremultiplied != premultipliedAlpha || sMode != blendMode) {
        sFactors = nullptr;
        sFactors = &display::BlendMode::getBlendFactors(blendMode, premultipliedAlpha);
        sMode = blendMode;
        sPremultiplied = premultipliedAlpha;
    }
    // The cached row saves only the lookup. It is shared by all engines, so the factors must still
    // go to whichever context is current now.
    requireContext().setBlendFactors((*sFactors)[0], (*sFactors)[1]);
}

}
