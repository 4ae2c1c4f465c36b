/*
 * Gives the shared fight row its guild look through two layout tables, one for each side, which
 * the constructor hands to the base class. The tables bind their texts and HP labels to the base
 * class's own fields, so the base code can keep working on them. The faces are built from the head
 * stored in each role record.
 */
#include "lumo/ui/displays/family/familyFight/FFFightRoleCell.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::family::familyFight {

using namespace components::layout::vocabulary;
using fight::FightRoleCell;

namespace {

// Where the right face rests, and the origin for its name. With a row width of 640 and a unit of
// 1, the face rests at 360 and the name starts at 480.
double rightHome(const Ctx& c) { return c.W * 0.5 + 40 * c.u; }

DisplayRef makeHpLabel(FightRoleCell&, const Ctx& c)
{
    auto label = runtime::make<components::VQIconLabel>(100 * c.u, fonts::FontSize::LITTLE_SMALL(), 0x442e13,
        fonts::FontManager::labelFont() ? fonts::FontManager::labelFont()->name() : std::string());
    label->setIcon("hp", runtime::Value("ICON"));
    return label;
}

// The pointer is borrowed from the cell's data and is null when that side has no record. A side
// other than 1 reads role2.
const fight::FightRoleRecord* role(const Ctx& c, int side)
{
    const auto& data = c.owner<FightRoleCell>().data();
    const auto& record = side == 1 ? data->role1 : data->role2;
    return record ? &*record : nullptr;
}

// Falls back to an empty sprite, so the right face row still gets an object to place when the
// fighter has no head.
DisplayRef head(const Ctx& c, int side)
{
    const auto* record = role(c, side);
    return record && record->head ? record->head : runtime::make<engine::display::Sprite>();
}

}

// Only the faces slide; a side-1 fighter without a face draws its name and HP only. The
// guild's brown HP gets a light ground of its own: the strip's band is dark for the fight
// page's white HP.
const FightRoleCell::Row FFFightRoleCell::kLeft[] = {
    { .name = "name1", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .bold = true, .hAlign = "left", .vAlign = "top",
        .width = 200, .height = 40, .x = rw(45), .y = r(20), .bind = to<&FightRoleCell::_role1Name> },
    { .name = "hpGround1", .region = "hp_bg", .width = 100, .height = 30, .x = rw(45 + 23), .y = topFromBottom(40, owner),
        .bind = to<&FightRoleCell::_role1HpGround> },
    { .name = "hp1", .kind = Kind::Custom, .x = rw(45 + 23), .y = topFromBottom(40, owner), .bind = to<&FightRoleCell::_role1Hp>, .make = makeHpLabel },
    { .name = "face1", .kind = Kind::Custom, .scale = 1,
        .x = [](const Ctx& c) { return c.owner<FightRoleCell>().slides() ? -100 * c.u : c.W * 0.5 - 140 * c.u; }, .y = 5,
        .when = [](const Ctx& c) { return role(c, 1)->head != nullptr; },
        .make = [](FightRoleCell&, const Ctx& c) { return head(c, 1); } },
};

// The HP ground and label take their x from name2, so that row has to stay ahead of them.
const FightRoleCell::Row FFFightRoleCell::kRight[] = {
    { .name = "name2", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .bold = true, .hAlign = "left", .width = 200,
        .height = 40, .x = [](const Ctx& c) { return rightHome(c) + 120 * c.u; }, .y = r(20), .bind = to<&FightRoleCell::_role2Name> },
    { .name = "hpGround2", .region = "hp_bg", .width = 100, .height = 30, .x = alignLeft("name2", 23), .y = topFromBottom(40, owner),
        .bind = to<&FightRoleCell::_role2HpGround> },
    { .name = "hp2", .kind = Kind::Custom, .x = alignLeft("name2", 23), .y = topFromBottom(40, owner),
        .bind = to<&FightRoleCell::_role2Hp>, .make = makeHpLabel },
    { .name = "face2", .kind = Kind::Custom, .scale = 1,
        .x = [](const Ctx& c) { return c.owner<FightRoleCell>().slides() ? c.W : rightHome(c); }, .y = 5,
        .make = [](FightRoleCell&, const Ctx& c) { return head(c, 2); } },
};

FFFightRoleCell::FFFightRoleCell(runtime::Ref<engine::textures::TextureAtlas> atlas, bool tomove, bool leftMove)
    : FightRoleCell(std::move(atlas), tomove, leftMove, { kLeft, kRight })
{
}

// Passes 0 on as the type, so a hit is written the same way for every report type.
void FFFightRoleCell::addDamage(int32_t side, double damage, int32_t) { FightRoleCell::addDamage(side, damage, 0); }

// The side-1 face survives because it is not in this list and its row binds no field. A part newly
// bound in kLeft would stay on screen with the face unless it is dropped here too.
void FFFightRoleCell::remvoeDis()
{
    using components::layout::drop;
    drop(_bg);
    drop(_role1Name);
    drop(_role2Name);
    drop(_role1Hp);
    drop(_role2Hp);
    drop(_role1HpGround);
    drop(_role2HpGround);
    drop(_fail1);
    drop(_fail2);
    drop(_roleIcon2);
}

}
