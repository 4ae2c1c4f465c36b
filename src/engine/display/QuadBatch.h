#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RenderSupport.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Quad.h"
#include "engine/textures/Texture.h"
#include "engine/utils/VertexData.h"
#include "runtime/geom/Matrix3D.h"
#include "engine/Forward.h"
#include "runtime/Forward.h"

namespace engine::display {

// Quads that share one render state (texture base, repeat, smoothing, tint, blend mode),
// drawn with a single draw call. Also owns the engine's shader programs.
class QuadBatch : public DisplayObject {
public:
    static constexpr const char* QUAD_PROGRAM_NAME = "QB_q";
    // More quads than this never share a batch.
    static constexpr int32_t MAX_NUM_QUADS = 8192;
    // What one batch can hold at all: its vertices are counted by 16-bit indices.
    static constexpr int32_t MAX_CAPACITY = 16384;

    QuadBatch();
    ~QuadBatch() override;

    std::string className() const override { return "engine.display::QuadBatch"; }

    void dispose() override;
    Rectangle getBounds(DisplayObject* targetSpace) override;
    void render(core::RenderSupport& support, double parentAlpha) override;

    runtime::Ref<QuadBatch> clone() const;
    // A negative capacity doubles the current one (16 for an empty batch).
    void expand(int32_t newCapacity = -1);
    void createBuffers();
    void syncBuffers();
    // An empty blend mode means the batch's own.
    void renderCustom(const Matrix& mvpMatrix, double parentAlpha = 1.0, std::string_view blendMode = {});
    // The same for a batch of the render support: its quads go to the support's shared buffer
    // and draw from there (from its own buffer when they do not fit).
    void renderShared(const Matrix& mvpMatrix, core::SharedQuadBuffer& shared);
    void reset();
    void addImage(Quad& image, double parentAlpha = 1.0, const Matrix* modelViewMatrix = nullptr,
        std::string_view blendMode = {});
    void addQuad(Quad& quad, double parentAlpha = 1.0, const runtime::Ref<textures::Texture>& texture = nullptr,
        std::string_view smoothing = {}, const Matrix* modelViewMatrix = nullptr, std::string_view blendMode = {});
    // The render walk's form, once per object: names compared by address, the matrix given.
    void addQuad(Quad& quad, double parentAlpha, const runtime::Ref<textures::Texture>& texture,
        utils::InternedName smoothing, const Matrix& modelViewMatrix, utils::InternedName blendMode);
    // The same, unless the quad's state needs a new batch: then it adds nothing and says so.
    bool addQuadIfSameState(Quad& quad, double parentAlpha, const runtime::Ref<textures::Texture>& texture,
        utils::InternedName smoothing, const Matrix& modelViewMatrix, utils::InternedName blendMode);
    void addQuadBatch(QuadBatch& quadBatch, double parentAlpha = 1.0, const Matrix* modelViewMatrix = nullptr,
        std::string_view blendMode = {});
    void addQuadBatch(QuadBatch& quadBatch, double parentAlpha, const Matrix& modelViewMatrix,
        utils::InternedName blendMode);
    // The form the render walk takes for a batch in the tree (a text's, a flattened sprite's):
    // its quads join the support's batches like any other quads, in their place, unless they
    // are faded (the draw fades them as the shader would) or too many for moving them here
    // to cost less than a draw of their own.
    bool joinsSupportBatches(double alpha) const { return alpha == 1.0 && mNumQuads <= MAX_JOINED_QUADS; }
    static constexpr int32_t MAX_JOINED_QUADS = 256;
    // The render walk's usual case, decided inline: a textured quad of this batch's state,
    // with room left. When it holds, appendJoined adds the quad; when not, addQuadIfSameState
    // decides. Tint is no part of the state: every vertex carries its colour, white for an
    // untinted quad, and a batch holding any tinted quad draws all of them with the colour
    // (a texel times exact white is the texel).
    bool joins(const textures::Texture* texture, utils::InternedName smoothing, utils::InternedName blendMode) const
    {
        return mNumQuads != 0 && mNumQuads < MAX_NUM_QUADS && mNumQuads < capacity() && texture && mTexture
            && mSmoothing == smoothing && (mTexture.get() == texture || sharesBase(*texture))
            && blendModeName() == blendMode;
    }
    // Writes one quad's vertices at the end of the batch, moved by the matrix and faded by
    // alpha. Its state is not checked: the quad draws with the batch's. The usual quad, an
    // upright rectangle that fits and fades in one pass, is written here without a call.
    [[gnu::always_inline]] void appendQuad(Quad& quad, const Matrix& matrix, double alpha)
    {
        if (mNumQuads < capacity())
            appendWithRoom(quad, matrix, alpha);
        else
            appendQuadInGeneral(quad, matrix, alpha);
    }
    // appendQuad for a quad that joins (which leaves room for it): its tint taken, without a
    // second look at the room, and without a store when the batch is tinted already.
    [[gnu::always_inline]] void appendJoined(Quad& quad, const Matrix& matrix, double parentAlpha, double alpha)
    {
        if (!mTinted && (quad.tinted() || parentAlpha != 1.0) && mTexture)
            mTinted = true;
        appendWithRoom(quad, matrix, alpha);
    }
    // Quads that follow one another in the walk and all join this batch as its usual case (a
    // current rectangle of the same smoothing, a texture on the same base, fading in place,
    // with room), written one after the other with what the batch checks held in the run:
    // opened after a quad joined the batch, closed before anything else touches it.
    struct QuadRun {
        float* target = nullptr;
        // Quads written, and how many fitted when the run opened.
        int32_t added = 0;
        int32_t room = 0;
        bool tinted = false;
        bool premultiplied = true;
        uint8_t smoothingKey = 0;
        // The last texture that joined: its neighbour usually shows the same.
        const textures::Texture* texture = nullptr;
        // What another texture must share with the batch's to join: base and repeat.
        const runtime::gpu::textures::Texture* base = nullptr;
        bool repeat = false;

