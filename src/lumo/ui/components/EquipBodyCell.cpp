/*
 * Puts a large equipment card together from the "ZhuangBei" record of its id. The constructor
 * looks the record up, and initialize() asks for an atlas whose name comes from that record. The
 * two tables then describe the background and the parts over it. The atlas name and the
 * background's region both come from variant(), so they can't drift apart.
 */
#include "lumo/ui/components/EquipBodyCell.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/image/RIItemIcon.h"
#include "lumo/common/image/RIItemName.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/IconKinds.h"
#include "lumo/ui/components/NamePlate.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "runtime/Listener.h"

namespace lumo::ui::components {

using lumo::common::image::ResTextureImageBase;
using runtime::Value;
using namespace layout::vocabulary;

// The background's atlas follows the record, so the table takes it from the build.
const layout::Row<EquipBodyCell> EquipBodyCell::kBackground[] = {
    { .name = "bg", .regionOf = [](const Ctx& c) { return "equip_" + c.owner<EquipBodyCell>().variant(); },
        .scale = 2 * 0.95, .x = layout::px(0), .y = layout::px(0) },
};

// The grade icon sits under the name plate, whose drawn height is known once the name arrives.
const layout::Row<EquipBodyCell> EquipBodyCell::kLayout[] = {
    { .name = "body", .kind = Kind::Custom, .scale = 1, .make = [](EquipBodyCell& cell, const Ctx&) -> DisplayRef {
         return ResTextureImageBase::create<lumo::common::image::RIItemIcon>(cell._equipId, cell._poolid);
     } },
    nameplate::plateRow<EquipBodyCell>(),
    { .name = "name", .kind = Kind::Custom, .scale = 1, .x = centreX("plate"), .y = alignTop("plate", r(10)),
        .make = [](EquipBodyCell& cell, const Ctx&) {
            return nameplate::tilted(ResTextureImageBase::create<lumo::common::image::RIItemName>(cell._equipId, cell._poolid));
        } },
    { .name = "apt", .shared = &GameUI::atlas_icon,
        .regionOf = [](const Ctx& c) { return "icon_apt_" + IconKinds::field(c.owner<EquipBodyCell>()._record, "aptitude"); },
        .x = rw(20), .y = below("plate", 20) },
};

// The base is instantiated here, and the header's extern template keeps other units from making
// their own copy.
template class BodyCellBase<EquipBodyCell>;

EquipBodyCell::EquipBodyCell(int32_t equipId)
    : BodyCellBase(lumo::common::dat::DatTool::getDatObj("ZhuangBei", Value(equipId))), _equipId(equipId)
{
}

std::string EquipBodyCell::variant() const
{
    // The variant alternates with the id: id 7 of aptitude 3 gives 7 % 2 + 1 = 2, so "3_2", the
    // region "equip_3_2" and the atlas "ui_equip_bg_3_2"; id 8 gives "3_1".
    return IconKinds::field(_record, "aptitude") + "_" + std::to_string(_equipId % 2 + 1);
}

std::string EquipBodyCell::bgAtlasName() const { return "ui_equip_bg_" + variant(); }

void EquipBodyCell::initialize()
{
    VQToolkitControl::initialize();
    // Without a record there is no grade to name an atlas by; the card stays empty.
    if (_record.isNullish())
        return;
    // backgroundAtlas() asks for the atlas by this same name, so both must go through
    // bgAtlasName().
    addAtlas(bgAtlasName());
    loadAtlas();
}

void EquipBodyCell::picturesPlaced()
{
    // The key is the row's name in kLayout. The cast gives null when that row made no sprite, and
    // the step is then skipped.
    if (const auto body = std::dynamic_pointer_cast<engine::display::Sprite>(_built["body"]))
        body->flatten();
}

}
