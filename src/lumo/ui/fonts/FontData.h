#pragma once

#include <string_view>

#include "runtime/Object.h"
#include "engine/Forward.h"
#include "runtime/Forward.h"

namespace lumo::ui::fonts {

// The embedded glyph sheet (CTF, scale 1, no mipmaps, synchronous) and description of a font.
struct FontData {
    static runtime::Ref<engine::textures::Texture> texture(std::string_view fontClass);
    static runtime::Ref<runtime::xml::XML> xml(std::string_view fontXml);
};

}