        // Whether a quad of that texture draws with the run's state.
        bool takes(const textures::Texture* quadTexture)
        {
            if (quadTexture == texture)
                return true;
            if (!quadTexture || quadTexture->base().get() != base || quadTexture->repeat() != repeat)
                return false;
            texture = quadTexture;
            return true;
        }
        bool fadesInPlace(const Quad::BatchRectangle& r, double alpha) const
        {
            return QuadBatch::fadesInPlace(r, alpha, premultiplied);
        }
        // A quad faded by `alpha` other than 1 sets `tinted` itself.
        [[gnu::always_inline]] void append(const Quad& quad, const WalkPlacement& matrix, double alpha)
        {
            tinted = tinted || quad.hasTintedVertex();
            writeRectangle(target, quad.batchRectangle(), matrix, alpha, premultiplied);
            target += 4 * kVertexStride;
            ++added;
        }
    };
    // Opens a run after `last`, the quad the walk just gave the batch; false when the batch
    // does not hold it as its usual case (then the walk goes on quad by quad).
    bool openRun(QuadRun& run, const Quad& last, utils::InternedName blendMode, double parentAlpha)
    {
        const textures::Texture* texture = last.shownTexture();
        if (mNumQuads == 0 || !texture || !mTexture || mSmoothing != last.smoothingName()
            || !(mTexture.get() == texture || sharesBase(*texture)) || blendModeName() != blendMode)
            return false;
        run.target = mVertexData.rawData().data() + static_cast<size_t>(mNumQuads) * 4 * kVertexStride;
        run.added = 0;
        run.room = std::min(MAX_NUM_QUADS, capacity()) - mNumQuads;
        if (run.room <= 0)
            return false;
        run.tinted = mTinted || parentAlpha != 1.0;
        run.premultiplied = mVertexData.premultipliedAlpha();
        run.smoothingKey = last.smoothingKey();
        run.texture = texture;
        run.base = mTextureBase.get();
        run.repeat = mTexture->repeat();
        return true;
    }
    void closeRun(const QuadRun& run)
    {
        if (run.added == 0)
            return;
        mNumQuads += run.added;
        mTinted = run.tinted;
        mSyncRequired = true;
    }
    // A quad drawn tinted (or faded by its parent) makes the batch draw with the colours; a
    // batch without a texture always does.
    void takeTint(bool tinted, double parentAlpha) { mTinted = mTinted || (mTexture && (tinted || parentAlpha != 1.0)); }
    // Whether quads with this state need a new batch.
    bool isStateChange(const textures::Texture* texture, std::string_view smoothing, std::string_view blendMode,
        int32_t numQuads = 1) const;
    bool isStateChange(const textures::Texture* texture, utils::InternedName smoothing, utils::InternedName blendMode,
        int32_t numQuads = 1) const;

    // Asks ahead for what filling the empty batch reads: first its own fields, then, once those
    // are in, its rarely set fields and first vertices. Between the two and the filling the
    // support makes a draw, time enough for memory to answer.
    void prefetchFields() const
    {
        const char* start = reinterpret_cast<const char*>(this);
        for (size_t offset = 0; offset < sizeof(QuadBatch); offset += 64)
            __builtin_prefetch(start + offset, 1);
    }
    void prefetchContents() const
    {
        prefetchCold();
        if (mVertexData.numVertices() != 0)
            __builtin_prefetch(mVertexData.rawData().data(), 1);
    }

