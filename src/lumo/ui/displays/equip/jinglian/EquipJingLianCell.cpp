/*
 * Works out once whether the item is equipment and which grade it has, then builds a fixed layout
 * table whose rows ask the cell for those answers. The conditions and the picture makers read them
 * through the cell's accessors, so createItem must set them before the build. Later rows may also
 * refer to earlier ones by name, which makes the order of the table matter.
 */
#include "lumo/ui/displays/equip/jinglian/EquipJingLianCell.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/common/image/RIItemSmallIcon.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::equip::jinglian {

using lumo::common::Constants;
using namespace components::layout::vocabulary;
using Cell = EquipJingLianCell;

namespace {

// An item that is no equipment keeps grade 0 and so never counts as framed.
bool framed(const Ctx& c) { return c.owner<Cell>().grade() >= 1 && c.owner<Cell>().grade() <= 4; }
// Equipment outside the four grades has no background.
bool withGradeBg(const Ctx& c) { return !c.owner<Cell>().equipment() || framed(c); }
// Grade S and A pieces carry the badges, drawn from the refine page's atlas.
bool badged(const Ctx& c) { return (c.owner<Cell>().grade() == 1 || c.owner<Cell>().grade() == 2) && c.owner<Cell>().hasAtlas(); }

DisplayRef gradeBg(Cell& cell, const Ctx& c)
{
    // The head_5 branch serves only items that are no equipment, because withGradeBg leaves the
    // row out for equipment outside grades 1 to 4.
    return components::layout::image(GameUI::atlas_icon, framed(c) ? "head_" + std::to_string(cell.grade()) : "head_5", true);
}

// Odd ids take the second frame, even ids the first.
DisplayRef equipFrame(Cell& cell, const Ctx&)
{
    // For grade 2, id 1001 gives "equip_2_2" and id 1000 gives "equip_2_1".
    return components::layout::image(GameUI::atlas_equip,
        "equip_" + std::to_string(cell.grade()) + "_" + std::to_string(cell.itemId() % 2 + 1), true);
}

DisplayRef pieceIcon(Cell& cell, const Ctx&)
{
    return runtime::make<lumo::common::image::RIItemSmallIcon>(cell.itemId(), cell.poolId());
}

DisplayRef leftBadgeOf(Cell& cell, const Ctx&)
{
    return components::layout::image(cell.pageAtlas(), "icon_left_down_" + std::to_string(cell.grade()));
}

DisplayRef levelOf(Cell& cell, const Ctx& c)
{
    // The box is 20 units wider than the left badge and its row starts it 10 units further left,
    // so the centred number stays in the middle of the badge with room for more digits.
    auto number = components::layout::text(runtime::ecma::toInt32(c["left"].width() + 20 * c.u),
        runtime::ecma::toInt32(c["left"].height()), std::to_string(cell.level()), fonts::FontSize::LITTLE_SMALL(), 0xFFFFFE);
    number->setHAlign("center");
    number->setVAlign("bottom");
    return number;
}

DisplayRef rightBadgeOf(Cell& cell, const Ctx&)
{
    // The stage comes first and the grade second: stage 3 of a grade 2 piece asks for
    // "icon_right_down_3_2".
    return components::layout::image(cell.pageAtlas(),
        "icon_right_down_" + std::to_string(cell.stage()) + "_" + std::to_string(cell.grade()));
}

}

// "left" has to stand before "level", which takes its size and position from it and is skipped
// when no left badge was made. The right badge has a stricter condition than the left one, so a
// piece at stage 0 can show its level alone.
const components::layout::Row<Cell> Cell::kLayout[] = {
    { .name = "bg", .kind = Kind::Custom, .scale = 1, .when = withGradeBg, .make = gradeBg },
    { .name = "frame", .kind = Kind::Custom, .scale = 1, .x = rw(3), .y = r(2), .when = framed, .bind = to<&Cell::_frame>,
        .make = equipFrame },
    { .name = "icon", .kind = Kind::Custom, .scale = 1, .x = 2, .y = 2, .make = pieceIcon },
    { .name = "left", .kind = Kind::Custom, .scale = 1, .x = 1, .y = 76, .when = badged, .bind = to<&Cell::_dLeftIcon>,
        .make = leftBadgeOf },
    { .name = "level", .kind = Kind::Custom, .x = alignLeft("left", -10),
        .y = alignTop("left"), .when = [](const Ctx& c) { return c.has("left"); }, .make = levelOf },
    { .name = "right", .kind = Kind::Custom, .scale = 1, .x = endAt(115),
        .y = endAt(105),
        .when = [](const Ctx& c) { return badged(c) && c.owner<Cell>().stage() >= 1; }, .bind = to<&Cell::_dRightIcon>,
        .make = rightBadgeOf },
};

EquipJingLianCell::EquipJingLianCell(int32_t itemId, int32_t poolId, int32_t dengJie, int32_t jindu,
    runtime::Ref<engine::textures::TextureAtlas> atlas)
    : _itemId(itemId), _poolId(poolId), _dengJie(dengJie), _jindu(jindu), _atlas(std::move(atlas))
{
    createItem();
}

void EquipJingLianCell::createItem()
{
    // The type may come back null, which counts as no equipment; going through std::string
    // compares the text and not the pointers.
    const char* kind = lumo::common::enum_::ItemType::getItemTypeByItemid(_itemId);
    _equipment = kind && std::string(kind) == lumo::common::enum_::ItemType::ZhuangBei;
    if (_equipment) {
        runtime::Value row = lumo::common::dat::DatTool::getItemObj(_itemId);
        // Equipment whose row is not found gets grade 0, and then neither background, frame nor
        // badges are built, only the picture.
        _grade = row.isObject() ? row["aptitude"].toInt32() : 0;
    }
    components::layout::build(*this, kLayout, { .atlas = _atlas });
}

}
