#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/Object.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"
#include "runtime/Forward.h"
#include "toolkit/Forward.h"

// The element makers of the layout builder, and the one way the game makes these pieces:
// the helpers the pages name (`VQUtil::getImage`, `VQCommonUI::getButton`) forward here or
// sit beneath it.
namespace lumo::ui::components::layout {

using AtlasRef = runtime::Ref<engine::textures::TextureAtlas>;

// A picture of the region, untouchable unless asked; null (reported by the atlas in strict
// mode) when the atlas or the region is missing.
runtime::Ref<engine::display::Image> image(const AtlasRef& atlas, std::string_view region, bool touchable = false);
// Nine- and three-slice pictures; a missing region is an ArgumentError naming it.
runtime::Ref<toolkit::display::Scale9Image> scale9(const AtlasRef& atlas, std::string_view region,
    const runtime::geom::Rectangle& grid);
runtime::Ref<toolkit::display::Scale3Image> scale3(const AtlasRef& atlas, std::string_view region, double first,
    double second);
// A button with its up skin and, where named, its pressed skin, icon and pressed icon.
runtime::Ref<VQButton> button(const AtlasRef& atlas, std::string_view up, std::string_view down = {},
    std::string_view icon = {}, std::string_view downIcon = {});
// A text field of width x height pixels (truncated the script way).
runtime::Ref<engine::text::TextField> text(double width, double height, std::string_view content, double fontSize = 12,
    uint32_t colour = 0, bool bold = false, std::string_view font = "Verdana");

}
