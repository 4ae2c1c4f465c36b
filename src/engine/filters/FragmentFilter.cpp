/*
 * Draws a display object into a texture, runs a chain of GPU passes over it and sends the last
 * pass to the screen or into a cache. render drives the per-frame path and compile the on-demand
 * one; both go through renderPasses, which measures bounds, readies buffers and textures, then
 * calls the subclass's activate and deactivate around each pass. A built cache short-circuits that
 * path until cache, clearCache or dispose drops it. Scratch rectangles and a matrix are static and
 * shared by the filters, so their values hold only briefly.
 */
#include "engine/filters/FragmentFilter.h"

#include <algorithm>

#include "com/toolbox/utils/ShaderAssembler.h"
#include "engine/core/Engine.h"
#include "engine/core/RenderSupport.h"
#include "engine/display/BlendMode.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Image.h"
#include "engine/display/QuadBatch.h"
#include "engine/display/Stage.h"
#include "engine/errors/MissingContextError.h"
#include "engine/textures/Texture.h"
#include "engine/utils/MatrixUtil.h"
#include "engine/utils/RectangleUtil.h"
#include "engine/utils/getNextPowerOfTwo.h"
#include "runtime/Ecma.h"
#include "runtime/Errors.h"
#include "runtime/Listener.h"
#include "runtime/display/GpuStage.h"
#include "runtime/events/Event.h"
#include "runtime/gpu/GpuContext.h"
#include "runtime/gpu/GpuIndexBuffer.h"
#include "runtime/gpu/GpuProgram.h"
#include "runtime/gpu/GpuVertexBuffer.h"
#include "runtime/gpu/textures/Texture.h"
#include "runtime/utils/ByteArray.h"

