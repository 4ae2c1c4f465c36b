/*
 * Builds the font from embedded data, then throws unless FontManager is making it; the base is
 * built before that check.
 */
#include "lumo/ui/fonts/LabelFont.h"

#include "lumo/ui/fonts/FontData.h"
#include "lumo/ui/fonts/FontManager.h"
#include "runtime/Errors.h"
#include "runtime/xml/XML.h"

namespace lumo::ui::fonts {

LabelFont::LabelFont()
    : BitmapFont(FontData::texture(FontClass), FontData::xml(FontXML))
{
    if (!FontManager::CreateByFontManager())
        throw runtime::Error("请不要自行创建 LabelFont,改为使用 FontManager.labelFont");
}

}
