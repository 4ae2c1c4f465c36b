/*
 * Draws a gem cell from an item id and a locked flag, both fixed at construction. The layout table
 * asks backgroundName for the region, and adds the picture only when its condition holds. Records
 * and attribute colours come from GemStoneDataManger.
 */
#include "lumo/ui/displays/baoshi/GemStoneCell.h"

#include "engine/display/Image.h"
#include "lumo/common/image/RIStoneIcon.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/baoshi/GemStoneDataManger.h"

namespace lumo::ui::displays::baoshi {

using namespace components::layout::vocabulary;

namespace {

constexpr const char* SEALED = "stone_fengyin";
constexpr const char* EMPTY = "stone_heise";
// Pictures exist for the ten-level kinds only.
constexpr int32_t FIRST_PICTURED = 27010001;

}

// The background is the slot's state or the gem's attribute colour; the picture lies on it.
const components::layout::Row<GemStoneCell> GemStoneCell::kLayout[] = {
    { .name = "bg", .shared = &GameUI::atlas_icon, .regionOf = [](const Ctx& c) { return c.owner<GemStoneCell>().backgroundName(); },
        .bind = to<&GemStoneCell::_cellBg> },
    { .name = "icon", .kind = Kind::Custom, .scale = 1, .when = [](const Ctx& c) {
            // All three tests must pass: an unlocked cell with id 0 stops at the second and shows
            // its background alone.
            const auto& cell = c.owner<GemStoneCell>();
            return !cell._locked && cell._itemid >= FIRST_PICTURED && GemStoneDataManger::stoneRecord(cell._itemid).isObject();
        },
        .bind = to<&GemStoneCell::_icon>, .make = [](GemStoneCell& cell, const Ctx&) -> DisplayRef {
            return runtime::make<lumo::common::image::RIStoneIcon>(cell._itemid, cell._poolid);
        } },
};

// The members must be set before the build, because the table's lambdas read them at once.
GemStoneCell::GemStoneCell(int32_t itemid, int32_t poolid, bool locked) : _itemid(itemid), _poolid(poolid), _locked(locked)
{
    components::layout::build(*this, kLayout);
}

std::string GemStoneCell::getAttrType(const std::string& attr)
{
    const auto* row = GemStoneDataManger::attrOf(attr);
    return row ? row->cellBg : EMPTY;
}

std::string GemStoneCell::backgroundName() const
{
    // The lock is tested before the record, so a locked cell looks sealed whatever its id.
    if (_locked)
        return SEALED;
    runtime::Value row = GemStoneDataManger::stoneRecord(_itemid);
    if (!row.isObject())
        return EMPTY;
    // An `attrType` that is not a string becomes an empty key, which matches no attribute row and
    // so gives the EMPTY background.
    return getAttrType(row["attrType"].isString() ? row["attrType"].asString() : std::string());
}

}