    int32_t numQuads() const { return mNumQuads; }
    bool tinted() const { return mTinted; }
    const runtime::Ref<textures::Texture>& texture() const { return mTexture; }
    const std::string& smoothing() const { return mSmoothing; }
    utils::InternedName smoothingName() const { return mSmoothing; }
    // The count of vertices is never negative: divided as unsigned, it takes one shift.
    int32_t capacity() const { return static_cast<int32_t>(static_cast<uint32_t>(mVertexData.numVertices()) / 4); }
    const utils::FloatVertexData& vertexData() const { return mVertexData; }

    // Turns a subtree into batches, reusing those in the vector and disposing the surplus.
    static void compile(DisplayObject& object, std::vector<runtime::Ref<QuadBatch>>& quadBatches);
    // Returns the index of the last batch used.
    static int32_t compileObject(DisplayObject& object, std::vector<runtime::Ref<QuadBatch>>& quadBatches,
        int32_t quadBatchID, const Matrix& transformationMatrix, double alpha = 1.0, std::string_view blendMode = {},
        bool ignoreCurrentFilter = false);
    static const std::string& getImageProgramName(bool tinted, bool mipMap = true, bool repeat = false,
        std::string_view format = "bgra", std::string_view smoothing = "bilinear");
    // Assembles and registers every program once per context.
    static void registerPrograms();

private:
    void releaseBuffers();
    // False for a texture that went with its owner (reported).
    bool drawable() const;
    // Draws the quads from firstQuad on of the buffers; with allAttributes, each attribute is
    // read whether the program takes it or not, so that every draw from a buffer shares one
    // layout.
    void draw(const Matrix& mvpMatrix, double parentAlpha, std::string_view blendMode,
        const runtime::Ref<runtime::gpu::GpuVertexBuffer>& vertexBuffer,
        const runtime::Ref<runtime::gpu::GpuIndexBuffer>& indexBuffer, int32_t firstQuad, bool allAttributes);
    // Takes the texture and what follows from it for the quads to come.
    void setTexture(const runtime::Ref<textures::Texture>& texture);
    // Whether another texture draws as the batch's (which it must have): the same base and
    // repeat.
    bool sharesBase(const textures::Texture& texture) const
    {
        return mTextureBase == texture.base() && mTexture->repeat() == texture.repeat();
    }

    // Two or four numbers that one instruction adds, multiplies or converts together, each half
    // as the single-number operation would: the same results, in fewer steps.
    using Double2 = double __attribute__((vector_size(16)));
    using Float2 = float __attribute__((vector_size(8)));
    using Float4 = float __attribute__((vector_size(16)));

