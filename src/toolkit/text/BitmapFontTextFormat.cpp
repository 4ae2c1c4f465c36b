#include "toolkit/text/BitmapFontTextFormat.h"

#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "runtime/Errors.h"

namespace toolkit::text {

BitmapFontTextFormat::BitmapFontTextFormat(const runtime::Value& font, double size, uint32_t color, std::string align)
{
    runtime::Ref<engine::text::BitmapFont> resolved;
    if (font.isString())
        resolved = engine::text::TextField::getBitmapFont(font.asString());
    else
        resolved = font.as<engine::text::BitmapFont>();
    if (!resolved)
        throw runtime::ArgumentError("BitmapFontTextFormat font must be a String or a BitmapFont instance.");
    this->font = std::move(resolved);
    this->size = size;
    this->color = color;
    this->align = std::move(align);
}

std::string BitmapFontTextFormat::fontName() const
{
    return font ? font->name() : std::string();
}

}
