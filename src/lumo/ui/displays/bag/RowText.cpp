/*
 * Creates a text field through the shared layout helper, then sets its alignment and touch
 * handling before returning it as a plain display object.
 */
#include "lumo/ui/displays/bag/RowText.h"

#include "engine/text/TextField.h"
#include "lumo/ui/components/layout/Elements.h"

namespace lumo::ui::displays::bag {

runtime::Ref<engine::display::DisplayObject> rowText(double width, double height, std::string_view content, double size,
    uint32_t colour)
{
    auto field = components::layout::text(width, height, content, size, colour);
    field->setHAlign("left");
    field->setVAlign("top");
    field->setTouchable(false);
    return field;
}

}
