/*
 * Builds a fragment's cell once, in the constructor, from the data and the icon atlas it is given.
 * The data is put in order first, then the layout table reads the icon and the count from it, and
 * flattening comes last. The static helpers work on ids and data alone and need no cell.
 */
#include "lumo/ui/displays/qiyu/CanJuanBookCell.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::qiyu {

using namespace components::layout::vocabulary;
using runtime::Value;

namespace {

constexpr int64_t FRAGMENT_SPAN = 100000;
constexpr int32_t SKILL_BASE = 21000000;

}

// The badge comes before the count, whose field takes its size and position from it. An icon
// region that the atlas lacks yields a null picture, which is left unscaled.
const CanJuanBookCell::Row CanJuanBookCell::kLayout[] = {
    { .name = "bg", .region = "cellSkin", .bind = to<&CanJuanBookCell::_bg> },
    { .name = "icon", .kind = Kind::Custom,
        .x = wholePx(centredIn("bg")),
        .y = wholePx(centredIn("bg")), .bind = to<&CanJuanBookCell::_icon>,
        .make = [](CanJuanBookCell& cell, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            auto icon = components::layout::image(cell._iconAtlas, iconRegion(cell._data));
            if (icon)
                icon->setScale(c.u);
            return icon;
        } },
    { .name = "countBg", .shared = &GameUI::atlas_icon, .region = "bg_point",
        .x = fromRight(0, "bg"), .y = 0, .bind = to<&CanJuanBookCell::_countBg> },
    { .name = "count", .kind = Kind::Custom, .x = alignLeft("countBg"),
        .y = alignTop("countBg"), .bind = to<&CanJuanBookCell::_countTxt>,
        .make = [](CanJuanBookCell& cell, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            auto font = fonts::FontManager::labelFont();
            auto field = runtime::make<engine::text::TextField>(static_cast<int32_t>(c["countBg"].width()),
                static_cast<int32_t>(c["countBg"].height()), std::to_string(cell._data["count"].toInt32()),
                font ? font->name() : "Verdana", fonts::FontSize::LITTLE_SMALL(), 0xFFF000, true);
            field->setTouchable(false);
            return field;
        } },
};

// Data that is not an object becomes an empty one, so the later lookups have something to read.
// The count test is a negated comparison, which also catches NaN, not just negative numbers.
CanJuanBookCell::CanJuanBookCell(Value data, runtime::Ref<engine::textures::TextureAtlas> iconAtlas)
    : _data(data.isObject() ? std::move(data) : Value::newObject())
    , _iconAtlas(std::move(iconAtlas))
{
    // The badge shows what the data holds, so a count below zero is mended in the data too.
    if (!(data::support::tableNumber(_data, "count") >= 0))
        _data.set("count", 0);
    // Runs after the count is mended, because the text is made from the data during this call.
    components::layout::build(*this, kLayout, { .atlas = _iconAtlas });
    flatten();
}

// The sign is dropped first. For 12134567, dividing by 100000 gives 121 and the remainder by 10
// gives fragment 1.
int32_t CanJuanBookCell::fragmentNumber(int64_t fragmentId)
{
    return static_cast<int32_t>((fragmentId < 0 ? -fragmentId : fragmentId) / FRAGMENT_SPAN % 10);
}

// Keeps the last five digits: 12134567 leaves 34567 and gives skill 21034567.
int32_t CanJuanBookCell::skillOfFragment(int64_t fragmentId)
{
    return SKILL_BASE + static_cast<int32_t>((fragmentId < 0 ? -fragmentId : fragmentId) % FRAGMENT_SPAN);
}

// A numeric type is cut to an integer, so 3 gives icon_3 and 2.7 gives icon_2; other values are
// used as their text. A missing or null type falls back to icon_1.
std::string CanJuanBookCell::iconRegion(const Value& data)
{
    if (!data.isObject() || !data.has("fruitType") || data["fruitType"].isNullish())
        return "icon_1";
    const Value& type = data["fruitType"];
    return "icon_" + (type.isNumber() ? std::to_string(type.toInt32()) : type.toString());
}

void CanJuanBookCell::dispose()
{
    // The display tree disposes the parts; only the atlas is held apart from it.
    _iconAtlas = nullptr;
    VQToolkitControl::dispose();
}

}
