/*
 * Collects quads that share a texture base, smoothing and blend mode into one vertex array and
 * draws them with a single call. The first quad or batch added to an empty batch sets that state;
 * callers ask isStateChange before adding more, because addQuad does not check. Positions are
 * transformed and alpha is multiplied in on the way in, so a draw needs one matrix and one alpha.
 * renderCustom draws from the batch's own buffers, renderShared from the shared one, and both end
 * in draw. compile flattens a display tree into a list of such batches.
 */
#include "engine/display/QuadBatch.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "com/toolbox/utils/ShaderAssembler.h"
#include "engine/core/Engine.h"
#include "engine/core/ProgramRegistry.h"
#include "engine/core/RenderSupport.h"
#include "engine/core/SharedQuadBuffer.h"
#include "engine/display/BlendMode.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/errors/MissingContextError.h"
#include "engine/events/Event.h"
#include "engine/filters/FragmentFilter.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureSmoothing.h"
#include "engine/utils/MatrixUtil.h"
#include "runtime/Errors.h"
#include "runtime/Guarded.h"
#include "runtime/Listener.h"
#include "runtime/display/GpuStage.h"
#include "runtime/gpu/GpuContext.h"
#include "runtime/gpu/GpuIndexBuffer.h"
#include "runtime/gpu/GpuProgram.h"
#include "runtime/gpu/GpuVertexBuffer.h"
#include "runtime/gpu/textures/Texture.h"
#include "runtime/utils/ByteArray.h"

