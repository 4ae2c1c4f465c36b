#pragma once

#include <optional>
#include <utility>

#include "engine/textures/Texture.h"

namespace engine::textures {

// A rectangular window onto another texture (an atlas region, or the used part of a padded
// texture). Owns no GPU memory unless it owns its parent.
class SubTexture : public Texture {
public:
    // region in the parent's points; none means the whole parent.
    SubTexture(runtime::Ref<Texture> parentTexture, const runtime::geom::Rectangle* region, bool ownsParent = false);

    std::string className() const override { return "engine.textures::SubTexture"; }

    void dispose() override;
    void adjustVertexData(utils::VertexData& vertexData, int32_t vertexID, int32_t count) override;

    // A region's own size where it was given, exactly: its share of a sheet whose side is not
    // a power of two does not multiply back to it.
    double width() const override { return mRegionSize ? mRegionSize->first : mParent->width() * mClipping.width; }
    double height() const override { return mRegionSize ? mRegionSize->second : mParent->height() * mClipping.height; }
    double nativeWidth() const override;
    double nativeHeight() const override;
    double scale() const override { return mParent->scale(); }
    ConcreteTexture* root() const override { return mParent->root(); }
    const std::string& format() const override { return mParent->format(); }
    bool mipMapping() const override { return mParent->mipMapping(); }
    bool premultipliedAlpha() const override { return mParent->premultipliedAlpha(); }

    // The window in the parent's 0..1 space; also recomputes the window in the root's space
    // (and the size follows the window from then on).
    void setClipping(const runtime::geom::Rectangle& value);
    const runtime::Ref<Texture>& parent() const { return mParent; }
    bool ownsParent() const { return mOwnsParent; }
    runtime::geom::Rectangle clipping() const { return mClipping; }
    const runtime::geom::Rectangle& rootClipping() const { return mRootClipping; }

private:
    runtime::Ref<Texture> mParent;
    runtime::geom::Rectangle mClipping;
    runtime::geom::Rectangle mRootClipping;
    std::optional<std::pair<double, double>> mRegionSize;
    bool mOwnsParent;
};

}
