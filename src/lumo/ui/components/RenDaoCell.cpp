#include "lumo/ui/components/RenDaoCell.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/image/RISpiritIcon.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::rendao {

using namespace components::layout::vocabulary;
using components::layout::Row;

namespace {

// Spirit ids start here; a smaller id (0 for an empty slot) draws the frame without a picture.
constexpr int32_t FIRST_SPIRIT = 26000001;
// The spirit's picture is centred on the background as a square of this many units.
constexpr double SPIRIT_BOX = 178;

double spiritAt(const Ctx& c, double place, double length) { return place + (length - SPIRIT_BOX * c.u) / 2; }

}

// The pictures take the touches meant for the cell (its hosts listen on the cell).
const Row<RenDaoCell> RenDaoCell::kSealed[] = {
    { .name = "feng", .shared = &GameUI::atlas_icon, .region = "rendao_feng", .touchable = true },
};

const Row<RenDaoCell> RenDaoCell::kOpen[] = {
    { .name = "bg", .shared = &GameUI::atlas_icon, .region = "rendao_cell_bg",
        .scale = [](const Ctx& c) { return c.owner<RenDaoCell>()._multiScale ? c.u : 1.0; }, .touchable = true },
    { .name = "spirit", .kind = Kind::Custom, .scale = [](const Ctx& c) { return c.u; },
        .x = [](const Ctx& c) { return spiritAt(c, c["bg"].x(), c["bg"].width()); },
        .y = [](const Ctx& c) { return spiritAt(c, c["bg"].y(), c["bg"].height()); },
        .when = [](const Ctx& c) { return c.owner<RenDaoCell>()._itemid >= FIRST_SPIRIT; },
        .make = [](RenDaoCell& cell, const Ctx&) -> DisplayRef {
            return lumo::common::image::ResTextureImageBase::create<lumo::common::image::RISpiritIcon>(cell._itemid, cell._poolId);
        } },
    { .name = "plate", .shared = &GameUI::atlas_icon, .region = "rendao_count", .x = alignRight("bg"), .y = alignBottom("bg"),
        .bind = to<&RenDaoCell::_countPlate> },
    { .name = "count", .kind = Kind::Text, .size = fonts::FontSize::LITTLE_SMALL, .color = 0xFFFFFE, .hAlign = "center",
        .vAlign = "center", .width = wholePx(widthOf("plate")), .height = wholePx(heightOf("plate")), .x = alignLeft("plate"),
        .y = alignTop("plate"), .bind = to<&RenDaoCell::_countText> },
};

RenDaoCell::RenDaoCell(int32_t itemid, int32_t poolId, bool, bool multiScale)
    : _itemid(itemid), _poolId(poolId), _multiScale(multiScale)
{
}

void RenDaoCell::clearContent()
{
    removeChildren(0, -1, true);
}

void RenDaoCell::setItemid(int32_t value)
{
    if (value == _itemid)
        return;
    _itemid = value;
    setFengYin(_fengYin);
}

void RenDaoCell::setCount(int32_t value)
{
    count = value;
    if (_countText)
        _countText->setText(std::to_string(value));
}

void RenDaoCell::setFengYin(bool value)
{
    _fengYin = value;
    clearContent();
    // The figure starts empty: the owners set the count after each drawing.
    if (value)
        components::layout::build(*this, kSealed);
    else
        components::layout::build(*this, kOpen);
}

void RenDaoCell::setShowCount(bool value)
{
    if (_countPlate)
        _countPlate->setVisible(value);
    if (_countText)
        _countText->setVisible(value);
}

}
