/*
 * Turns embedded assets into the two things a bitmap font is built from: a texture for the glyph
 * sheet and parsed XML for the glyph description. The font constructors call both while
 * initialising their base.
 */
#include "lumo/ui/fonts/FontData.h"

#include "engine/utils/StrictMode.h"
#include "engine/textures/ConcreteTexture.h"
#include "engine/textures/Texture.h"
#include "lumo/common/EmbeddedAssets.h"
#include "runtime/utils/ByteArray.h"
#include "runtime/xml/XML.h"

namespace lumo::ui::fonts {

runtime::Ref<engine::textures::Texture> FontData::texture(std::string_view fontClass)
{
    // A missing sheet is reported under its own name before create is asked for it.
    if (!lumo::common::EmbeddedAssets::has(fontClass))
        engine::utils::StrictMode::reportMissing("font", fontClass);
    auto texture = engine::textures::Texture::fromCtfData(lumo::common::EmbeddedAssets::create(fontClass), 1, false, nullptr);
    // The sheet's copy goes once uploaded; a lost context copies the built-in bytes again.
    texture->releaseSourceBytes([name = std::string(fontClass)] { return lumo::common::EmbeddedAssets::create(name); });
    return texture;
}

runtime::Ref<runtime::xml::XML> FontData::xml(std::string_view fontXml)
{
    auto bytes = lumo::common::EmbeddedAssets::create(fontXml);
    // The view carries the length, so the bytes need no closing zero.
    return runtime::xml::XML::parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->length()));
}

}
