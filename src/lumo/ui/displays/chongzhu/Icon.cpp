/*
 * Builds a picture with a number beside it from small layout tables. The constructor runs the full
 * table; a later picture change drops the old image and runs a one-row table for the new one. The
 * rows read the region name from _iconName, so that member has to be set before each build. The
 * number field is made and placed once, from the first picture, and afterwards only its text
 * changes.
 */
#include "lumo/ui/displays/chongzhu/Icon.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::chongzhu {

using lumo::common::Constants;

namespace {
// Just short of white: the number keeps its own colour where white is tinted.
constexpr uint32_t NUMBER_COLOUR = 0xFFFFFE;
}

using namespace components::layout::vocabulary;

// The picture, and the number right of it (at the left edge without the picture).
const components::layout::Row<Icon> Icon::kLayout[] = {
    { .name = "icon", .regionOf = [](const Ctx& c) { return c.owner<Icon>()._iconName; }, .bind = to<&Icon::_icon> },
    { .name = "count", .kind = Kind::Custom, .x = [](const Ctx& c) { return c.has("icon") ? c["icon"].x() + c["icon"].width() : 0; },
        .y = [](const Ctx& c) { return c.has("icon") ? c["icon"].y() : 0; }, .bind = to<&Icon::_cTf>,
        .make = [](Icon& icon, const Ctx& c) -> DisplayRef {
            // The field is 20 units wider than the picture, and toInt32 cuts the fraction: a
            // picture 30.5 wide with c.u at 1.5 gives 60.5, so a field 60 wide.
            const double w = c.has("icon") ? c["icon"].width() : 0, h = c.has("icon") ? c["icon"].height() : 0;
            auto field = components::layout::text(runtime::ecma::toInt32(w + 20 * c.u), runtime::ecma::toInt32(h),
                std::to_string(icon._count), fonts::FontSize::NORMAL(), NUMBER_COLOUR);
            field->setHAlign("left");
            return field;
        } },
};

// A new picture on top of the number, or beneath it.
const components::layout::Row<Icon> Icon::kOnTop[] = {
    { .name = "icon", .regionOf = [](const Ctx& c) { return c.owner<Icon>()._iconName; }, .bind = to<&Icon::_icon> },
};
// Child index 0 is drawn first, which keeps the number visible over the new picture.
const components::layout::Row<Icon> Icon::kBeneath[] = {
    { .name = "icon", .regionOf = [](const Ctx& c) { return c.owner<Icon>()._iconName; }, .at = 0, .bind = to<&Icon::_icon> },
};

Icon::Icon(const std::string& icon, int32_t count, const runtime::Ref<engine::textures::TextureAtlas>& atlas)
    : _atlas(atlas), _iconName(icon), _count(count)
{
    components::layout::build(*this, kLayout, { .atlas = _atlas });
}

void Icon::update(const std::string& icon, int32_t count)
{
    // Dropped before the build below binds the next image to the same handle.
    components::layout::drop(_icon);
    _iconName = icon;
    components::layout::build(*this, kOnTop, { .atlas = _atlas });
    setText(std::to_string(count));
}

void Icon::setIcon(const std::string& icon)
{
    components::layout::drop(_icon);
    _iconName = icon;
    components::layout::build(*this, kBeneath, { .atlas = _atlas });
}

void Icon::setText(const std::string& text)
{
    // Without a bound field the text is ignored.
    if (_cTf)
        _cTf->setText(text);
}

void Icon::dispose()
{
    // Pictures are looked up in this atlas, so update() and setIcon() belong before disposal.
    _atlas = nullptr;
    Sprite::dispose();
}

}
