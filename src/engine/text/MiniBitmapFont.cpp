/*
 * Unpacks the built-in font: the sheet is inflated into a new texture on each call, while the
 * descriptor is parsed on the first call and shared afterwards.
 */
#include "engine/text/MiniBitmapFont.h"

#include "engine/textures/Texture.h"
#include "runtime/display/BitmapData.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/utils/ByteArray.h"
#include "runtime/xml/XML.h"

namespace engine::text {

runtime::Ref<textures::Texture> MiniBitmapFont::texture()
{
    auto bitmapData = runtime::make<runtime::display::BitmapData>(BITMAP_WIDTH, BITMAP_HEIGHT, true, 0xFFFFFFFF);
    runtime::utils::ByteArray bytes;
    // Whole words are written so that the compressed stream's bytes line up again; uncompress then
    // works in place, and setPixels can only follow it.
    for (int32_t i = 0; i < BITMAP_DATA_LENGTH; ++i)
        bytes.writeUnsignedInt(BITMAP_DATA[i]);
    bytes.uncompress("zlib");
    bitmapData->setPixels(runtime::geom::Rectangle(0, 0, BITMAP_WIDTH, BITMAP_HEIGHT), bytes);
    return textures::Texture::fromBitmapData(bitmapData, false, false, 1);
}

runtime::Ref<runtime::xml::XML> MiniBitmapFont::xml()
{
    // Parsed once; XML nodes are read-only to the font.
    static const runtime::Ref<runtime::xml::XML> parsed = runtime::xml::XML::parse(XML_DATA);
    return parsed;
}

}