namespace engine::display {

using runtime::Ref;

namespace {

// va0 position, va1 colour, va2 texture coordinates; vc0 alpha factors, vc1..vc4 the MVP
// matrix; fs0 the texture. The spacing is part of the texts.
constexpr const char* kQuadVertexProgram = "m44 op, va0, vc1 \nmul v0, va1, vc0 \n";
constexpr const char* kQuadFragmentProgram = "mov oc, v0       \n";
constexpr const char* kTintedVertexProgram = "m44 op, va0, vc1 \nmul v0, va1, vc0 \nmov v1, va2      \n";
// The marker is split over two literals because its last three characters form a trigraph, which a
// compiler that honours trigraphs would turn into a closing brace; withSamplerOptions would then
// not find the three question marks it replaces.
constexpr const char* kTintedFragmentProgram = "tex ft1,  v1, fs0 <??" "?> \nmul  oc, ft1,  v0       \n";
constexpr const char* kPlainVertexProgram = "m44 op, va0, vc1 \nmov v1, va2      \n";
constexpr const char* kPlainFragmentProgram = "tex  oc,  v1, fs0 <??" "?> \n";

std::string samplerOptions(bool repeat, bool mipMap, std::string_view smoothing, std::string_view format)
{
    // Without mip maps bilinear and trilinear give the same text; with them bilinear picks the
    // nearest level and trilinear blends two. No repeat, mip maps, bilinear and an uncompressed
    // format give 2d,clamp,linear,mipnearest.
    std::string options = "2d,";
    options += repeat ? "repeat" : "clamp";
    if (format == "compressed")
        options += ",dxt1";
    else if (format == "compressedAlpha")
        options += ",dxt5";
    if (smoothing == textures::TextureSmoothing::NONE)
        options += mipMap ? ",nearest,mipnearest" : ",nearest,mipnone";
    else if (smoothing == textures::TextureSmoothing::BILINEAR)
        options += mipMap ? ",linear,mipnearest" : ",linear,mipnone";
    else
        options += mipMap ? ",linear,miplinear" : ",linear,mipnone";
    return options;
}

std::string withSamplerOptions(std::string text, const std::string& options)
{
    auto at = text.find("???");
    if (at != std::string::npos)
        text.replace(at, 3, options);
    return text;
}

// Equal in every number (not within a tolerance, as Matrix's own comparison may be).
bool sameMatrix(const runtime::geom::Matrix& x, const runtime::geom::Matrix& y)
{
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

// The two triangles of a quad, as offsets of its first vertex.
constexpr int32_t kQuadCorners[6] = { 0, 1, 2, 1, 3, 2 };

utils::InternedName noName()
{
    static const utils::InternedName name("");
    return name;
}

runtime::gpu::GpuContext& requireContext()
{
    const auto& context = core::Engine::currentContext();
    if (!context)
        throw errors::MissingContextError();
    return *context;
}

}

namespace {

uint32_t imageProgramBits(bool tinted, bool mipMap, bool repeat, std::string_view format, std::string_view smoothing)
{
    // Bilinear smoothing and an uncompressed format set no bit, and the highest sum stays below
    // 128, the plain quad's slot. Tinted 1, mip maps 2, trilinear 16 and compressedAlpha 64 add up
    // to 83, which programName writes as QB_i.53.
    uint32_t bits = 0;
    if (tinted)
        bits |= 1;
    if (mipMap)
        bits |= 2;
    if (repeat)
        bits |= 4;
    if (smoothing == textures::TextureSmoothing::NONE)
        bits |= 8;
    else if (smoothing == textures::TextureSmoothing::TRILINEAR)
        bits |= 16;
    if (format == "compressed")
        bits |= 32;
    else if (format == "compressedAlpha")
        bits |= 64;
    return bits;
}

// The image programs by their bits, and the plain quad program after them.
constexpr uint32_t kQuadProgramSlot = 128;

const std::string& programName(uint32_t slot)
{
    // Names are built on first use and kept in a fixed array, so the returned reference stays
    // valid and later calls build no string.
    static std::array<std::string, kQuadProgramSlot + 1> sNames;
    std::string& name = sNames[slot];
    if (name.empty()) {
        if (slot == kQuadProgramSlot) {
            name = QuadBatch::QUAD_PROGRAM_NAME;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "%x", slot);
            name = std::string("QB_i.") + hex;
        }
    }
    return name;
}

// Every draw asks for its program: the engine's registry is searched by name only when it
// changed since this slot's last search.
const Ref<runtime::gpu::GpuProgram>& programFor(core::Engine& engine, uint32_t slot)
{
    struct Found {
        uint64_t serial = 0;
        const Ref<runtime::gpu::GpuProgram>* program = nullptr;
    };
    static std::array<Found, kQuadProgramSlot + 1> sFound;
    Found& found = sFound[slot];
    // Read before registerPrograms can run: if registering moves the serial on, the entry saved
    // below is already out of date and the next draw searches again, so the cached address is not
    // used past a change of the registry.
    const uint64_t serial = core::programRegistrySerial();
    if (found.serial != serial || !found.program) {
        // A new context drops the programs of the lost one.
        if (!engine.hasProgram(programName(slot)))
            QuadBatch::registerPrograms();
        const Ref<runtime::gpu::GpuProgram>& program = engine.getProgram(programName(slot));
        if (!program)
            return program;
        found = { serial, &program };
    }
    return *found.program;
}

}

// A batch does not listen for a new context: thousands live at once, and adding or removing
// one of as many listeners cost a frame that built or dropped many. Its buffers are made
// again by its next draw instead, when they belong to a context that is gone.
QuadBatch::QuadBatch() : mSmoothing(noName()) { }

QuadBatch::~QuadBatch() = default;

void QuadBatch::dispose()
{
    releaseBuffers();
    DisplayObject::dispose();
}

Ref<QuadBatch> QuadBatch::clone() const
{
    auto clone = runtime::make<QuadBatch>();
    clone->mVertexData.setPremultipliedAlpha(mVertexData.premultipliedAlpha(), false);
    // Room is made for exactly the quads in use; spare capacity is left behind. The copy gets no
    // buffers, so its first draw of its own makes them, and it takes over blend mode and alpha but
    // not position, scale or rotation.
    clone->mVertexData.setNumVertices(mNumQuads * 4);
    mVertexData.copyTo(clone->mVertexData, 0, 0, mNumQuads * 4);
    clone->mIndexData.assign(mIndexData.begin(), mIndexData.begin() + mNumQuads * 6);
    clone->mNumQuads = mNumQuads;
    clone->mTinted = mTinted;
    clone->setTexture(mTexture);
    clone->mSmoothing = mSmoothing;
    clone->mSyncRequired = true;
    clone->setBlendMode(blendMode());
    clone->setAlpha(alpha());
    return clone;
}

void QuadBatch::expand(int32_t newCapacity)
{
    // A negative request doubles the capacity up to MAX_CAPACITY, and at the maximum asks for one
    // more so that the range check below throws. From empty the steps are 16, 32, 64; a request no
    // larger than the present capacity changes nothing.
    const int32_t oldCapacity = capacity();
    if (newCapacity < 0)
        newCapacity = oldCapacity >= MAX_CAPACITY ? MAX_CAPACITY + 1 : std::min(oldCapacity * 2, MAX_CAPACITY);
    if (newCapacity == 0)
        newCapacity = 16;
    if (newCapacity <= oldCapacity)
        return;
    // Refused before anything changes: the batch keeps drawing what it holds.
    if (newCapacity > MAX_CAPACITY)
        throw runtime::RangeError("A quad batch holds at most " + std::to_string(MAX_CAPACITY) + " quads.", 3670);

    mVertexData.setNumVertices(newCapacity * 4);
    mIndexData.resize(static_cast<size_t>(newCapacity) * 6);
    // Indices depend on the quad's place alone, so old entries stay and new ones are added behind
    // them: quad 5 starts at vertex 20 and gets 20, 21, 22, 21, 23, 22. They are 16 bits wide, so
    // a capacity above 16384 quads (65536 vertices) would wrap in the cast.
    for (int32_t i = oldCapacity; i < newCapacity; ++i) {
        uint16_t* index = &mIndexData[static_cast<size_t>(i) * 6];
        const int32_t v = i * 4;
        for (int32_t k = 0; k < 6; ++k)
            index[k] = static_cast<uint16_t>(v + kQuadCorners[k]);
    }
    // Made by the first draw of its own: the support's batches draw from the shared buffer and
    // never need theirs.
    releaseBuffers();
    mSyncRequired = true;
    registerPrograms();
}

void QuadBatch::releaseBuffers()
{
    if (mVertexBuffer) {
        mVertexBuffer->dispose();
        mVertexBuffer.reset();
    }
    if (mIndexBuffer) {
        mIndexBuffer->dispose();
        mIndexBuffer.reset();
    }
    mUploadedQuads = 0;
}

void QuadBatch::createBuffers()
{
    releaseBuffers();
    // Buffers are sized for the whole capacity, not for the quads in use, so a batch can fill up
    // without new ones; expand drops them when the capacity grows.
    const int32_t numVertices = mVertexData.numVertices();
    if (numVertices == 0)
        return;
    runtime::gpu::GpuContext& context = requireContext();
    mVertexBuffer = context.createVertexBuffer(numVertices, utils::VertexData::ELEMENTS_PER_VERTEX, "staticDraw");
    mIndexBuffer = context.createIndexBuffer(static_cast<int>(mIndexData.size()), "staticDraw");
    mVertexBuffer->uploadFromVector(std::span<const float>(mVertexData.rawData()), 0, numVertices);
    mIndexBuffer->uploadFromVector(std::span<const uint16_t>(mIndexData), 0, static_cast<int>(mIndexData.size()));
    mSyncRequired = false;
    mUploadedQuads = 0;
}

void QuadBatch::syncBuffers()
{
    if (!mVertexBuffer) {
        createBuffers();
        return;
    }
    // Only the quads in use are drawn, so only they are uploaded.
    const size_t count = static_cast<size_t>(mNumQuads) * 4 * utils::VertexData::ELEMENTS_PER_VERTEX;
    const float* data = mVertexData.rawData().data();
    mSyncRequired = false;
    // Most of a page stands still: the support's batches are refilled every frame with the
    // very quads the buffer already holds, and a small batch is compared rather than sent
    // again. (A large one is mostly moving sprites.)
    const bool kept = mNumQuads <= MAX_KEPT_UPLOAD_QUADS;
    // The count test also keeps memcmp inside mUploaded. Fewer quads than last time may match too:
    // if 10 were sent and the batch now holds the first 8 of them unchanged, the buffer serves as
    // it is.
    if (kept && mNumQuads <= mUploadedQuads && std::memcmp(mUploaded.data(), data, count * sizeof(float)) == 0)
        return;
    // A batch too large to be kept leaves the count at 0, so when it shrinks again it is sent
    // rather than compared with an older copy.
    mUploadedQuads = 0;
    mVertexBuffer->uploadFromVector(std::span<const float>(data, count), 0, mNumQuads * 4);
    if (kept) {
        mUploaded.assign(data, data + count);
        mUploadedQuads = mNumQuads;
    }
}

bool QuadBatch::drawable() const
{
    // An image whose texture went with its owner is left out (and reported once) so that
    // the rest of the frame is still drawn and presented.
    if (mTexture && (!mTexture->base() || mTexture->base()->isDisposed())) {
        runtime::detail::reportUncaught("render", "An image draws a texture that was disposed; it is skipped.");
        return false;
    }
    return true;
}

void QuadBatch::renderCustom(const Matrix& mvpMatrix, double parentAlpha, std::string_view blendMode)
{
    if (mNumQuads == 0 || !drawable())
        return;
    // A buffer of another context is replaced first; createBuffers sends the present vertices too,
    // so that branch needs no sync.
    if (mVertexBuffer && !mVertexBuffer->madeIn(requireContext()))
        createBuffers();
    else if (mSyncRequired)
        syncBuffers();
    draw(mvpMatrix, parentAlpha, blendMode, mVertexBuffer, mIndexBuffer, 0, false);
}

void QuadBatch::renderShared(const Matrix& mvpMatrix, core::SharedQuadBuffer& shared)
{
    if (mNumQuads == 0 || !drawable())
        return;
    // place gives the position of the batch's first quad in the shared buffer; a negative result
    // sends the batch through its own buffers instead.
    const int32_t first = shared.place(requireContext(), mVertexData.rawData().data(), mNumQuads);
    if (first < 0) {
        renderCustom(mvpMatrix);
        return;
    }
    // An empty blend mode means the batch's own, and alpha is 1 because it was multiplied into the
    // vertices when the quads were added.
    draw(mvpMatrix, 1.0, {}, shared.vertexBuffer(), shared.indexBuffer(), first, true);
}

void QuadBatch::draw(const Matrix& mvpMatrix, double parentAlpha, std::string_view blendMode,
    const Ref<runtime::gpu::GpuVertexBuffer>& vertexBuffer, const Ref<runtime::gpu::GpuIndexBuffer>& indexBuffer,
    int32_t firstQuad, bool allAttributes)
{
    // Rewritten before every draw rather than allocated.
    static std::array<double, 4> sRenderAlpha { 1, 1, 1, 1 };
    static runtime::geom::Matrix3D sRenderMatrix;

    const bool pma = mVertexData.premultipliedAlpha();
    // Every textured batch draws with the tinted program: an untinted one's vertices are exact
    // white and its alpha factors 1, so each texel comes out as it is, and batches no longer
    // switch programs as tinted and untinted ones take turns.
    const uint32_t programSlot = mTexture
        ? imageProgramBits(true, mTexture->mipMapping(), mTexture->repeat(), mTexture->format(), mSmoothing)
        : kQuadProgramSlot;

    // What the last draw set in the vertex constants: the support's batches of a frame all
    // draw with one matrix and alpha, and converting the same numbers for each costs a frame
    // more than its state changes do.
    static struct {
        // Compared as owners: a context made later at the same address is another.
        std::weak_ptr<runtime::gpu::GpuContextState> context;
        uint64_t version = 0;
        Matrix mvp;
        double a = 0, alpha = 0;
    } sSet;

    // Premultiplied colours must shrink with alpha, straight ones must not: at parentAlpha 0.5 the
    // factors are 0.5, 0.5, 0.5, 0.5 in the first case and 1, 1, 1, 0.5 in the second.
    const double a = pma ? parentAlpha : 1.0;
    core::RenderSupport::setBlendFactors(pma, blendMode.empty() ? std::string_view(this->blendMode()) : blendMode);

    runtime::gpu::GpuContext& context = requireContext();
    context.setProgram(programFor(*core::Engine::current(), programSlot));
    const auto& state = context.state();
    if (sSet.context.owner_before(state) || state.owner_before(sSet.context)
        || sSet.version != context.vertexConstantsVersion() || sSet.a != a || sSet.alpha != parentAlpha
        || !sameMatrix(sSet.mvp, mvpMatrix)) {
        sRenderAlpha = { a, a, a, parentAlpha };
        utils::MatrixUtil::convertTo3D(mvpMatrix, sRenderMatrix);
        context.setProgramConstantsFromVector("vertex", 0, sRenderAlpha, 1);
        context.setProgramConstantsFromMatrix("vertex", 1, sRenderMatrix, true);
        // The version is read here, after both writes, so that it counts them; one read earlier
        // would not match on the next draw.
        sSet = { state, context.vertexConstantsVersion(), mvpMatrix, a, parentAlpha };
    }
    context.setVertexBufferAt(0, vertexBuffer, utils::VertexData::POSITION_OFFSET, "float2");
    context.setVertexBufferAt(1, vertexBuffer, utils::VertexData::COLOR_OFFSET, "float4");
    if (mTexture)
        context.setTextureAt(0, mTexture->base());
    if (allAttributes || mTexture)
        context.setVertexBufferAt(2, vertexBuffer, utils::VertexData::TEXCOORD_OFFSET, "float2");
    // The arguments count indices and triangles: a batch of 5 quads placed at quad 3 starts at
    // index 18 and draws 10 triangles.
    context.drawTriangles(indexBuffer, firstQuad * 6, mNumQuads * 2);

    // The slots are emptied again, so a later draw with a program that uses fewer of them starts
    // without this batch's texture and attributes.
    if (mTexture)
        context.setTextureAt(0, nullptr);
    context.setVertexBufferAt(2, nullptr);
    context.setVertexBufferAt(1, nullptr);
    context.setVertexBufferAt(0, nullptr);
}

void QuadBatch::render(core::RenderSupport& support, double parentAlpha)
{
    if (mNumQuads == 0)
        return;
    if (joinsSupportBatches(alpha() * parentAlpha)) {
        support.batchQuadBatch(*this, support.blendModeName());
        return;
    }
    // What the support has collected so far lies beneath this batch, so it has to be drawn first.
    support.finishQuadBatch();
    support.raiseDrawCount(1);
    renderCustom(support.mvpMatrix(), alpha() * parentAlpha, support.blendMode());
}

Rectangle QuadBatch::getBounds(DisplayObject* targetSpace)
{
    if (targetSpace == this)
        return mVertexData.getBounds(nullptr, 0, mNumQuads * 4);
    const Matrix matrix = getTransformationMatrix(targetSpace);
    return mVertexData.getBounds(&matrix, 0, mNumQuads * 4);
}

void QuadBatch::reset()
{
    // Vertices, indices and buffers stay, so refilling up to the old capacity needs no growth. The
    // premultiplied flag and mTinted are left as they are too; the first quad added next sets
    // them.
    mNumQuads = 0;
    setTexture(nullptr);
    mSmoothing = noName();
    mSyncRequired = true;
    // The support's batches are refilled every frame outside any tree; only a batch shown
    // in one changes the picture.
    if (parent())
        markStageChanged();
}

void QuadBatch::addImage(Quad& image, double parentAlpha, const Matrix* modelViewMatrix, std::string_view blendMode)
{
    if (auto* img = dynamic_cast<Image*>(&image))
        addQuad(image, parentAlpha, img->texture(), img->smoothing(), modelViewMatrix, blendMode);
    else
        addQuad(image, parentAlpha, nullptr, {}, modelViewMatrix, blendMode);
}

void QuadBatch::addQuad(Quad& quad, double parentAlpha, const Ref<textures::Texture>& texture,
    std::string_view smoothing, const Matrix* modelViewMatrix, std::string_view blendMode)
{
    addQuad(quad, parentAlpha, texture, utils::InternedName(smoothing),
        modelViewMatrix ? *modelViewMatrix : quad.transformationMatrix(), utils::InternedName(blendMode));
}

void QuadBatch::setTexture(const Ref<textures::Texture>& texture)
{
    mTexture = texture;
    if (texture)
        mTextureBase = texture->base();
    else
        mTextureBase.reset();
}

void QuadBatch::appendQuadInGeneral(Quad& quad, const Matrix& matrix, double alpha)
{
    if (mNumQuads >= capacity())
        expand();
    const int32_t vertexID = mNumQuads * 4;
    if (quad.batchFormIsRectangle()) {
        const Quad::BatchRectangle& r = quad.batchRectangle();
        if (fadesInPlace(r, alpha, mVertexData.premultipliedAlpha())) {
            appendRectangle(r, matrix, alpha);
        } else {
            // The fade in two steps: write at full alpha, then let scaleAlpha work on the four new
            // vertices. vertexID was computed before the append, so it still points at them.
            appendRectangle(r, matrix, 1.0);
            mVertexData.scaleAlpha(vertexID, alpha, 4);
        }
        return;
    }
    constexpr int32_t kStride = utils::VertexData::ELEMENTS_PER_VERTEX;
    // Taken after expand, which may move the vertex data.
    float* target = mVertexData.rawData().data() + static_cast<size_t>(vertexID) * kStride;
    const bool pma = mVertexData.premultipliedAlpha();
    const float f = static_cast<float>(alpha);
    // Faded in the same pass when no vertex needs scaleAlpha's floor (a premultiplied alpha
    // falling under it, or stored as 0): the same numbers as copying, then scaling.
    auto fadesHere = [alpha](float a) { return a * alpha >= 0.001 && a != 0; };
    // A straight alpha needs no check. With premultiplied colours all four vertices must pass: a
    // stored alpha of 1 faded by 0.5 gives 0.5 and passes, while a fade of 0.0005 falls under
    // 0.001 and leaves the quad to scaleAlpha.
    bool fadeHere = alpha != 1.0;
    const float* source = quad.batchVertices().data();
    if (fadeHere && pma) {
        for (int32_t o = 0; o < 4 * kStride; o += kStride)
            fadeHere = fadeHere && fadesHere(source[o + 5]);
    }
    for (int32_t o = 0; o < 4 * kStride; o += kStride) {
        const double x = source[o], y = source[o + 1];
        float* t = target + o;
        t[0] = static_cast<float>(matrix.a * x + matrix.c * y + matrix.tx);
        t[1] = static_cast<float>(matrix.d * y + matrix.b * x + matrix.ty);
        // Premultiplied colour fades with its alpha: (0.8, 0.4, 0, 1) at 0.5 becomes (0.4, 0.2, 0,
        // 0.5). Straight colour keeps its numbers, and the alpha in t[5] alone changes.
        if (fadeHere && pma) {
            t[2] = source[o + 2] * f;
            t[3] = source[o + 3] * f;
            t[4] = source[o + 4] * f;
        } else {
            t[2] = source[o + 2];
            t[3] = source[o + 3];
            t[4] = source[o + 4];
        }
        t[5] = fadeHere ? static_cast<float>(source[o + 5] * alpha) : source[o + 5];
        t[6] = source[o + 6];
        t[7] = source[o + 7];
    }
    if (alpha != 1.0 && !fadeHere)
        mVertexData.scaleAlpha(vertexID, alpha, 4);
    mSyncRequired = true;
    ++mNumQuads;
}

void QuadBatch::addQuad(Quad& quad, double parentAlpha, const Ref<textures::Texture>& texture,
    utils::InternedName smoothing, const Matrix& modelViewMatrix, utils::InternedName blendMode)
{
    if (parent())
        markStageChanged();
    if (mNumQuads + 1 > capacity())
        expand();
    // An empty batch takes its state from this quad; a later quad is appended without a check, so
    // the caller must have ruled out a state change. The premultiplied flag has to be set before
    // appendQuad, which writes colours according to it.
    if (mNumQuads == 0) {
        setBlendModeName(blendMode == noName() ? quad.blendModeName() : blendMode);
        setTexture(texture);
        mTinted = false;
        mSmoothing = smoothing;
        mVertexData.setPremultipliedAlpha(texture ? texture->premultipliedAlpha() : true, false);
    }
    // quad.tinted() already covers the quad's own alpha, so takeTint is given the parent's alone.
    takeTint(quad.tinted(), parentAlpha);
    appendQuad(quad, modelViewMatrix, parentAlpha * quad.alpha());
}

bool QuadBatch::addQuadIfSameState(Quad& quad, double parentAlpha, const Ref<textures::Texture>& texture,
    utils::InternedName smoothing, const Matrix& modelViewMatrix, utils::InternedName blendMode)
{
    // When joins declines, isStateChange separates a real difference, answered with false and
    // nothing added, from an empty or full batch, which addQuad starts or grows. On false the
    // caller has to put the quad in another batch.
    if (!joins(texture.get(), smoothing, blendMode)) {
        if (isStateChange(texture.get(), smoothing, blendMode))
            return false;
        if (mNumQuads == 0 || mNumQuads + 1 > capacity()) {
            addQuad(quad, parentAlpha, texture, smoothing, modelViewMatrix, blendMode);
            return true;
        }
    }
    takeTint(quad.tinted(), parentAlpha);
    appendQuad(quad, modelViewMatrix, parentAlpha * quad.alpha());
    return true;
}

void QuadBatch::addQuadBatch(QuadBatch& quadBatch, double parentAlpha, const Matrix* modelViewMatrix,
    std::string_view blendMode)
{
    addQuadBatch(quadBatch, parentAlpha, modelViewMatrix ? *modelViewMatrix : quadBatch.transformationMatrix(),
        blendMode.empty() ? quadBatch.blendModeName() : utils::InternedName(blendMode));
}

void QuadBatch::addQuadBatch(QuadBatch& quadBatch, double parentAlpha, const Matrix& matrix,
    utils::InternedName blendMode)
{
    const double alpha = parentAlpha * quadBatch.alpha();
    const int32_t vertexID = mNumQuads * 4;
    const int32_t numQuads = quadBatch.numQuads();
    if (numQuads == 0)
        return;

    // Grown to the exact sum, not doubled: 10 quads plus 20 at a capacity of 16 make it 30. The
    // data pointers below are taken after this, since growing may move the vertices.
    if (mNumQuads + numQuads > capacity())
        expand(mNumQuads + numQuads);
    if (parent())
        markStageChanged();
    if (mNumQuads == 0) {
        setBlendModeName(blendMode);
        setTexture(quadBatch.mTexture);
        mTinted = false;
        mSmoothing = quadBatch.mSmoothing;
        mVertexData.setPremultipliedAlpha(quadBatch.mVertexData.premultipliedAlpha(), false);
    }
    takeTint(quadBatch.mTinted, alpha);

    // Copied and moved in one pass, in the numbers copying then moving would give.
    constexpr int32_t kStride = utils::VertexData::ELEMENTS_PER_VERTEX;
    const float* source = quadBatch.mVertexData.rawData().data();
    float* target = mVertexData.rawData().data() + static_cast<size_t>(vertexID) * kStride;
    const int32_t count = numQuads * 4 * kStride;
    for (int32_t o = 0; o < count; o += kStride) {
        const double x = source[o], y = source[o + 1];
        target[o] = static_cast<float>(matrix.a * x + matrix.c * y + matrix.tx);
        target[o + 1] = static_cast<float>(matrix.d * y + matrix.b * x + matrix.ty);
        // Colour and texture coordinates do not depend on the matrix, so the remaining six floats
        // are copied as they are; alpha follows in a separate pass over the new vertices.
        __builtin_memcpy(target + o + 2, source + o + 2, (kStride - 2) * sizeof(float));
    }
    if (alpha != 1.0)
        mVertexData.scaleAlpha(vertexID, alpha, numQuads * 4);
    mSyncRequired = true;
    mNumQuads += numQuads;
}

bool QuadBatch::isStateChange(const textures::Texture* texture, std::string_view smoothing, std::string_view blendMode,
    int32_t numQuads) const
{
    return isStateChange(texture, utils::InternedName(smoothing), utils::InternedName(blendMode), numQuads);
}

bool QuadBatch::isStateChange(const textures::Texture* texture, utils::InternedName smoothing,
    utils::InternedName blendMode, int32_t numQuads) const
{
    // An empty batch accepts any state, because the first quad sets it. Tint is not compared
    // below: textured batches draw with the tinted program either way.
    if (mNumQuads == 0)
        return false;
    if (mNumQuads + numQuads > MAX_NUM_QUADS)
        return true;
    if (!mTexture && !texture)
        return blendModeName() != blendMode;
    if (!mTexture || !texture)
        return true;
    // Different textures may share a batch when they have the same base, as two regions of one
    // atlas do: an image's texture coordinates already point into the root.
    if (mTexture.get() != texture && !sharesBase(*texture))
        return true;
    return mSmoothing != smoothing || blendModeName() != blendMode;
}

void QuadBatch::compile(DisplayObject& object, std::vector<Ref<QuadBatch>>& quadBatches)
{
    // An ID of -1 marks the root call. The identity matrix puts the batches in the object's own
    // space: its own position is not applied, its descendants' are.
    compileObject(object, quadBatches, -1, Matrix(), 1.0, {}, false);
}

// Returns the number of the batch written last, from which the next sibling continues, so the
// tree's drawing order becomes the order of the list. The alpha passed in leaves out the object's
// own: a container multiplies its own in for its children, while addQuad and addQuadBatch do so
// for a quad or a batch. A quad of alpha 0.5 in a nested container of alpha 0.5 ends at 0.25.
int32_t QuadBatch::compileObject(DisplayObject& object, std::vector<Ref<QuadBatch>>& quadBatches, int32_t quadBatchID,
    const Matrix& transformationMatrix, double alpha, std::string_view blendMode, bool ignoreCurrentFilter)
{
    bool isRootObject = false;
    double objectAlpha = object.alpha();

    if (quadBatchID == -1) {
        isRootObject = true;
        quadBatchID = 0;
        objectAlpha = 1.0;
        blendMode = object.blendMode();
        if (quadBatches.empty())
            quadBatches.push_back(runtime::make<QuadBatch>());
        else
            quadBatches[0]->reset();
    }

    filters::FragmentFilter* filter = object.filter().get();
    // ABOVE compiles the object first and the filter's output over it, BELOW the other way round;
    // with another mode the output stands alone. The inner calls on the object ignore its filter,
    // otherwise they would come back here without end.
    if (filter && !ignoreCurrentFilter) {
        if (filter->mode() == filters::FragmentFilterMode::ABOVE)
            quadBatchID = compileObject(object, quadBatches, quadBatchID, transformationMatrix, alpha, blendMode, true);
        // Held: the output may be a fresh batch that nothing else keeps.
        const Ref<QuadBatch> output = filter->compile(object);
        quadBatchID = compileObject(*output, quadBatches, quadBatchID, transformationMatrix, alpha, blendMode, false);
        if (filter->mode() == filters::FragmentFilterMode::BELOW)
            quadBatchID = compileObject(object, quadBatches, quadBatchID, transformationMatrix, alpha, blendMode, true);
    } else if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
        const int32_t numChildren = container->numChildren();
        Matrix childMatrix;
        for (int32_t i = 0; i < numChildren; ++i) {
            Ref<DisplayObject> child = container->getChildAt(i);
            if (child->alpha() == 0 || !child->visible() || child->scaleX() == 0 || child->scaleY() == 0)
                continue;
            std::string_view childBlendMode = child->blendMode() == BlendMode::AUTO
                ? blendMode : std::string_view(child->blendMode());
            // Started afresh from the parent's matrix for each child; otherwise one child's
            // transformation would move the next.
            childMatrix = transformationMatrix;
            core::RenderSupport::transformMatrixForObject(childMatrix, *child);
            quadBatchID = compileObject(*child, quadBatches, quadBatchID, childMatrix, alpha * objectAlpha,
                childBlendMode, false);
        }
    } else if (auto* quad = dynamic_cast<Quad*>(&object)) {
        auto* image = dynamic_cast<Image*>(quad);
        static const Ref<textures::Texture> kNoTexture;
        const Ref<textures::Texture>& texture = image ? image->texture() : kNoTexture;
        std::string_view smoothing = image ? std::string_view(image->smoothing()) : std::string_view();
        if (quadBatches[quadBatchID]->isStateChange(texture.get(), smoothing, blendMode, 1)) {
            // On a change of state the next batch in the list is taken, reused from an earlier
            // compile when there is one. It is reset before use, as it may still hold that
            // compile's quads.
            ++quadBatchID;
            if (static_cast<int32_t>(quadBatches.size()) <= quadBatchID)
                quadBatches.push_back(runtime::make<QuadBatch>());
            quadBatches[quadBatchID]->reset();
        }
        quadBatches[quadBatchID]->addQuad(*quad, alpha, texture, smoothing, &transformationMatrix, blendMode);
    } else if (auto* batch = dynamic_cast<QuadBatch*>(&object)) {
        if (quadBatches[quadBatchID]->isStateChange(batch->mTexture.get(), batch->mSmoothing, blendMode,
                batch->numQuads())) {
            ++quadBatchID;
            if (static_cast<int32_t>(quadBatches.size()) <= quadBatchID)
                quadBatches.push_back(runtime::make<QuadBatch>());
            quadBatches[quadBatchID]->reset();
        }
        quadBatches[quadBatchID]->addQuadBatch(*batch, alpha, &transformationMatrix, blendMode);
    } else {
        throw runtime::Error("Unsupported display object: " + object.className());
    }

