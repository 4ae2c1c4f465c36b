/*
 * Declares a guild pop-up's atlases first and only then runs the base start; unlike GuildPage, it
 * makes no load call of its own.
 */
#include "lumo/ui/displays/family/GuildPopup.h"

#include "engine/textures/TextureAtlas.h"

namespace lumo::ui::displays::family {

GuildPopup::GuildPopup(const char* atlas, const char* first, int32_t bgType)
    : VQPopupWindow(true, bgType), _atlasName(atlas), _first(first)
{
}

void GuildPopup::initialize()
{
    if (_first)
        addAtlas(_first);
    addAtlas(_atlasName);
    VQPopupWindow::initialize();
}

}
