/*
 * Builds the font from its embedded sheet and XML, then throws unless FontManager's flag is up;
 * the base is built before that check.
 */
#include "lumo/ui/fonts/FontBloodInFight.h"

#include "lumo/ui/fonts/FontData.h"
#include "lumo/ui/fonts/FontManager.h"
#include "runtime/Errors.h"
#include "runtime/xml/XML.h"

namespace lumo::ui::fonts {

FontBloodInFight::FontBloodInFight()
    : BitmapFont(FontData::texture(FontClass), FontData::xml(FontXML))
{
    if (!FontManager::CreateByFontManager())
        throw runtime::Error("请不要自行创建 FontBloodInFight,改为使用 FontManager.fightBloodFont");
}

}
