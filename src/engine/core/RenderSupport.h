#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SharedQuadBuffer.h"
#include "engine/utils/InternedName.h"
#include "runtime/Object.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Matrix3D.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"
#include "engine/Forward.h"

namespace engine::core {

// The render state carried down the tree while a frame is drawn: the model-view matrix
// with its stack, the projection, blend mode, render target and scissor rectangle, and a
// pool of quad batches that quads are appended to until the state changes.
class RenderSupport : public runtime::Object {
public:
    RenderSupport();
    ~RenderSupport() override;

    std::string className() const override { return "engine.core::RenderSupport"; }

    void dispose();

    // --- matrices ---
    void setOrthographicProjection(double x, double y, double width, double height);
    void loadIdentity();
    void translateMatrix(double dx, double dy);
    void rotateMatrix(double angle);
    void scaleMatrix(double sx, double sy);
    void prependMatrix(const runtime::geom::Matrix& matrix);
    void transformMatrix(display::DisplayObject& object);
    void pushMatrix();
    // IllegalOperationError when nothing was pushed.
    void popMatrix();
    void resetMatrix();
    // The same object every time, rewritten on each call.
    const runtime::geom::Matrix& mvpMatrix();
    const runtime::geom::Matrix3D& mvpMatrix3D();
    runtime::geom::Matrix& modelViewMatrix() { return mModelViewMatrix; }
    runtime::geom::Matrix& projectionMatrix() { return mProjectionMatrix; }
    static void transformMatrixForObject(runtime::geom::Matrix& matrix, display::DisplayObject& object);

    // --- state ---
    void applyBlendMode(bool premultipliedAlpha);
    const std::string& blendMode() const { return mBlendMode; }
    utils::InternedName blendModeName() const { return mBlendMode; }
    // "auto" keeps the mode in force.
    void setBlendMode(std::string_view value);
    void setBlendMode(utils::InternedName value)
    {
        if (value != mAutoBlendMode)
            mBlendMode = value;
    }
    const runtime::Ref<textures::Texture>& renderTarget() const { return mRenderTarget; }
    void setRenderTarget(const runtime::Ref<textures::Texture>& target);
    void configureBackBuffer(int32_t width, int32_t height, int32_t antiAlias, bool enableDepthAndStencil);
    // Null when no scissor rectangle is set.
    const runtime::geom::Rectangle* scissorRectangle() const;
    // In stage coordinates; null switches scissoring off.
    void setScissorRectangle(const runtime::geom::Rectangle* value);

    // --- drawing ---
    // An untextured quad.
    void batchQuad(display::Quad& quad, double parentAlpha);
    void batchQuad(display::Quad& quad, double parentAlpha, const runtime::Ref<textures::Texture>& texture,
        utils::InternedName smoothing);
    // A batch's quads, in the support's batches as if they were quads of the tree: moved by
    // the model-view matrix, drawn with the blend mode.
    void batchQuadBatch(display::QuadBatch& quadBatch, utils::InternedName blendMode);
    void finishQuadBatch();
    // The batch quads are being added to.
    display::QuadBatch& currentQuadBatch() { return *mQuadBatches[mCurrentQuadBatchID]; }
    void nextFrame();
    void raiseDrawCount(uint32_t value = 1) { mDrawCount += static_cast<int32_t>(value); }
    int32_t drawCount() const { return mDrawCount; }

    // Clears the current engine's context to the colour.
    static void clear(uint32_t rgb = 0, double alpha = 0);
    static void setBlendFactors(bool premultipliedAlpha, std::string_view blendMode = "normal");
    static void setDefaultBlendFactors(bool premultipliedAlpha) { setBlendFactors(premultipliedAlpha, "normal"); }

    // The pooled batches (for statistics and tests).
    int32_t numQuadBatches() const { return static_cast<int32_t>(mQuadBatches.size()); }
    int32_t currentQuadBatchID() const { return mCurrentQuadBatchID; }

private:
    runtime::geom::Matrix mProjectionMatrix;
    runtime::geom::Matrix mModelViewMatrix;
    runtime::geom::Matrix mMvpMatrix;
    runtime::geom::Matrix3D mMvpMatrix3D;
    std::vector<runtime::geom::Matrix> mMatrixStack;
    int32_t mMatrixStackSize = 0;
    int32_t mDrawCount = 0;
    utils::InternedName mBlendMode;
    // "auto", kept here so that setting a mode is no call.
    utils::InternedName mAutoBlendMode;
    runtime::Ref<textures::Texture> mRenderTarget;
    int32_t mRenderTargetWidth = 0;
    int32_t mRenderTargetHeight = 0;
    runtime::geom::Rectangle mScissorRectangle;
    std::vector<runtime::Ref<display::QuadBatch>> mQuadBatches;
    int32_t mCurrentQuadBatchID = 0;
    // Where the pooled batches' quads are drawn from.
    SharedQuadBuffer mSharedQuads;
    runtime::geom::Point sPoint;
    runtime::geom::Rectangle sRectangle;
};

}
