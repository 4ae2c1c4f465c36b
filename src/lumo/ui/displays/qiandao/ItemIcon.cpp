/*
 * Draws the square icon of an item, with an optional count badge and caption. The constructor
 * draws at once: ids below 1 go to createSpecial, which builds a money pile or a skill tile, and
 * the others to createItem, which picks frame and picture by the item's kind. The layout tables
 * read members such as _frameRegion, _piece, _badgeCount and _caption, so a method sets the member
 * first and builds after. drawNumbg and setText change a finished icon, and both end by flattening
 * it again.
 */
#include "lumo/ui/displays/qiandao/ItemIcon.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/common/image/RIItemSmallIcon.h"
#include "lumo/common/image/RISpiritIcon.h"
#include "lumo/common/image/RIStoneIcon.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQCommonUI.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/SkillIcon.h"
#include "lumo/ui/components/TaBenIcon.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/geom/Rectangle.h"
#include "toolkit/display/Scale9Image.h"

namespace lumo::ui::displays::qiandao {

using engine::display::DisplayObject;
using engine::display::Image;
using lumo::common::Constants;
using lumo::common::dat::DatTool;
using lumo::common::enum_::ItemType;
using lumo::common::image::ResTextureImageBase;
using runtime::Ref;
using runtime::Value;
using namespace components::layout::vocabulary;

namespace {

// Offsets between related item ids.
constexpr int32_t EQUIP_OF_FRAGMENT = 9000000;
constexpr int32_t RUBBING_OF_FRAGMENT = 14000000;
// Taken off a soul's id to get its role: 1000025 gives role 25.
constexpr int32_t ROLE_OF_SOUL = 1000000;
// The side that width() and height() report and that centres the caption, whatever the children
// measure.
constexpr double SIDE = 105;
constexpr double BADGE_RIGHT = 110;

// upTo is the largest amount a tier takes, so tiers must be listed in rising order. The picture
// name and the maker stand for the same pile and must be changed together.
struct PileTier {
    int32_t upTo;
    const char* picture;
    Ref<components::VQToolkitControl> (*make)();
};
// The last tier of each takes any larger amount.
const PileTier GOLD_PILES[] = {
    { 100, "yuanbao_l", &common::VQCommonUI::getYuanBaoCellLittle },
    { 300, "yuanbao", &common::VQCommonUI::getYuanBaoCell },
    { 1000, "yuanbao_b", &common::VQCommonUI::getYuanBaoCellBig },
    { INT32_MAX, "yuanbao_la", &common::VQCommonUI::getYuanBaoCellLarge },
};
// An amount of 300000 still gets the small pile, and 300001 the next one.
const PileTier SILVER_PILES[] = {
    { 300000, "yinbi_s", &common::VQCommonUI::getYinBiCellSmall },
    { 1000000, "yinbi", &common::VQCommonUI::getYinBiCell },
    { INT32_MAX, "yinbi_b", &common::VQCommonUI::getYinBiCellBig },
};

// Gives null for an id that is neither gold nor silver, because the span stays empty and the loop
// does not run. For those two the last limit is INT32_MAX, so a tier is always found, and a zero
// or negative count falls into the first. The pointer leads into the static tables and stays
// valid.
const PileTier* tierOf(int32_t itemid, int32_t count)
{
    std::span<const PileTier> tiers;
    if (itemid == ItemIcon::TYPE_YUANBAO)
        tiers = GOLD_PILES;
    else if (itemid == ItemIcon::TYPE_YINBI)
        tiers = SILVER_PILES;
    for (const auto& tier : tiers) {
        if (count <= tier.upTo)
            return &tier;
    }
    return nullptr;
}

// Whatever the table gives that is not an object comes back as null, so isObject is the one test
// for a hit.
Value record(const char* table, int32_t id)
{
    Value found = DatTool::getDatObj(table, Value(id));
    return found.isObject() ? found : Value::null();
}

}

ItemIcon::ItemIcon(int32_t itemid, int32_t poolid, Ref<engine::textures::TextureAtlas> atlas, Value objData, int32_t count)
    : _itemid(itemid), _count(count), _poolid(poolid), _atlas(std::move(atlas)), _objData(std::move(objData))
{
    // Must come after the members are set, since the drawing reads them. The count only chooses a
    // money pile here; a badge needs drawNumbg.
    createCell();
}

const char* ItemIcon::pileOf(int32_t itemid, int32_t count)
{
    const PileTier* tier = tierOf(itemid, count);
    return tier ? tier->picture : nullptr;
}

// The skill picture sits in the middle of its tile.
const components::layout::Row<ItemIcon> ItemIcon::kSkill[] = {
    { .name = "frame", .shared = &GameUI::atlas_icon, .region = "head_5", .touchable = true, .bind = to<&ItemIcon::_frame> },
    { .name = "tile", .shared = &GameUI::atlas_icon, .region = "icon_item",
        .x = [](const Ctx& c) { return Constants::icon_offsetX * c.rw; },
        .y = [](const Ctx& c) { return Constants::icon_offsetY * c.r; }, .touchable = true },
    { .name = "skill", .kind = Kind::Custom, .scale = 1, .x = centredIn("tile"),
        .y = centredIn("tile"),
        .when = [](const Ctx& c) { return c.owner<ItemIcon>()._objData.isObject() && !c.owner<ItemIcon>()._objData["icon"].isNullish(); },
        .bind = to<&ItemIcon::_skillCell>,
        .make = [](ItemIcon& icon, const Ctx&) -> DisplayRef { return components::layout::image(icon._atlas, icon._objData["icon"].toString()); } },
};

// The badge's right edge stays put as it grows; without the badge picture the count stands alone.
const components::layout::Row<ItemIcon> ItemIcon::kBadge[] = {
    { .name = "numBg", .kind = Kind::Custom, .width = [](const Ctx& c) { return badgeWidth(c.owner<ItemIcon>()._badgeCount); },
        .height = 30, .x = [](const Ctx& c) { return BADGE_RIGHT * c.u - badgeWidth(c.owner<ItemIcon>()._badgeCount); },
        .when = [](const Ctx&) { return GameUI::atlas_icon && GameUI::atlas_icon->getTexture("bg_point"); },
        .bind = to<&ItemIcon::_numBg>, .make = [](ItemIcon&, const Ctx& c) -> DisplayRef {
            auto bg = lumo::common::VQUtil::getScale9Image("bg_point", Value(GameUI::atlas_icon), runtime::geom::Rectangle(10, 10, 15, 10));
            bg->setTextureScale(c.u);
            return bg;
        } },
    { .name = "num", .kind = Kind::Text, .size = fonts::FontSize::LITTLE_SMALL, .color = 0xFFFFFE, .hAlign = "center",
        .width = [](const Ctx& c) { return badgeWidth(c.owner<ItemIcon>()._badgeCount); }, .height = 30,
        .x = [](const Ctx& c) { return BADGE_RIGHT * c.u - badgeWidth(c.owner<ItemIcon>()._badgeCount); },
        .touchable = true, .bind = to<&ItemIcon::_numtf> },
};

// No frame is made while _frameRegion is empty, so createItem must choose the region before it
// builds this.
const components::layout::Row<ItemIcon> ItemIcon::kFrame[] = {
    { .name = "frame", .kind = Kind::Custom, .scale = 1, .when = [](const Ctx& c) { return !c.owner<ItemIcon>()._frameRegion.empty(); },
        .bind = to<&ItemIcon::_frame>, .make = [](ItemIcon& icon, const Ctx&) -> DisplayRef {
            return components::layout::image(GameUI::atlas_icon, icon._frameRegion, true);
        } },
};

// Gold and silver by the amount: a bigger pile for more.
const components::layout::Row<ItemIcon> ItemIcon::kPile[] = {
    { .name = "pile", .kind = Kind::Custom, .bind = to<&ItemIcon::_pile>, .make = [](ItemIcon& icon, const Ctx&) -> DisplayRef {
         const PileTier* tier = tierOf(icon._itemid, icon._count);
         return tier ? tier->make() : nullptr;
     } },
};

// A fragment's mark over the equipment it makes.
const components::layout::Row<ItemIcon> ItemIcon::kMask[] = {
    { .name = "mask", .shared = &GameUI::atlas_icon, .region = "mask_suipian", .x = components::layout::px(1),
        .y = components::layout::px(1), .touchable = true, .bind = to<&ItemIcon::_mask> },
};

// A cell of its own (a skill, a soul, a rubbing) in the icon's square.
const components::layout::Row<ItemIcon> ItemIcon::kPiece[] = {
    { .name = "piece", .kind = Kind::Custom, .width = components::layout::px(100), .height = components::layout::px(100),
        .make = [](ItemIcon& icon, const Ctx&) -> DisplayRef { return icon._piece; } },
};

// The text comes from _caption, which setText fills before the build. The bind narrows what make
// returned to a text field and reports whether that worked. A caption 100 wide starts at (105 -
// 100) / 2 = 2.5.
const components::layout::Row<ItemIcon> ItemIcon::kCaption[] = {
    { .name = "caption", .kind = Kind::Custom, .x = [](const Ctx& c) { return (SIDE - c.it().width()) / 2; },
        .y = components::layout::px(80),
        .bind = [](ItemIcon& icon, const DisplayRef& made) {
            icon._text = std::dynamic_pointer_cast<engine::text::TextField>(made);
            return bool(icon._text);
        },
        .make = [](ItemIcon& icon, const Ctx&) -> DisplayRef {
            auto caption = components::layout::text(100, 30, icon._caption, fonts::FontSize::LITTLE_SMALL(), 0xFFFFFE, true);
            caption->setTouchable(false);
            caption->setVAlign("center");
            caption->setHAlign("center");
            return caption;
        } },
};

void ItemIcon::createCell()
{
    if (_itemid < 1)
        createSpecial();
    else
        createItem();
    flatten();
}

// Money is tried first. The skill tile needs the atlas given to the constructor for its picture;
// without it, or for another id, the icon stays empty.
void ItemIcon::createSpecial()
{
    if (tierOf(_itemid, _count)) {
        components::layout::build(*this, kPile);
        return;
    }
    if (_itemid != TYPE_SKILL || !_atlas)
        return;
    components::layout::build(*this, kSkill);
}

void ItemIcon::createItem()
{
    const double u = Constants::uiScale();
    const char* kindName = ItemType::getItemTypeByItemid(_itemid);
    // A std::string must not be built from a null pointer. An empty kind matches no branch below
    // and gets the frame alone.
    std::string kind = kindName ? kindName : "";
    // Worked out for every kind but read only for equipment fragments, whose frame, picture and
    // front all come from the finished piece.
    int32_t equipId = _itemid + EQUIP_OF_FRAGMENT;
    Value equipRecord;
    _frameRegion = "head_5";
    if (kind == ItemType::ZhuangBei) {
        int32_t aptitude = record(ItemType::ZhuangBei, _itemid)["aptitude"].toInt32();
        // An aptitude of 3 gives head_3; 0 or 5 gives an empty name and so no frame.
        _frameRegion = aptitude >= 1 && aptitude <= 4 ? "head_" + std::to_string(aptitude) : "";
    } else if (kind == ItemType::ZhuangBeiSuiPian) {
        equipRecord = record(ItemType::ZhuangBei, equipId);
        _frameRegion = equipRecord.isObject() ? "head_" + equipRecord["aptitude"].toString() : "";
    }
    components::layout::build(*this, kFrame);
    const Ref<Image> frame = _frame;

    auto iconAt = [u](const Ref<DisplayObject>& picture) {
        picture->setScale(u);
        picture->setMx(Constants::icon_offsetX);
        picture->setMy(Constants::icon_offsetY);
    };
    auto tile = [] { return components::layout::image(GameUI::atlas_icon, "icon_item", true); };
    // A missing part is left out of the object: equipment without a frame has no "bg" entry.
    auto cellData = [](const Ref<DisplayObject>& bg, const Ref<DisplayObject>& front, const Ref<DisplayObject>& icon) {
        Value data = Value::newObject();
        if (bg)
            data.set("bg", Value(bg));
        if (front)
            data.set("front", Value(front));
        if (icon)
            data.set("icon", Value(icon));
        return data;
    };
    // _piece only carries the finished cell to the kPiece row, and is cleared after the build so
    // that the member does not go on holding it.
    auto sized = [this](const Ref<toolkit::core::ToolkitControl>& piece) {
        _piece = piece;
        components::layout::build(*this, kPiece);
        _piece = nullptr;
    };
    // Takes the id of the whole rubbing, for fragments too. The rows sit in one "tuoBen" record,
    // keyed by the id as text; an id with no row adds nothing to the frame.
    auto rubbing = [&](int32_t rubbingId, bool fragment) {
        Value rows = DatTool::getDatObj(ItemType::Taben, Value("tuoBen"));
        Value row = rows.isObject() ? rows[std::to_string(rubbingId)] : Value();
        if (!row.isObject())
            return;
        sized(runtime::make<components::TaBenIcon>(row["skillId"].toInt32(), _poolid, 1.0, row["aptitude"].toString(),
            row["type"].toString(), fragment, "left"));
    };

    if (kind == ItemType::Stone || kind == ItemType::Spirit) {
        Ref<ResTextureImageBase> picture;
        if (kind == ItemType::Stone)
            picture = ResTextureImageBase::create<lumo::common::image::RIStoneIcon>(_itemid, _poolid);
        else
            picture = ResTextureImageBase::create<lumo::common::image::RISpiritIcon>(_itemid, _poolid);
        iconAt(picture);
        setData(cellData(frame, tile(), picture));
        if (kind == ItemType::Spirit) {
            // Spirit pictures are placed by their middle: the pivot is set from half the width and
            // height, and x and y then say where that point goes.
            picture->setPivotX(picture->width() / 2);
            picture->setPivotY(picture->height() / 2);
            picture->setX(59);
            picture->setY(59);
        }
    } else if (kind == ItemType::Skill) {
        sized(runtime::make<components::SkillIcon>(_itemid, _poolid, 1.0));
    } else if (kind == ItemType::Soul) {
        sized(runtime::make<components::RoleHeadCell>(_itemid - ROLE_OF_SOUL, _poolid, true));
    } else if (kind == ItemType::Taben) {
        rubbing(_itemid, false);
    } else if (kind == ItemType::TaBenSuiPian) {
        rubbing(_itemid + RUBBING_OF_FRAGMENT, true);
    } else if (kind == ItemType::ZhuangBeiSuiPian) {
        auto picture = ResTextureImageBase::create<lumo::common::image::RIItemSmallIcon>(equipId, _poolid);
        iconAt(picture);
        Ref<Image> front;
        if (equipRecord.isObject()) {
            // The name joins the aptitude with 1 for an even equipment id or 2 for an odd one:
            // aptitude 3 and id 9000005 give equip_3_2.
            front = components::layout::image(GameUI::atlas_equip,
                "equip_" + equipRecord["aptitude"].toString() + "_" + std::to_string(equipId % 2 + 1), true);
        }
        setData(cellData(frame, front, picture));
        components::layout::build(*this, kMask);
    } else if (!kind.empty()) {
        auto picture = ResTextureImageBase::create<lumo::common::image::RIItemSmallIcon>(_itemid, _poolid);
        iconAt(picture);
        setData(cellData(frame, tile(), picture));
    }
}

// From 10000 on the count is given in whole ten-thousands with the rest cut off: 9999 stays as it
// is, 10000 becomes 1万 and 25000 becomes 2万.
std::string ItemIcon::badgeText(int32_t count)
{
    double q = count / 10000.0;
    if (q >= 1)
        return std::to_string(static_cast<int64_t>(q)) + "万";
    return std::to_string(count);
}

// As wide as its text, as the other item badges are: 20 units a digit grew a four-digit badge
// from the corner over the middle of the picture.
double ItemIcon::badgeWidth(int32_t count)
{
    const double u = Constants::uiScale();
    const double text = lumo::common::VQUtil::getTextWidth(badgeText(count), fonts::FontSize::LITTLE_SMALL(), false);
    // The text gets 5 units of room, and a short count still has a badge 31 units wide.
    return std::max(text + 5 * u, 31 * u);
}

// The old badge is dropped first so that repeated calls do not pile up. _badgeCount must be set
// before the build, because the rows take their width and place from it.
void ItemIcon::drawNumbg(int32_t count)
{
    components::layout::drop(_numBg);
    components::layout::drop(_numtf);
    _badgeCount = count;
    components::layout::build(*this, kBadge);
    if (_numtf)
        _numtf->setText(badgeText(count));
    flatten();
}

// The first call makes the caption; later calls reuse it and undo any move by setTextPosY.
void ItemIcon::setText(const std::string& value)
{
    if (_text) {
        // A new caption goes back to its place under the picture.
        _text->setText(value);
        _text->setX((SIDE - _text->width()) / 2);
        _text->setY(80);
    } else {
        _caption = value;
        components::layout::build(*this, kCaption);
    }
    flatten();
}

// Works only once setText has made the caption; an earlier value is not remembered.
void ItemIcon::setTextPosY(double value)
{
    if (_text)
        _text->setY(value);
}

// A fixed square times the icon's scale, 52.5 at half scale. Badge and caption do not change it.
double ItemIcon::width() { return SIDE * scale(); }

double ItemIcon::height() { return SIDE * scale(); }

}
