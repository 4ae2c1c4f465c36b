/*
 * Draws one entry of a book of roles, skills and equipment, and opens its information panel on
 * touch. initUI first has readRecord turn the type and id into texture region names, then builds
 * the rows of kLayout, whose conditions and makers read those fields. Each piece goes to a named
 * layer, so frames, grades, fronts, icons and masks are kept apart. The _show value decides how
 * much appears and whether a touch does anything.
 */
#include "lumo/ui/displays/warbook/WarBookItemRender.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/image/RIFaceIcon.h"
#include "lumo/common/image/RIItemSmallIcon.h"
#include "lumo/common/image/RISkillSmallIcon.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/equip/EquipInfoPanel.h"
#include "lumo/ui/displays/skill/SkillInfoPanel.h"
#include "lumo/ui/displays/team/RoleInfoPanel.h"
#include "runtime/Errors.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::warbook {

using lumo::common::Constants;
using lumo::common::dat::DatTool;
using runtime::Value;
using namespace components::layout::vocabulary;

namespace book_cell {

// getLayerNames lists this many icon layers, with indexes 0 to 9.
constexpr int32_t ICON_LAYERS = 10;
constexpr int32_t SKILL_INFO_MODE = 101;
constexpr int32_t EQUIP_INFO_MODE = 3;
constexpr int32_t ROLE_INFO_TYPE = 1;

std::string text(const Value& value) { return data::support::textOf(value); }

}

using namespace book_cell;

WarBookItemRender::WarBookItemRender(int32_t type, int32_t id, int32_t poolid, int32_t show)
    : _type(type)
    , _id(id)
    , _poolid(poolid)
    , _show(show)
{
    // The comparison relies on the three type constants being consecutive, with role lowest and
    // equipment highest.
    if (type < TYPE_ROLE || type > TYPE_EQUIP)
        throw runtime::ArgumentError("type只能取1-3，其他值非法");
}

// Gives 14 names: three for frame, grade and front, ten for icons, and the mask's last. The list
// is built on the first call and shared by all cells, so it must not depend on a single cell's
// state.
const std::vector<std::string>& WarBookItemRender::getLayerNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list { LAYER_BG, LAYER_BGAPI, LAYER_BGFRONT };
        for (int32_t i = 0; i < ICON_LAYERS; ++i)
            list.push_back(getLayerIconNameByIndex(i));
        list.push_back(LAYER_BGMASK);
        return list;
    }();
    return names;
}

// Returns a copy of the layer's references, so the caller can go through them while the layer
// itself changes. An unknown layer gives an empty vector.
std::vector<DisplayRef> WarBookItemRender::piecesOf(const std::string& layer)
{
    const Pieces* pieces = getChildrenByName(layer);
    return pieces ? std::vector<DisplayRef>(pieces->begin(), pieces->end()) : std::vector<DisplayRef>();
}

namespace book_cell {

using Cell = WarBookItemRender;

// Owned entries count as met too: 0 is never met, 1 is met and masked, and other values show the
// icon without a mask.
bool met(const Ctx& c) { return c.owner<Cell>().show() != 0; }
bool unmet(const Ctx& c) { return !met(c); }
// A met role with no record fails this, so only its frame is drawn.
bool metAndKnown(const Ctx& c) { return met(c) && c.owner<Cell>().known(); }
// The head's front and icon stand the shell's icon inset in from the frame's corner, scaled
// with the screen; the mask its own inset.
double insetX(const Ctx& c) { return Constants::icon_offsetX * c.rw; }
double insetY(const Ctx& c) { return Constants::icon_offsetY * c.r; }
double maskInsetX(const Ctx& c) { return Constants::icon_mask_offset * c.rw; }
double maskInsetY(const Ctx& c) { return Constants::icon_mask_offset * c.r; }
bool ofType(const Ctx& c, int32_t type) { return c.owner<Cell>().type() == type; }
// The region is passed in when the row is built, because the layout table is static while the
// region differs from cell to cell.
DisplayRef picture(const runtime::Ref<engine::textures::TextureAtlas>& atlas, const std::string& region)
{
    return components::layout::image(atlas, region);
}
DisplayRef background(Cell& cell, const Ctx&)
{
    // Skills and equipment share one frame; only roles have their own.
    return components::layout::image(GameUI::atlas_icon, cell.type() == Cell::TYPE_ROLE ? "head_bg_role" : "head_bg_skill", true);
}

}

