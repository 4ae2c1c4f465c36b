/*
 * Turns a level into a region name and the name into a picture; refineMark has no range check of
 * its own and relies on the empty name.
 */
#include "lumo/ui/components/RefineMark.h"

#include "engine/display/Image.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Elements.h"

namespace lumo::ui::components {

namespace {
constexpr int32_t MAX_REFINE_LEVEL = 10;
}

std::string refineMarkName(int32_t level)
{
    if (level < 1 || level > MAX_REFINE_LEVEL)
        return {};
    return "dengjie_" + std::to_string(level);
}

runtime::Ref<engine::display::Image> refineMark(int32_t level, double scale)
{
    std::string name = refineMarkName(level);
    // A valid level still gives null while the atlas is not set.
    if (name.empty() || !GameUI::atlas_equip_jinglian)
        return nullptr;
    auto mark = layout::image(GameUI::atlas_equip_jinglian, name);
    if (mark)
        mark->setScale(scale * lumo::common::Constants::uiScale());
    return mark;
}

}