    // Whether the rectangle fades as it is written: a premultiplied alpha that would fall under
    // scaleAlpha's floor takes the copy-then-scale path instead. (One stored as 0 falls under
    // it too, whatever the factor: zero times a number is zero, times the rest not a number.)
    static bool fadesInPlace(const Quad::BatchRectangle& r, double alpha, bool premultiplied)
    {
        return alpha == 1.0 || !premultiplied || r.alpha * alpha >= 0.001;
    }
    static constexpr int32_t kVertexStride = utils::VertexData::ELEMENTS_PER_VERTEX;
    // A pair converted to floats in the low half (of which only that half is stored): one
    // instruction, where a two-float vector takes a second to clear the high half.
    [[gnu::always_inline]] static Float4 lowFloats(Double2 pair)
    {
#if defined(__SSE2__)
        return __builtin_ia32_cvtpd2ps(pair);
#else
        const Float2 low = __builtin_convertvector(pair, Float2);
        return Float4 { low[0], low[1], 0, 0 };
#endif
    }
    // Writes a rectangle that fades in place at `target`, moved by the placement's matrix: the
    // same numbers as copying, moving, then scaling its alpha.
    [[gnu::always_inline]] static void writeRectangle(float* target, const Quad::BatchRectangle& r,
        const WalkPlacement& matrix, double alpha, bool premultiplied)
    {
        Float4 colour;
        static_assert(offsetof(Quad::BatchRectangle, alpha) - offsetof(Quad::BatchRectangle, red) == 3 * sizeof(float));
        __builtin_memcpy(&colour, &r.red, sizeof colour);
        if (alpha != 1.0) {
            if (premultiplied) {
                const float f = static_cast<float>(alpha);
                colour *= Float4 { f, f, f, 1 };
            }
            colour[3] = static_cast<float>(r.alpha * alpha);
        }
        // Each product once for the two corners that share it, in pairs: (a, b) times a column's
        // x, (c, d) times a row's y. Read before the first write, which the compiler must assume
        // could change the rectangle.
        const Double2 left = matrix.ab * static_cast<double>(r.left);
        const Double2 right = matrix.ab * static_cast<double>(r.right);
        const Double2 top = matrix.cd * static_cast<double>(r.top);
        const Double2 bottom = matrix.cd * static_cast<double>(r.bottom);
        // The top left and bottom right texture corners stand in the rectangle as pairs.
        static_assert(offsetof(Quad::BatchRectangle, vTop) - offsetof(Quad::BatchRectangle, uLeft) == sizeof(float)
            && offsetof(Quad::BatchRectangle, vBottom) - offsetof(Quad::BatchRectangle, uRight) == sizeof(float));
        Float2 topLeft, bottomRight;
        __builtin_memcpy(&topLeft, &r.uLeft, sizeof topLeft);
        __builtin_memcpy(&bottomRight, &r.uRight, sizeof bottomRight);
        const Float2 topRight { bottomRight[0], topLeft[1] };
        const Float2 bottomLeft { topLeft[0], bottomRight[1] };
        // x is a * x + c * y + tx and y is d * y + b * x + ty: the first two terms in either
        // order, as an addition's operands swapped give the same number.
        auto corner = [&](float* t, Double2 column, Double2 row, Float2 texCoords) {
            const Float4 position = lowFloats(column + row + matrix.t);
            __builtin_memcpy(t, &position, 2 * sizeof(float));
            __builtin_memcpy(t + 2, &colour, sizeof colour);
            __builtin_memcpy(t + 6, &texCoords, sizeof texCoords);
        };
        corner(target, left, top, topLeft);
        corner(target + kVertexStride, right, top, topRight);
        corner(target + 2 * kVertexStride, left, bottom, bottomLeft);
        corner(target + 3 * kVertexStride, right, bottom, bottomRight);
    }
    [[gnu::always_inline]] void appendRectangle(const Quad::BatchRectangle& r, const Matrix& matrix, double alpha)
    {
        writeRectangle(mVertexData.rawData().data() + static_cast<size_t>(mNumQuads) * 4 * kVertexStride, r,
            WalkPlacement::of(matrix), alpha, mVertexData.premultipliedAlpha());
        mSyncRequired = true;
        ++mNumQuads;
    }
    [[gnu::always_inline]] void appendWithRoom(Quad& quad, const Matrix& matrix, double alpha)
    {
        if (quad.batchFormIsRectangle()
            && fadesInPlace(quad.batchRectangle(), alpha, mVertexData.premultipliedAlpha())) {
            appendRectangle(quad.batchRectangle(), matrix, alpha);
        } else {
            // A copy for the call, so that the walk's matrix stays in registers on its usual path.
            const Matrix copy = matrix;
            appendQuadInGeneral(quad, copy, alpha);
        }
    }
    // Any quad: makes room, and writes vertices that are not a rectangle or fade with the floor.
    void appendQuadInGeneral(Quad& quad, const Matrix& matrix, double alpha);

    int32_t mNumQuads = 0;
    bool mSyncRequired = false;
    bool mTinted = false;
    runtime::Ref<textures::Texture> mTexture;
    // The texture's native texture, held: another texture on the same one joins the batch
    // without asking for it again.
    runtime::Ref<runtime::gpu::textures::Texture> mTextureBase;
    utils::InternedName mSmoothing;
    // Kept in the form the vertex buffer takes, so it is uploaded as it is.
    utils::FloatVertexData mVertexData { 0, true };
    runtime::Ref<runtime::gpu::GpuVertexBuffer> mVertexBuffer;
    // What the vertex buffer holds from its first vertex, as last sent, when that is known.
    static constexpr int32_t MAX_KEPT_UPLOAD_QUADS = 512;
    std::vector<float> mUploaded;
    int32_t mUploadedQuads = 0;
    // In the width the index buffer and the draws take; a batch never holds more quads than
    // they reach.
    std::vector<uint16_t> mIndexData;
    runtime::Ref<runtime::gpu::GpuIndexBuffer> mIndexBuffer;
};

[[gnu::always_inline]] inline void Quad::renderWith(core::RenderSupport& support, const Matrix& modelView, double parentAlpha)
{
    // Most quads join the batch being filled; the support's own path starts the next one.
    QuadBatch& batch = support.currentQuadBatch();
    const utils::InternedName smoothing = smoothingName();
    if (batch.joins(mQuadTexture, smoothing, support.blendModeName())) {
        batch.appendJoined(*this, modelView, parentAlpha, parentAlpha * alpha());
    } else {
        support.modelViewMatrix() = modelView;
        support.batchQuad(*this, parentAlpha, mTexture, smoothing);
    }
}

}
