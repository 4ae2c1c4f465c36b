// Texture atlas descriptors: the text through the XML wrapper into the atlas.
#include <cstdint>
#include <string_view>

#include "engine/textures/TextureAtlas.h"
#include "runtime/Errors.h"
#include "runtime/xml/XML.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        auto xml = runtime::xml::XML::parse(text);
        engine::textures::TextureAtlas atlas(nullptr, xml);
        for (const auto& name : atlas.getNames())
            atlas.getRegion(name);
    } catch (const runtime::Error&) {
    }
    return 0;
}
