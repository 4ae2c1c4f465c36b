/*
 * Splits one texture into named pieces: the XML is parsed into two maps keyed by name, one of
 * regions and one of optional frames, and a lookup builds a sub-texture from the pair. addRegion
 * and removeRegion change both maps together, so a region has a frame entry too, though it may be
 * empty. Prefix lookups collect the sorted names first and then go through getTexture for each of
 * them.
 */
#include "engine/textures/TextureAtlas.h"

#include <algorithm>

#include "engine/textures/Texture.h"
#include "engine/utils/StrictMode.h"
#include "runtime/Ecma.h"
#include "runtime/Strings.h"
#include "runtime/xml/XML.h"

namespace engine::textures {

using runtime::Ref;
using runtime::geom::Rectangle;

TextureAtlas::TextureAtlas(Ref<Texture> texture, const Ref<runtime::xml::XML>& atlasXml) : mAtlasTexture(std::move(texture))
{
    if (atlasXml)
        parseAtlasXml(*atlasXml);
}

// The flag has to reach the texture before its dispose() runs. The reference and both maps are
// kept afterwards.
void TextureAtlas::dispose()
{
    if (!mAtlasTexture)
        return;
    mAtlasTexture->qe_disposeCTFBMD = qe_disposeCTFBMD;
    mAtlasTexture->dispose();
}

void TextureAtlas::parseAtlasXml(const runtime::xml::XML& atlasXml)
{
    // The XML numbers are divided by the texture's scale: at scale 2, x="128" is stored as 64. The
    // constructor therefore sets the texture before it parses.
    double scale = mAtlasTexture ? mAtlasTexture->scale() : 1;
    auto number = [&](const runtime::xml::XML& node, const char* name) {
        // Absent or non-numeric attributes give NaN, stored as it is.
        return runtime::ecma::parseFloat(node.attribute(name)) / scale;
    };
    for (const auto& sub : atlasXml.child("SubTexture")) {
        Rectangle region(number(*sub, "x"), number(*sub, "y"), number(*sub, "width"), number(*sub, "height"));
        Rectangle frame(number(*sub, "frameX"), number(*sub, "frameY"), number(*sub, "frameWidth"), number(*sub, "frameHeight"));
        // Missing frame attributes arrive as NaN, and NaN > 0 is false, so such an image is stored
        // without a frame.
        bool trimmed = frame.width > 0 && frame.height > 0;
        addRegion(sub->attribute("name"), region, trimmed ? &frame : nullptr);
    }
}

Ref<Texture> TextureAtlas::getTexture(const std::string& name)
{
    auto region = mTextureRegions.find(name);
    if (region == mTextureRegions.end()) {
        utils::StrictMode::reportMissing("atlas region", name);
        return nullptr;
    }
    Rectangle* frame = getFrame(name);
    return Texture::fromTexture(mAtlasTexture, &region->second, frame);
}

std::vector<Ref<Texture>>& TextureAtlas::getTextures(const std::string& prefix, std::vector<Ref<Texture>>& result)
{
    // getNames appends and then sorts everything in the vector, so the scratch must be empty here;
    // the clear() below keeps that true for the next call.
    getNames(prefix, sNames);
    for (const std::string& name : sNames)
        result.push_back(getTexture(name));
    sNames.clear();
    return result;
}

std::vector<Ref<Texture>> TextureAtlas::getTextures(const std::string& prefix)
{
    std::vector<Ref<Texture>> result;
    getTextures(prefix, result);
    return result;
}

std::vector<std::string>& TextureAtlas::getNames(const std::string& prefix, std::vector<std::string>& result)
{
    for (const auto& [name, region] : mTextureRegions) {
        if (runtime::str::startsWith(name, prefix))
            result.push_back(name);
    }
    // Ties ignoring case fall back to the exact text, so the order never depends on the map.
    std::stable_sort(result.begin(), result.end(), [](const std::string& a, const std::string& b) {
        std::string la = runtime::str::toLowerCase(a), lb = runtime::str::toLowerCase(b);
        return la != lb ? la < lb : a < b;
    });
    return result;
}

std::vector<std::string> TextureAtlas::getNames(const std::string& prefix)
{
    std::vector<std::string> result;
    getNames(prefix, result);
    return result;
}

// The pointer leads into the map, so it stays valid while other names come and go, until this name
// is removed.
Rectangle* TextureAtlas::getRegion(const std::string& name)
{
    auto it = mTextureRegions.find(name);
    return it == mTextureRegions.end() ? nullptr : &it->second;
}

Rectangle* TextureAtlas::getFrame(const std::string& name)
{
    auto it = mTextureFrames.find(name);
    return it == mTextureFrames.end() || !it->second ? nullptr : &*it->second;
}

void TextureAtlas::addRegion(const std::string& name, const Rectangle& region, const Rectangle* frame)
{
    mTextureRegions[name] = region;
    // Written even without a frame, so that adding a name again drops the frame it had before.
    mTextureFrames[name] = frame ? std::optional<Rectangle>(*frame) : std::nullopt;
}

void TextureAtlas::removeRegion(const std::string& name)
{
    mTextureRegions.erase(name);
    mTextureFrames.erase(name);
}

}
