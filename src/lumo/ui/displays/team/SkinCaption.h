#pragma once

#include <string_view>

#include "engine/text/TextField.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::team {

// The crew pages' one-line tip: dark ink centred both ways on the light skin `skin` it is
// written across, as large as the skin, leaving taps to what lies under it.
inline runtime::Ref<engine::display::DisplayObject> skinCaption(const components::layout::Ctx& c, const char* skin, std::string_view words)
{
    auto field = components::layout::text(c[skin].width(), c[skin].height(), words, fonts::FontSize::LITTLE_SMALL(), 0x442E13);
    field->setHAlign("center");
    field->setVAlign("center");
    field->setTouchable(false);
    return field;
}

}
