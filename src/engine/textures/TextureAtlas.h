#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Object.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/Forward.h"

namespace engine::textures {

class Texture;

// One texture holding many named images. Regions (and frames of trimmed images) come from
// the atlas XML written beside the image; sub-textures are handed out by name or prefix.
class TextureAtlas : public runtime::Object {
public:
    explicit TextureAtlas(runtime::Ref<Texture> texture, const runtime::Ref<runtime::xml::XML>& atlasXml = nullptr);

    std::string className() const override { return "engine.textures::TextureAtlas"; }

    // Copied onto the atlas texture by dispose(): whether it frees its source pixels or bytes.
    bool qe_disposeCTFBMD = true;

    virtual void dispose();
    virtual void parseAtlasXml(const runtime::xml::XML& atlasXml);
    // A new sub-texture on every call (not owning the atlas texture), or null (reported to
    // utils::StrictMode).
    virtual runtime::Ref<Texture> getTexture(const std::string& name);
    // Textures of every name starting with prefix, in case-insensitive order of the names.
    virtual std::vector<runtime::Ref<Texture>>& getTextures(const std::string& prefix, std::vector<runtime::Ref<Texture>>& result);
    std::vector<runtime::Ref<Texture>> getTextures(const std::string& prefix = "");
    // Appends the matching names, then sorts the whole vector case-insensitively.
    virtual std::vector<std::string>& getNames(const std::string& prefix, std::vector<std::string>& result);
    std::vector<std::string> getNames(const std::string& prefix = "");
    // The stored objects themselves; null when absent (a frame is also null when untrimmed).
    virtual runtime::geom::Rectangle* getRegion(const std::string& name);
    virtual runtime::geom::Rectangle* getFrame(const std::string& name);
    virtual void addRegion(const std::string& name, const runtime::geom::Rectangle& region,
        const runtime::geom::Rectangle* frame = nullptr);
    virtual void removeRegion(const std::string& name);

    const runtime::Ref<Texture>& texture() const { return mAtlasTexture; }

private:
    runtime::Ref<Texture> mAtlasTexture;
    std::map<std::string, runtime::geom::Rectangle> mTextureRegions;
    std::map<std::string, std::optional<runtime::geom::Rectangle>> mTextureFrames;
    // Scratch for getTextures, empty between calls.
    std::vector<std::string> sNames;
};

}
