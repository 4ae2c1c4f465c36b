/*
 * Makes display elements on request and keeps no state between calls. Pictures and sliced pictures
 * are looked up by region name through VQUtil, with the atlas wrapped in a runtime Value, while
 * buttons and text fields are constructed directly. A button takes its skins and icons from image,
 * so they follow its null rule and its untouchable default.
 */
#include "lumo/ui/components/layout/Elements.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/VQUtil.h"
#include "lumo/ui/components/VQButton.h"
#include "runtime/Ecma.h"
#include "runtime/geom/Rectangle.h"
#include "toolkit/display/Scale3Image.h"
#include "toolkit/display/Scale9Image.h"

namespace lumo::ui::components::layout {

using lumo::common::VQUtil;

// The common services sit below the UI, so the region look-up itself stays in VQUtil and
// every UI maker goes through it.
runtime::Ref<engine::display::Image> image(const AtlasRef& atlas, std::string_view region, bool touchable)
{
    // A null atlas ends here with a null picture, before any look-up runs.
    if (!atlas)
        return nullptr;
    return VQUtil::getImage(region, runtime::Value(atlas), touchable);
}

runtime::Ref<toolkit::display::Scale9Image> scale9(const AtlasRef& atlas, std::string_view region,
    const runtime::geom::Rectangle& grid)
{
    return VQUtil::getScale9Image(region, runtime::Value(atlas), grid);
}

runtime::Ref<toolkit::display::Scale3Image> scale3(const AtlasRef& atlas, std::string_view region, double first,
    double second)
{
    return VQUtil::getScale3Image(region, runtime::Value(atlas), first, second);
}

runtime::Ref<VQButton> button(const AtlasRef& atlas, std::string_view up, std::string_view down, std::string_view icon,
    std::string_view downIcon)
{
    auto made = runtime::make<VQButton>();
    made->setDefaultSkin(image(atlas, up));
    // An empty name skips the setter, leaving that state as the VQButton constructor set it; only
    // the up skin is set unconditionally.
    if (!down.empty())
        made->setDownSkin(image(atlas, down));
    if (!icon.empty())
        made->setDefaultIcon(image(atlas, icon));
    if (!downIcon.empty())
        made->setDownIcon(image(atlas, downIcon));
    return made;
}

runtime::Ref<engine::text::TextField> text(double width, double height, std::string_view content, double fontSize,
    uint32_t colour, bool bold, std::string_view font)
{
    // Width and height lose their fraction, so 199.9 becomes 199 and NaN becomes 0; fontSize
    // passes through uncut.
    return runtime::make<engine::text::TextField>(runtime::ecma::toInt32(width), runtime::ecma::toInt32(height), content,
        font, fontSize, colour, bold);
}

}
