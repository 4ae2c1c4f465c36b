#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/display/DisplayObject.h"
#include "engine/utils/VertexData.h"
#include "engine/Forward.h"

namespace engine::display {

// A rectangle of four coloured vertices (top-left, top-right, bottom-left, bottom-right),
// drawn without a texture.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, uint32_t color = 0xFFFFFF, bool premultipliedAlpha = true);

    std::string className() const override { return "engine.display::Quad"; }

    Rectangle getBounds(DisplayObject* targetSpace) override;
    void render(core::RenderSupport& support, double parentAlpha) final;
    // Render with the model-view matrix given: the support's is set only where the quad takes
    // the support's own path. Defined inline with QuadBatch, which it fills.
    void renderWith(core::RenderSupport& support, const Matrix& modelView, double parentAlpha);

    uint32_t getVertexColor(int32_t vertexID) const { return mVertexData.getColor(vertexID); }
    void setVertexColor(int32_t vertexID, uint32_t color);
    double getVertexAlpha(int32_t vertexID) const { return mVertexData.getAlpha(vertexID); }
    void setVertexAlpha(int32_t vertexID, double alpha);
    uint32_t color() const { return mVertexData.getColor(0); }
    void setColor(uint32_t value);

    // Writes the four vertices as they are to be drawn into the target.
    virtual void copyVertexDataTo(utils::VertexData& targetData, int32_t targetVertexID = 0);
    // The four vertices in the form batches keep (eight floats each, as in VertexData),
    // converted once after each change rather than on every frame.
    using BatchVertices = std::array<float, 4 * utils::VertexData::ELEMENTS_PER_VERTEX>;
    // Most quads are an upright rectangle of one colour whose texture coordinates are upright
    // too: kept as its corners and its colour, they take less than half the memory the render
    // walk reads for every quad.
    using BatchRectangle = QuadRectangle;
    // Brings the batch form up to date; then a rectangle gives batchRectangle(), any other
    // quad batchVertices().
    bool batchFormIsRectangle()
    {
        if (mBits.subclass & kBatchFormStale)
            updateBatchForm();
        return (mBits.subclass & kBatchRectangle) != 0;
    }
    const BatchRectangle& batchRectangle() const { return mQuadRectangle; }
    const BatchVertices& batchVertices() const { return *mBatchVertices; }
    // Whether the shader needs per-vertex colour: a vertex is not opaque white, or the quad is
    // faded.
    bool tinted() const { return hasTintedVertex() || alpha() != 1.0; }
    bool hasTintedVertex() const { return (mBits.subclass & kTinted) != 0; }
    // How the texture is sampled; "" for a plain quad.
    utils::InternedName smoothingName() const { return smoothingNames()[mBits.subclass >> kSmoothingShift]; }
    // The smoothing as the walk compares it between neighbours: its bits of the switches.
    uint8_t smoothingKey() const { return mBits.subclass & kSmoothingMask; }
    // Whether the walk may draw an object in a run after a quad of that smoothing: a quad, as
    // drawsInRun() tells, with a batch form that is a rectangle already up to date. Asked of
    // the object, which is known to be a quad only once this holds.
    static bool drawsInRunWith(const DisplayObject& object, uint8_t smoothingKey)
    {
        return object.drawsInRun(kBatchFormStale | kBatchRectangle | kSmoothingMask, kBatchRectangle | smoothingKey);
    }
    // The texture shown, read from the placement's lines; null for a plain quad.
    const textures::Texture* shownTexture() const { return mQuadTexture; }

protected:
    // Called after every change of the vertex data; overrides call this one too.
    virtual void onVertexDataChanged()
    {
        mBits.subclass |= kBatchFormStale;
        // Quads outside any tree are drawn only by their owners (filters, compiled batches),
        // whose own changes mark the stage; one that joins a tree marks it then.
        if (parent())
            markStageChanged();
    }
    // Writes the four vertices as they are to be drawn, in the batch's numbers.
    virtual void updateBatchVertices(BatchVertices& target);

    // Whether a vertex is not opaque white.
    void setTinted(bool value) { mBits.subclass = value ? (mBits.subclass | kTinted) : (mBits.subclass & ~kTinted); }
    // One of the names TextureSmoothing accepts, or "".
    void setSmoothingName(utils::InternedName value);

private:
    // The quad's switches, in the byte the display object keeps for it. The smoothing is kept
    // as its place among the names, in the top bits.
    static constexpr uint8_t kTinted = 1;
    static constexpr uint8_t kBatchFormStale = 2;
    static constexpr uint8_t kBatchRectangle = 4;
    static constexpr int kSmoothingShift = 6;
    static constexpr uint8_t kSmoothingMask = 0xFF << kSmoothingShift & 0xFF;
    // Inline, so the render walk reads the names without a call.
    static const utils::InternedName* smoothingNames()
    {
        static const utils::InternedName* const names = makeSmoothingNames();
        return names;
    }
    static const utils::InternedName* makeSmoothingNames();

    void updateBatchForm();

protected:
    // The texture shown (an image's; none for a plain quad). Set only here, which keeps the
    // walk's copy of its address beside the placement.
    const runtime::Ref<textures::Texture>& heldTexture() const { return mTexture; }
    void holdTexture(runtime::Ref<textures::Texture> texture)
    {
        mTexture = std::move(texture);
        mQuadTexture = mTexture.get();
    }

private:
    runtime::Ref<textures::Texture> mTexture;
    // Only for a quad that is not such a rectangle; kept once made.
    std::unique_ptr<BatchVertices> mBatchVertices;

protected:
    utils::VertexData mVertexData;
};

}