namespace engine::filters {

using runtime::Ref;
using runtime::geom::Rectangle;

namespace {

constexpr const char* kStackingMessage =
    "It's currently not possible to stack filters! This limitation will be removed in a future GpuStage version.";
constexpr const char* kNotOnStageMessage = "Filtered object must be on the stage.";
constexpr const char* kAbstractMethodMessage = "Method has to be implemented in subclass!";

}

// Texture corners run top left, top right, bottom left, bottom right, the same order in which
// updateBuffers writes positions. They stay fixed, so later updates touch positions alone.
FragmentFilter::FragmentFilter(int32_t numPasses, double resolution)
    : mNumPasses(numPasses)
    , mResolution(resolution)
{
    if (numPasses < 1)
        throw runtime::ArgumentError("At least one pass is required.");
    mVertexData.setTexCoords(0, 0, 0);
    mVertexData.setTexCoords(1, 1, 0);
    mVertexData.setTexCoords(2, 0, 1);
    mVertexData.setTexCoords(3, 1, 1);
}

FragmentFilter::~FragmentFilter()
{
    // The listener was registered with this filter's address, so it has to go before the members
    // do.
    stopListening();
}

void FragmentFilter::initialize()
{
    // A virtual call that must reach the subclass's override, hence not made in the constructor,
    // where the base version would run and throw. Without a current engine or GpuStage no listener
    // is registered.
    createPrograms();
    if (core::Engine* engine = core::Engine::current()) {
        if (const auto& gpuStage = engine->gpuStage()) {
            // Priority 0: the engine's own handler (priority 1) has set up the new context first.
            mContextCreated = runtime::Subscription(*gpuStage, runtime::events::Event::GPU_CONTEXT_CREATE,
                runtime::listener(this, &FragmentFilter::onContextCreated));
        }
    }
}

void FragmentFilter::stopListening()
{
    mContextCreated.reset();
}

// Releases what this class allocated on the GPU; programs are left to the subclass that made them.
// The context listener stays until destruction, and updateBuffers and updatePassTextures rebuild
// their resources if the filter is rendered again.
void FragmentFilter::dispose()
{
    if (mVertexBuffer) {
        mVertexBuffer->dispose();
        mVertexBuffer.reset();
    }
    if (mIndexBuffer) {
        mIndexBuffer->dispose();
        mIndexBuffer.reset();
    }
    disposePassTextures();
    disposeCache();
}

void FragmentFilter::onContextCreated()
{
    // The old context took these with it; disposing them would touch the new one.
    mVertexBuffer.reset();
    mIndexBuffer.reset();
    mPassTextures.clear();
    createPrograms();
}

void FragmentFilter::createPrograms()
{
    throw runtime::Error(kAbstractMethodMessage);
}

void FragmentFilter::activate(int32_t, runtime::gpu::GpuContext&, const textures::Texture&)
{
    throw runtime::Error(kAbstractMethodMessage);
}

void FragmentFilter::deactivate(int32_t, runtime::gpu::GpuContext&, const textures::Texture&) {}

// Either text may be left empty on its own, so a subclass can supply just a fragment program. The
// result is not kept here: the caller must hold it, and build it again when createPrograms runs
// for a new context.
Ref<runtime::gpu::GpuProgram> FragmentFilter::assembleAgal(std::string fragmentShader, std::string vertexShader)
{
    if (fragmentShader.empty())
        fragmentShader = STD_FRAGMENT_SHADER;
    if (vertexShader.empty())
        vertexShader = STD_VERTEX_SHADER;
    com::toolbox::utils::ShaderAssembler vertexAssembler(false);
    com::toolbox::utils::ShaderAssembler fragmentAssembler(false);
    auto vertexCode = vertexAssembler.assemble(com::toolbox::utils::ShaderAssembler::VERTEX, vertexShader);
    auto fragmentCode = fragmentAssembler.assemble(com::toolbox::utils::ShaderAssembler::FRAGMENT, fragmentShader);
    const auto& context = core::Engine::currentContext();
    if (!context)
        throw errors::MissingContextError();
    auto program = context->createProgram();
    program->upload(vertexCode, fragmentCode);
    return program;
}

// The mode decides whether the object itself is also drawn, before the filter output for ABOVE or
// after it for BELOW.
void FragmentFilter::render(display::DisplayObject& object, core::RenderSupport& support, double parentAlpha)
{
    if (mMode == FragmentFilterMode::ABOVE)
        object.render(support, parentAlpha);
    if (mCacheRequested) {
        mCacheRequested = false;
        // Cached at full alpha, because parentAlpha is applied when the batch is drawn and may
        // differ from frame to frame.
        mCache = renderPasses(object, support, 1.0, true);
        // The cache has its own texture, so the intermediate ones are no longer needed.
        disposePassTextures();
    }
    if (mCache)
        mCache->render(support, parentAlpha);
    else
        renderPasses(object, support, parentAlpha, false);
    if (mMode == FragmentFilterMode::BELOW)
        object.render(support, parentAlpha);
}

// With a cache the caller receives the shared batch itself, not a copy, and the stage check is
// skipped.
Ref<display::QuadBatch> FragmentFilter::compile(display::DisplayObject& object)
{
    if (mCache)
        return mCache;
    display::Stage* stage = object.stage();
    if (!stage)
        throw runtime::Error(kNotOnStageMessage);
    auto support = runtime::make<core::RenderSupport>();
    // Starts from the object-to-stage matrix so the object lands in stage coordinates, the space
    // in which renderPasses measures its bounds.
    support->modelViewMatrix() = object.getTransformationMatrix(stage);
    Ref<display::QuadBatch> result;
    try {
        result = renderPasses(object, *support, 1.0, true);
    } catch (...) {
        // The temporary support is disposed on the failure path too, then the error travels on
        // unchanged.
        support->dispose();
        throw;
    }
    support->dispose();
    return result;
}

// Only marks the request; the next render does the drawing, since that is when a support is at
// hand. Calling it again refreshes a cache whose object has changed.
void FragmentFilter::cache()
{
    mCacheRequested = true;
    disposeCache();
    shownChanged();
}

void FragmentFilter::clearCache()
{
    mCacheRequested = false;
    disposeCache();
    shownChanged();
}

void FragmentFilter::setResolution(double value)
{
    // Written as a negation so that NaN is refused along with zero and negatives.
    if (!(value > 0))
        throw runtime::ArgumentError("Resolution must be > 0");
    mResolution = value;
    shownChanged();
}

void FragmentFilter::shownChanged() { display::DisplayObject::markStageChanged(); }

// Even passes read texture 0 and odd ones texture 1. The reference points into the vector, so
// replacing the pass textures invalidates it.
const Ref<textures::Texture>& FragmentFilter::getPassTexture(int32_t pass) const
{
    return mPassTextures[static_cast<size_t>(pass % 2)];
}

void FragmentFilter::calculateBounds(display::DisplayObject& object, display::Stage& stage, bool intersectWithStage,
    Rectangle& result)
{
    core::Engine* engine = core::Engine::current();
    const double stageWidth = stage.stageWidth();
    const double stageHeight = stage.stageHeight();
    // The stage and the root take the full stage size instead of their measured contents.
    if (&object == &stage || (engine && engine->root().get() == &object))
        result.setTo(0, 0, stageWidth, stageHeight);
    else
        result = object.getBounds(&stage);

    if (intersectWithStage) {
        sStageBounds.setTo(0, 0, stageWidth, stageHeight);
        utils::RectangleUtil::intersect(result, sStageBounds, result);
    }

    // Empty bounds stay empty, without margins, so that renderPasses can stop early. Otherwise the
    // size in texels is rounded up to a power of two: at resolution 0.5 with no margins, x 0 and
    // width 100 become x -2 and width 104, then 52 texels, rounded to 64, giving width 128. The
    // rounding extends the right and bottom edges.
    if (!result.isEmpty()) {
        // Off-resolution textures sample one texel beyond the edge; a texel of room keeps it clear.
        const double deltaMargin = mResolution == 1.0 ? 0.0 : 1.0 / mResolution;
        result.x -= mMarginX + deltaMargin;
        result.y -= mMarginY + deltaMargin;
        result.width += 2 * (mMarginX + deltaMargin);
        result.height += 2 * (mMarginY + deltaMargin);
        result.width = utils::getNextPowerOfTwo(runtime::ecma::toInt32(result.width * mResolution)) / mResolution;
        result.height = utils::getNextPowerOfTwo(runtime::ecma::toInt32(result.height * mResolution)) / mResolution;
    }
}

void FragmentFilter::updatePassTextures(int32_t width, int32_t height, double scale)
{
    const size_t numPassTextures = mNumPasses > 1 ? 2 : 1;
    // The count is compared first, which keeps index 0 from being read while the list is empty.
    const bool needsUpdate = mPassTextures.size() != numPassTextures
        || mPassTextures[0]->width() != width || mPassTextures[0]->height() != height;
    if (!needsUpdate)
        return;
    for (const auto& texture : mPassTextures)
        texture->dispose();
    mPassTextures.assign(numPassTextures, nullptr);
    for (auto& texture : mPassTextures)
        texture = textures::Texture::empty(width, height, PMA, true, scale);
}

void FragmentFilter::updateBuffers(runtime::gpu::GpuContext& context, const Rectangle& bounds)
{
    mVertexData.setPosition(0, bounds.x, bounds.y);
    mVertexData.setPosition(1, bounds.right(), bounds.y);
    mVertexData.setPosition(2, bounds.x, bounds.bottom());
    mVertexData.setPosition(3, bounds.right(), bounds.bottom());

    // Both buffers are created and dropped together, so testing one is enough. The indices do not
    // change and are uploaded once; the positions follow the bounds and are uploaded on each call.
    if (!mVertexBuffer) {
        mVertexBuffer = context.createVertexBuffer(4, utils::VertexData::ELEMENTS_PER_VERTEX, "staticDraw");
        mIndexBuffer = context.createIndexBuffer(6, "staticDraw");
        mIndexBuffer->uploadFromVector(std::span<const uint32_t>(mIndexData), 0, 6);
    }
    mVertexBuffer->uploadFromVector(std::span<const float>(mVertexData.rawData()), 0, 4);
}

// Returns a batch when intoCache is set and null when the output went straight to the render
// target.
Ref<display::QuadBatch> FragmentFilter::renderPasses(display::DisplayObject& object, core::RenderSupport& support,
    double parentAlpha, bool intoCache)
{
    display::Stage* stage = object.stage();
    const auto& contextRef = core::Engine::currentContext();
    const double scale = core::Engine::currentContentScaleFactor();
    if (!stage)
        throw runtime::Error(kNotOnStageMessage);
    if (!contextRef)
        throw errors::MissingContextError();
    runtime::gpu::GpuContext& context = *contextRef;

    // A cache is not clipped to the stage, as it may be shown later after the object has moved.
    calculateBounds(object, *stage, !intoCache, sBounds);
    if (sBounds.isEmpty()) {
        disposePassTextures();
        // An empty batch rather than null lets render treat the cache as built and gives compile a
        // valid result.
        return intoCache ? runtime::make<display::QuadBatch>() : nullptr;
    }
    // Copied: the object's own render may run another filter, which reuses the shared rectangle.
    const Rectangle bounds = sBounds;

    updateBuffers(context, bounds);
    updatePassTextures(runtime::ecma::toInt32(bounds.width), runtime::ecma::toInt32(bounds.height),
        mResolution * scale);

    // Quads batched so far belong to the current target and must be drawn before it changes.
    support.finishQuadBatch();
    // setNumPasses accepts negative values; without the clamp, -1 would be cast to 4294967295.
    support.raiseDrawCount(static_cast<uint32_t>(std::max(mNumPasses, 0)));
    // Checked before the matrix is pushed, so a refused nesting leaves the stack as it was.
    const Ref<textures::Texture> previousRenderTarget = support.renderTarget();
    // A target is already set while an outer filter draws its object. An inner filter whose cache
    // is built draws that batch and does not get here.
    if (previousRenderTarget)
        throw runtime::IllegalOperationError(kStackingMessage);
    support.pushMatrix();
    // The projection is replaced for the pass textures below and copied back from here for the
    // final output.
    mProjMatrix.copyFrom(support.projectionMatrix());

    Ref<textures::Texture> cacheTexture;
    if (intoCache)
        cacheTexture = textures::Texture::empty(runtime::ecma::toInt32(bounds.width),
            runtime::ecma::toInt32(bounds.height), PMA, true, mResolution * scale);

    // The object into pass texture 0.
    support.setRenderTarget(getPassTexture(0));
    core::RenderSupport::clear();
    support.setBlendMode(display::BlendMode::NORMAL);
    // Maps the bounds rectangle onto the whole texture.
    support.setOrthographicProjection(bounds.x, bounds.y, bounds.width, bounds.height);
    object.render(support, parentAlpha);
    // Flushes the object's last quads while pass texture 0 is still the target.
    support.finishQuadBatch();

    // The pass quad is given in stage coordinates.
    core::RenderSupport::setBlendFactors(PMA);
    // The quad's positions are already in stage coordinates, so the object's model-view matrix
    // must not be applied to them.
    support.loadIdentity();
    context.setVertexBufferAt(mVertexPosAtID, mVertexBuffer, utils::VertexData::POSITION_OFFSET, "float2");
    context.setVertexBufferAt(mTexCoordsAtID, mVertexBuffer, utils::VertexData::TEXCOORD_OFFSET, "float2");

    // Reads one texture and writes the other, so a pass does not sample its own target. With 3
    // passes: 0 reads texture 0 and writes 1, 1 reads 1 and writes 0, 2 reads 0 and writes the
    // output.
    for (int32_t i = 0; i < mNumPasses; ++i) {
        if (i < mNumPasses - 1) {
            support.setRenderTarget(getPassTexture(i + 1));
            core::RenderSupport::clear();
        } else if (intoCache) {
            support.setRenderTarget(cacheTexture);
            core::RenderSupport::clear();
        } else {
            support.setRenderTarget(previousRenderTarget);
            support.projectionMatrix().copyFrom(mProjMatrix);
            // Offset and the object's blend mode belong to the final output, so the intermediate
            // passes run without them. The cache path adds the offset to the batch's matrix
            // instead.
            support.translateMatrix(mOffsetX, mOffsetY);
            support.setBlendMode(object.blendMode());
            support.applyBlendMode(PMA);
        }
        // Held: activate may replace the pass textures (it is the subclass's code).
        const Ref<textures::Texture> passTexture = getPassTexture(i);
        context.setProgramConstantsFromMatrix("vertex", mMvpConstantID, support.mvpMatrix3D(), true);
        context.setTextureAt(mBaseTextureID, passTexture->base());
        // Called after the matrix and base texture are bound, so the subclass has just its own
        // program and constants to add.
        activate(i, context, *passTexture);
        context.drawTriangles(mIndexBuffer, 0, 2);
        deactivate(i, context, *passTexture);
    }

    // Unbinds the quad and the pass texture so that later drawing does not inherit them.
    context.setVertexBufferAt(mVertexPosAtID, nullptr);
    context.setVertexBufferAt(mTexCoordsAtID, nullptr);
    context.setTextureAt(mBaseTextureID, nullptr);
    support.popMatrix();

    if (!intoCache)
        return nullptr;

    // The last pass left the cache texture as target; drawing after this call must go where it
    // went before.
    support.setRenderTarget(previousRenderTarget);
    support.projectionMatrix().copyFrom(mProjMatrix);
    auto quadBatch = runtime::make<display::QuadBatch>();
    auto image = runtime::make<display::Image>(cacheTexture);
    // Stage to object space, so the batch's vertices are in the object's own coordinates.
    sTransformationMatrix = stage->getTransformationMatrix(&object);
    // The image starts at its own origin, so it is first moved to the bounds' corner on the stage,
    // then taken into object space.
    utils::MatrixUtil::prependTranslation(sTransformationMatrix, bounds.x + mOffsetX, bounds.y + mOffsetY);
    quadBatch->addImage(*image, 1.0, &sTransformationMatrix);
    return quadBatch;
}

// Emptying the list also makes the next updatePassTextures allocate anew.
void FragmentFilter::disposePassTextures()
{
    for (const auto& texture : mPassTextures)
        texture->dispose();
    mPassTextures.clear();
}

void FragmentFilter::disposeCache()
{
    if (!mCache)
        return;
    // The batch cached for empty bounds had no image added, so there may be no texture to dispose.
    if (mCache->texture())
        mCache->texture()->dispose();
    mCache->dispose();
    mCache.reset();
}

}