// A cell never met is an empty frame that takes no touch; a met one is masked, an owned one
// shows its icon plain, in the icon layer of its id.
const components::layout::Row<WarBookItemRender> WarBookItemRender::kLayout[] = {
    { .name = "bg", .kind = Kind::Custom, .scale = 1, .layer = LAYER_BG, .when = met,
        .touch = &WarBookItemRender::qeTouchEventHandle, .make = background },
    { .name = "bg", .kind = Kind::Custom, .scale = 1, .layer = LAYER_BG, .when = unmet,
        .make = background },
    { .name = "grade", .kind = Kind::Custom, .scale = 1, .layer = LAYER_BGAPI,
        .when = metAndKnown, .make = [](Cell& cell, const Ctx&) { return picture(GameUI::atlas_icon, cell._aptRegion); } },
    { .name = "roleFront", .kind = Kind::Custom, .scale = 1, .x = insetX, .y = insetY, .layer = LAYER_BGFRONT,
        .when = [](const Ctx& c) { return metAndKnown(c) && ofType(c, TYPE_ROLE); },
        .make = [](Cell& cell, const Ctx&) { return picture(GameUI::atlas_head, cell._frontRegion); } },
    { .name = "equipFront", .kind = Kind::Custom, .scale = 1, .x = [](const Ctx&) { return double(Constants::icon_offsetX); },
        .y = [](const Ctx&) { return double(Constants::icon_offsetY); }, .layer = LAYER_BGFRONT,
        .when = [](const Ctx& c) { return met(c) && ofType(c, TYPE_EQUIP); },
        .make = [](Cell& cell, const Ctx&) { return picture(GameUI::atlas_equip, cell._frontRegion); } },
    { .name = "icon", .kind = Kind::Custom, .scale = 1, .x = insetX, .y = insetY, .layerOf = [](const Ctx& c) { return c.owner<Cell>().iconLayer(); },
        .when = metAndKnown,
        .make = [](Cell& cell, const Ctx&) -> DisplayRef {
            using namespace lumo::common::image;
            // A role's picture goes by the face number of its record, the other two by the entry's
            // id. iconLayer must choose by the same key, or a picture lands in a layer meant for
            // another.
            if (cell._type == TYPE_ROLE)
                return ResTextureImageBase::create<RIFaceIcon>(cell._face, cell._poolid);
            if (cell._type == TYPE_SKILL)
                return ResTextureImageBase::create<RISkillSmallIcon>(cell._id, cell._poolid);
            return ResTextureImageBase::create<RIItemSmallIcon>(cell._id, cell._poolid);
        } },
    { .name = "mask", .shared = &GameUI::atlas_icon, .region = "head_mask",
        .x = maskInsetX, .y = maskInsetY, .layer = LAYER_BGMASK,
        .when = [](const Ctx& c) { return c.owner<Cell>().show() == 1 && c.owner<Cell>()._known; } },
};

void WarBookItemRender::initUI()
{
    // Has to run before build: the rows' conditions test _known, and their makers use the regions
    // and the face set here.
    readRecord();
    auto built = components::layout::build(*this, kLayout);
    // Two rows carry this name, but their conditions exclude each other, so one frame is built.
    // The cell takes its size from that frame, not from the icon or mask.
    if (auto bg = built["bg"]) {
        _renderWidth = bg->width();
        _renderHeight = bg->height();
    }
}

std::string WarBookItemRender::equipFront(const Value& aptitude, int32_t id)
{
    // The variant follows the id's parity: an aptitude written as 3 gives equip_3_2 for id 1001
    // and equip_3_1 for id 1002.
    return "equip_" + text(aptitude) + "_" + std::to_string(id % 2 + 1);
}

