/*
 * Builds an item's icon during construction from three layout rows: a background chosen by grade,
 * the item frame, and the picture made from the item id and pool. An id without an item record
 * builds none of them, and the cell stays empty.
 */
#include "lumo/ui/components/ItemCell.h"

#include "engine/display/Image.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/common/image/RIItemSmallIcon.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Vocabulary.h"

namespace lumo::ui::components {

using lumo::common::Constants;
using runtime::Value;
using namespace layout::vocabulary;

namespace {

// The frame and the picture share these offsets, so a change here moves them together.
double iconX(const Ctx& c) { return Constants::icon_offsetX * c.rw; }
double iconY(const Ctx& c) { return Constants::icon_offsetY * c.r; }

}

const layout::Row<ItemCell> ItemCell::kLayout[] = {
    // Equipment of a grade outside 1 to 4 falls back to the ungraded background.
    { .name = "bg", .shared = &GameUI::atlas_icon, .regionOf = [](const Ctx& c) {
         const int32_t id = c.owner<ItemCell>()._itemId;
         const char* type = lumo::common::enum_::ItemType::getItemTypeByItemid(id);
         const int32_t grade = lumo::common::dat::DatTool::getItemObj(id)["aptitude"].toInt32();
         // The null test has to come before the string_view is made. Equipment of grade 3 gets
         // "head_3"; equipment of grade 7, or any other item type, gets "head_5".
         const bool graded = type && std::string_view(type) == lumo::common::enum_::ItemType::ZhuangBei && grade >= 1 && grade <= 4;
         return graded ? "head_" + std::to_string(grade) : std::string("head_5");
     } },
    { .name = "frame", .shared = &GameUI::atlas_icon, .region = "icon_item", .x = iconX, .y = iconY },
    { .name = "picture", .kind = Kind::Custom, .scale = 1, .x = iconX, .y = iconY, .make = [](ItemCell& cell, const Ctx&) -> DisplayRef {
         return lumo::common::image::ResTextureImageBase::create<lumo::common::image::RIItemSmallIcon>(cell._itemId, cell._poolId);
     } },
};

ItemCell::ItemCell(int32_t itemId, int32_t poolId) : _itemId(itemId), _poolId(poolId)
{
    // The background row reads "aptitude" from this record, so the rows are built only when it
    // exists.
    if (!lumo::common::dat::DatTool::getItemObj(_itemId).isNullish())
        layout::build(*this, kLayout);
}

}
