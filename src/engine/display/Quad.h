#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/display/DisplayObject.h"
#include "engine/utils/VertexData.h"

namespace engine::textures {
class Texture;
}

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
    // walk reads for every quad. Vertex 0 is (left, top), 1 (right, top), 2 (left, bottom) and
    // 3 (right, bottom), in position and in texture coordinates alike.
    struct BatchRectangle {
        float left, top, right, bottom;
        float uLeft, vTop, uRight, vBottom;
        float red, green, blue, alpha;
    };
    // Brings the batch form up to date; then a rectangle gives batchRectangle(), any other
    // quad batchVertices().
    bool batchFormIsRectangle()
    {
        if (mBatchVertexDataInvalid)
            updateBatchForm();
        return mBatchRectangleValid;
    }
    const BatchRectangle& batchRectangle() const { return mBatchRectangle; }
    const BatchVertices& batchVertices() const { return *mBatchVertices; }
    // Whether the shader needs per-vertex colour: a vertex is not opaque white, or the quad is
    // faded.
    bool tinted() const { return mTinted || alpha() != 1.0; }

protected:
    // Called after every change of the vertex data; overrides call this one too.
    virtual void onVertexDataChanged()
    {
        mBatchVertexDataInvalid = true;
        // Quads outside any tree are drawn only by their owners (filters, compiled batches),
        // whose own changes mark the stage; one that joins a tree marks it then.
        if (parent())
            markStageChanged();
    }
    // Writes the four vertices as they are to be drawn, in the batch's numbers.
    virtual void updateBatchVertices(BatchVertices& target);

private:
    void updateBatchForm();

protected:
    // What the render walk reads for every quad comes first, on the cache line after the
    // placement and matrix: the vertices in their batch form, how they are sampled and the
    // texture they are drawn with (an image's; none for a plain quad), whose pointer ends the
    // line (its count, beyond, is read only when a batch takes the texture).
    // Whether a vertex is not opaque white.
    bool mTinted;

private:
    bool mBatchVertexDataInvalid = true;
    bool mBatchRectangleValid = false;
    BatchRectangle mBatchRectangle {};

protected:
    utils::InternedName mSmoothing;
    runtime::Ref<textures::Texture> mTexture;

private:
    // Only for a quad that is not such a rectangle; kept once made.
    std::unique_ptr<BatchVertices> mBatchVertices;

protected:
    utils::VertexData mVertexData;
};

}