    if (isRootObject) {
        // Trimming is left to the root call, as a nested one cannot tell whether a later sibling
        // needs the next batch. With 5 batches from before and number 2 the last one written, two
        // are disposed and three remain.
        while (static_cast<int32_t>(quadBatches.size()) > quadBatchID + 1) {
            quadBatches.back()->dispose();
            quadBatches.pop_back();
        }
    }
    return quadBatchID;
}

const std::string& QuadBatch::getImageProgramName(bool tinted, bool mipMap, bool repeat, std::string_view format,
    std::string_view smoothing)
{
    return programName(imageProgramBits(tinted, mipMap, repeat, format, smoothing));
}

void QuadBatch::registerPrograms()
{
    core::Engine* engine = core::Engine::current();
    // The quad program stands for the whole set: once it is registered the call returns at once,
    // which keeps the repeated calls from expand cheap. Without an engine nothing is registered
    // here, and programFor tries again when a draw misses its program.
    if (!engine || engine->hasProgram(QUAD_PROGRAM_NAME))
        return;

    com::toolbox::utils::ShaderAssembler vertexAssembler(false);
    com::toolbox::utils::ShaderAssembler fragmentAssembler(false);
    engine->registerProgram(QUAD_PROGRAM_NAME, vertexAssembler.assemble("vertex", kQuadVertexProgram),
        fragmentAssembler.assemble("fragment", kQuadFragmentProgram));

    static constexpr const char* kSmoothings[] = { "none", "bilinear", "trilinear" };
    static constexpr const char* kFormats[] = { "bgra", "compressed", "compressedAlpha" };
    for (bool tinted : { true, false }) {
        // The vertex program depends on the tint alone, so it is assembled once per tint and
        // shared. The loops give 2 x 2 x 2 x 3 x 3 = 72 image programs beside the quad program.
        auto vertexProgram = vertexAssembler.assemble("vertex", tinted ? kTintedVertexProgram : kPlainVertexProgram);
        const char* fragmentText = tinted ? kTintedFragmentProgram : kPlainFragmentProgram;
        for (bool repeat : { true, false })
            for (bool mipMap : { true, false })
                for (const char* smoothing : kSmoothings)
                    for (const char* format : kFormats) {
                        auto fragmentProgram = fragmentAssembler.assemble("fragment",
                            withSamplerOptions(fragmentText, samplerOptions(repeat, mipMap, smoothing, format)));
                        engine->registerProgram(getImageProgramName(tinted, mipMap, repeat, format, smoothing),
                            vertexProgram, fragmentProgram);
                    }
    }
}

}
