#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Quad.h"
#include "engine/Forward.h"
#include "runtime/Forward.h"

namespace engine::display {

// A quad that shows a texture. It is listed with the texture it was created on and with the
// one it shows, so a texture it shows is not disposed under it; leaving a texture that is
// neither drops that entry, so an image switched across any number of textures (the shared
// glyph image of the bitmap-font renderer) stays listed twice at most. Disposing the image
// unregisters it from the texture it shows; the first texture keeps it listed until the image
// is destroyed. Final, so that a moving image's setters are called without the virtual call.
class Image final : public Quad {
public:
    // ArgumentError "Texture cannot be null".
    explicit Image(runtime::Ref<textures::Texture> texture);
    ~Image() override;

    std::string className() const override { return "engine.display::Image"; }

    static runtime::Ref<Image> fromBitmap(const runtime::Ref<runtime::display::Bitmap>& bitmap,
        bool generateMipMaps = true, double scale = 1);

    void dispose() override;
    void copyVertexDataTo(utils::VertexData& targetData, int32_t targetVertexID = 0) override;

    // Takes the size of the texture (its frame, when it has one).
    void readjustSize();
    void setTexCoords(int32_t vertexID, const Point& coords);
    Point getTexCoords(int32_t vertexID) const;
    const runtime::Ref<textures::Texture>& texture() const { return heldTexture(); }
    // The size stays until readjustSize.
    void setTexture(const runtime::Ref<textures::Texture>& value);
    const std::string& smoothing() const { return smoothingName().str(); }
    using Quad::smoothingName;
    // ArgumentError "Invalid smoothing mode: " for an unknown name.
    void setSmoothing(std::string_view value);

protected:
    void updateBatchVertices(BatchVertices& target) override;

private:
    // The vertices as drawn: moved by the texture's frame, texture coordinates mapped into its
    // root. Made on demand in memory shared by all images and valid until the next call: they
    // are needed only after a change, and a copy kept per image cost each its own block.
    const utils::VertexData& adjustedVertexData() const;

    bool mDisposed = false;
    // The texture the image was created on, which lists it for the image's whole life.
    std::weak_ptr<textures::Texture> mFirstTexture;
};

}
