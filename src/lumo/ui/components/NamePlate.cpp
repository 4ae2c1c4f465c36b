/*
 * Makes the name plate picture and leans it by TILT; a null picture passes through tilted()
 * unturned and comes back null.
 */
#include "lumo/ui/components/NamePlate.h"

#include "engine/display/Image.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Elements.h"

namespace lumo::ui::components::nameplate {

using layout::vocabulary::DisplayRef;

DisplayRef makePlate()
{
    return tilted(layout::image(GameUI::atlas_icon, "name_title", false));
}

DisplayRef tilted(DisplayRef name)
{
    if (name)
        name->setRotation(TILT);
    return name;
}

}
