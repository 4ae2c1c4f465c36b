/*
 * Supplies the layout tables and the skill record for a card whose building is driven by the
 * BodyCellBase template. Initialization asks for the background's atlas; the background's row then
 * fills `_bg`, against which the picture is centred. The name plate, name and grade icon follow in
 * the second table.
 */
#include "lumo/ui/components/SkillBodyCell.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/image/RISkillIcon.h"
#include "lumo/common/image/RISkillName.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/IconKinds.h"
#include "lumo/ui/components/NamePlate.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "runtime/Listener.h"

namespace lumo::ui::components {

using lumo::common::image::ResTextureImageBase;
using runtime::Value;
using namespace layout::vocabulary;

// Has to be built before kLayout, whose centring reads _bg; without it the picture keeps its own
// position.
const layout::Row<SkillBodyCell> SkillBodyCell::kBackground[] = {
    { .name = "bg", .atlas = "ui_skill_bg", .region = "ui_skill_bg", .scale = 0.95,
        .x = layout::px(0), .y = layout::px(0), .bind = to<&SkillBodyCell::_bg> },
};

// The picture is centred on the background and the grade icon sits under it; both follow the
// picture's size, so they are placed again once it arrives.
const layout::Row<SkillBodyCell> SkillBodyCell::kLayout[] = {
    { .name = "body", .kind = Kind::Custom, .scale = 1,
        .x = [](const Ctx& c) {
            const auto& bg = c.owner<SkillBodyCell>()._bg;
            // The difference loses its fraction before it is halved: a background of 500 and a
            // scaled picture of 399.5 give 100.5, then 100, then 50. A picture larger than the
            // background gets a negative offset and overhangs on both sides.
            return bg ? double(static_cast<int32_t>(bg->width() - c.it().width() * c.u) >> 1) : c.it().x();
        },
        .y = [](const Ctx& c) {
            const auto& bg = c.owner<SkillBodyCell>()._bg;
            return bg ? double(static_cast<int32_t>(bg->height() - c.it().height() * c.u) >> 1) : c.it().y();
        },
        .make = [](SkillBodyCell& cell, const Ctx&) -> DisplayRef {
            return ResTextureImageBase::create<lumo::common::image::RISkillIcon>(cell._skillId, cell._poolid);
        } },
    nameplate::plateRow<SkillBodyCell>(),
    { .name = "name", .kind = Kind::Custom, .scale = 1, .x = centreX("plate"), .y = alignTop("plate", r(10)),
        .make = [](SkillBodyCell& cell, const Ctx&) {
            return nameplate::tilted(ResTextureImageBase::create<lumo::common::image::RISkillName>(cell._skillId, cell._poolid));
        } },
    { .name = "apt", .shared = &GameUI::atlas_icon,
        .regionOf = [](const Ctx& c) { return "icon_apt_" + IconKinds::field(c.owner<SkillBodyCell>()._record, "aptitude"); },
        .x = alignLeft("body"),
        .y = [](const Ctx& c) { return c["body"].y() + c["body"].height() * c.u + 10 * c.u; } },
};

// The header declares this instantiation extern, so other sources rely on the base's members being
// generated here; without this line they would fail to link.
template class BodyCellBase<SkillBodyCell>;

// The base is constructed before _skillId is set, so its constructor must not build rows that read
// the id.
SkillBodyCell::SkillBodyCell(int32_t skillId)
    : BodyCellBase(lumo::common::dat::DatTool::getDatObj("Skill", Value(skillId))), _skillId(skillId)
{
}

void SkillBodyCell::initialize()
{
    VQToolkitControl::initialize();
    // The atlas the "bg" row names; it has to be added before loadAtlas starts the loading.
    addAtlas("ui_skill_bg");
    loadAtlas();
}

}
