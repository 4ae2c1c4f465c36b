#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/utils/VertexData.h"
#include "runtime/Subscription.h"
#include "runtime/geom/Matrix3D.h"

namespace runtime::gpu {
class GpuIndexBuffer;
class GpuVertexBuffer;
}

namespace runtime::gpu::textures {
class Texture;
}

namespace engine::textures {
class Texture;
}

namespace engine::display {

class Quad;

// Quads that share one render state (texture base, repeat, smoothing, tint, blend mode),
// drawn with a single draw call. Also owns the engine's shader programs.
class QuadBatch : public DisplayObject {
public:
    static constexpr const char* QUAD_PROGRAM_NAME = "QB_q";
    // More quads than this never share a batch.
    static constexpr int32_t MAX_NUM_QUADS = 8192;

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
    // The render walk's usual case, decided inline: a textured quad of this batch's state,
    // with room left. When it holds, appendQuad adds the quad; when not, addQuadIfSameState
    // decides.
    bool joins(bool tinted, double parentAlpha, const textures::Texture* texture, utils::InternedName smoothing,
        utils::InternedName blendMode) const
    {
        return mNumQuads != 0 && mNumQuads < MAX_NUM_QUADS && mNumQuads < capacity() && texture && mTexture
            && mSmoothing == smoothing && (mTexture.get() == texture || sharesBase(*texture))
            && mTinted == (tinted || parentAlpha != 1.0) && blendModeName() == blendMode;
    }
    // Writes one quad's vertices at the end of the batch, moved by the matrix and faded by
    // alpha. Its state is not checked: the quad draws with the batch's.
    void appendQuad(Quad& quad, const Matrix& matrix, double alpha);
    // Whether quads with this state need a new batch.
    bool isStateChange(bool tinted, double parentAlpha, const textures::Texture* texture, std::string_view smoothing,
        std::string_view blendMode, int32_t numQuads = 1) const;
    bool isStateChange(bool tinted, double parentAlpha, const textures::Texture* texture,
        utils::InternedName smoothing, utils::InternedName blendMode, int32_t numQuads = 1) const;

    int32_t numQuads() const { return mNumQuads; }
    bool tinted() const { return mTinted; }
    const runtime::Ref<textures::Texture>& texture() const { return mTexture; }
    const std::string& smoothing() const { return mSmoothing; }
    int32_t capacity() const { return mVertexData.numVertices() / 4; }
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
    void onContextCreated();
    // Takes the texture and what follows from it for the quads to come.
    void setTexture(const runtime::Ref<textures::Texture>& texture);
    // Whether another texture draws as the batch's (which it must have): the same base and
    // repeat. Asking costs two virtual calls.
    bool sharesBase(const textures::Texture& texture) const;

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
    std::vector<uint32_t> mIndexData;
    runtime::Ref<runtime::gpu::GpuIndexBuffer> mIndexBuffer;
    // Our listener for a new context on the GpuStage.
    runtime::Subscription mContextCreated;
};

}
