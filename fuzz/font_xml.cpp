// Bitmap-font descriptors: the text through the XML wrapper into a font, then a layout of a
// line that uses its glyphs. The font needs a texture, so a headless engine is made once.
#include <cstdint>
#include <string_view>

#include "../tests/support/HeadlessEngine.h"

#include "engine/display/QuadBatch.h"
#include "engine/text/BitmapFont.h"
#include "engine/textures/Texture.h"
#include "runtime/Errors.h"
#include "runtime/xml/XML.h"

namespace {

runtime::Ref<engine::textures::Texture> sheet()
{
    static runtime::Ref<engine::textures::Texture> texture = [] {
        static testing_support::HeadlessEngine headless(64, 64, true);
        return engine::textures::Texture::fromColor(128, 64, 0xFFFFFFFF, false);
    }();
    return texture;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto texture = sheet();
    if (!texture)
        return 0;
    try {
        auto font = runtime::make<engine::text::BitmapFont>(texture, runtime::xml::XML::parse(text));
        engine::display::QuadBatch batch;
        font->fillQuadBatch(batch, 120, 40, "AV Wa\nq1 2", -1, 0xFFFFFF, "left", "top", true, true);
        font->fillQuadBatch(batch, 0, 0, "A", 12, 0xFFFFFF, "center", "center", true, false);
    } catch (const runtime::Error&) {
    }
    return 0;
}