// Fills the fields that the layout reads. Only a role can end up unknown; skills and equipment
// count as known even when their record is absent, and their region names are then made from an
// empty value.
void WarBookItemRender::readRecord()
{
    if (_type == TYPE_ROLE) {
        Value record = DatTool::getRoleObj(_id);
        // Without a record the method stops here, leaving the regions unset; the rows that use
        // them are held back by _known.
        _known = record.isObject();
        if (!_known)
            return;
        // With apt 4 and gender 1 the regions are head_4 and role_head_4_1.
        _aptRegion = "head_" + text(record["apt"]);
        _frontRegion = "role_head_" + text(record["apt"]) + "_" + text(record["gender"]);
        _face = record["face"].toInt32();
    } else if (_type == TYPE_SKILL) {
        Value record = DatTool::getDatObj("Skill", Value(_id));
        _known = true;
        // No front region is set, since the layout has no front row for skills.
        _aptRegion = "head_" + text(record.isObject() ? record["aptitude"] : Value());
    } else {
        Value record = DatTool::getItemObj(_id);
        Value aptitude = record.isObject() ? record["aptitude"] : Value();
        _known = true;
        _aptRegion = "head_" + text(aptitude);
        _frontRegion = equipFront(aptitude, _id);
    }
}

// Reads _face for a role, so it is valid only after readRecord has run.
std::string WarBookItemRender::iconLayer() const
{
    if (_type == TYPE_ROLE)
        return getFaceLayerIconNameById(_face);
    if (_type == TYPE_SKILL)
        return getSkillIconLayerIconNameById(_id);
    return getEquipIconLayerIconNameById(_id);
}

// The book holds no item of the player's, so a fresh data object is filled with the id and
// starting values, level or strength 1, and handed to the panel for its type. Anything that is
// neither equipment nor a skill is a role, which the constructor's range check guarantees.
DisplayRef WarBookItemRender::makePopUp() const
{
    using namespace net::data::player;
    if (_type == TYPE_EQUIP) {
        auto equip = runtime::make<EquipData>();
        equip->itemid = _id;
        equip->strength = 1;
        return runtime::make<equip::EquipInfoPanel>(equip, EQUIP_INFO_MODE, "");
    }
    if (_type == TYPE_SKILL) {
        auto skill = runtime::make<SkillData>();
        skill->itemid = _id;
        skill->level = 1;
        return runtime::make<skill::SkillInfoPanel>(skill, SKILL_INFO_MODE, "技能信息", Value(1), true, true);
    }
    auto role = runtime::make<RoleData>();
    role->role_id = _id;
    role->level = 1;
    role->exp = 0;
    const auto& center = components::VQToolkitControl::center();
    // The role's stats are optional: if the centre, its role data or the record is absent,
    // total_attr keeps what RoleData gave it and the panel still opens.
    Value stats = center && center->roleData ? center->roleData->roleRecord(_id) : Value();
    if (stats.isObject() && role->total_attr) {
        role->total_attr->hp = data::support::tableNumber(stats, "hp");
        role->total_attr->atk = data::support::tableNumber(stats, "atk");
        role->total_attr->def = data::support::tableNumber(stats, "def");
        role->total_attr->mp = data::support::tableNumber(stats, "mp");
    }
    return runtime::make<team::RoleInfoPanel>(role, nullptr, ROLE_INFO_TYPE);
}

void WarBookItemRender::onTouch(engine::events::TouchEvent&)
{
    // The frame of an unmet entry has no touch handler in the layout; this check also holds for a
    // call that comes another way.
    if (_show == 0)
        return;
    auto popUp = makePopUp();
    // The cell may stand outside a layered scroll container. Where there is one, its scrolling is
    // stopped before the panel opens, so the book does not glide on beneath it.
    if (auto container = layerScrollContainer())
        container->stopScrolling();
    common::VQPopUpManager::addPopUp(popUp, true);
}

}
