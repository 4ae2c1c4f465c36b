/*
 * Builds the four bitmap fonts on demand and shares one instance of each. The getters all go
 * through get(), which raises a flag that the font constructors check, registers the new font with
 * TextField and keeps it in its static field until dispose or forgetForTests clears it.
 */
#include "lumo/ui/fonts/FontManager.h"

#include "engine/text/TextField.h"
#include "lumo/ui/fonts/CommonFont.h"
#include "lumo/ui/fonts/EquipNameFont.h"
#include "lumo/ui/fonts/FontBloodInFight.h"
#include "lumo/ui/fonts/LabelFont.h"

namespace lumo::ui::fonts {

using engine::text::BitmapFont;
using runtime::Ref;

template <class F>
Ref<BitmapFont> FontManager::get(Ref<BitmapFont>& field)
{
    if (!field) {
        // Raised before make, because the font's constructor reads it and throws when it is down.
        _CreateByFontManager = true;
        // Cleared also when the data is missing or damaged, so a stray construction later
        // still fails; the field stays null and the next request tries again.
        struct Reset {
            ~Reset() { _CreateByFontManager = false; }
        } reset;
        Ref<BitmapFont> font = runtime::make<F>();
        engine::text::TextField::registerBitmapFont(font, font->name());
        // Stored last, so a font that failed to build or register is not handed out later.
        field = font;
    }
    return field;
}

Ref<BitmapFont> FontManager::labelFont() { return get<LabelFont>(_labelFont); }
Ref<BitmapFont> FontManager::commonFont() { return get<CommonFont>(_commonFont); }
Ref<BitmapFont> FontManager::equipFont() { return get<EquipNameFont>(_equipFont); }
Ref<BitmapFont> FontManager::fightBloodFont() { return get<FontBloodInFight>(_fightBloodFont); }

void FontManager::forgetForTests()
{
    _fightBloodFont = _equipFont = _labelFont = _commonFont = nullptr;
    _CreateByFontManager = false;
}

void FontManager::dispose()
{
    for (Ref<BitmapFont>* field : { &_fightBloodFont, &_equipFont, &_labelFont, &_commonFont }) {
        // Fonts that were not requested are null and were not registered, so they are skipped.
        if (*field) {
            engine::text::TextField::unregisterBitmapFont((*field)->name(), true);
            *field = nullptr;
        }
    }
}

}
