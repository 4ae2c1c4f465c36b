/*
 * Draws an item icon of one of many types, with an optional count label and caption. The
 * constructor finds the id's type in KINDS and runs that entry's builder, which fills a Pieces and
 * usually the cell's name. The pieces then go to VQCell through setData, and a soul or fragment
 * mark is added. Later, drawNumbg changes the count and with it the currency picture, and setText
 * sets the caption; both flatten the cell again. An unlisted type or a failed builder leaves the
 * cell without pieces.
 */
#include "lumo/ui/components/ItemIcon2.h"

#include <cmath>
#include <cstring>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/common/image/RIFaceIcon.h"
#include "lumo/common/image/RIItemSmallIcon.h"
#include "lumo/common/image/RISkillSmallIcon.h"
#include "lumo/common/image/RISpiritSmallIcon.h"
#include "lumo/common/image/RIStoneIcon.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/components/IconKinds.h"
#include "lumo/ui/fonts/FontSize.h"
#include "toolkit/display/Scale9Image.h"
#include "toplevel/Lang.h"

namespace lumo::ui::components {

using lumo::common::Constants;
using lumo::common::dat::DatTool;
using lumo::common::enum_::ItemType;
using lumo::common::image::ResTextureImageBase;
using engine::display::DisplayObject;
using runtime::Ref;
using runtime::Value;

// What a builder hands back to the constructor. A null member means that the type has no such
// piece. Builders that can fail do so before filling any member, so a false return leaves nothing
// to clean up.
struct ItemIcon2::Pieces {
    Ref<DisplayObject> bg, front, icon, keyingMask, keyingType, mask;
};

namespace {

struct PileTier {
    int32_t upTo;
    const char* picture;
};
// Piles by amount; the last tier of each takes any larger count.
constexpr PileTier GOLD_PILES[] = { { 100, "yuanbao_l" }, { 300, "yuanbao" }, { 1000, "yuanbao_b" }, { INT32_MAX, "yuanbao_la" } };
// Limits are inclusive and must rise, because pileOf takes the first tier that fits: 300000 is
// still "yinbi_s", 300001 is "yinbi" and 1000001 is "yinbi_b".
constexpr PileTier SILVER_PILES[] = { { 300000, "yinbi_s" }, { 1000000, "yinbi" }, { INT32_MAX, "yinbi_b" } };

// The records sit one level down in the table, under "items", keyed by the id as text. A result
// that is not an object becomes null, so framedItem needs just an isNull test.
Value itemRecord(const char* table, int32_t id)
{
    DatTool::getDatFileObj(table);
    Value found = DatTool::getDatObj(table, Value("items"))[std::to_string(id)];
    return found.isObject() ? found : Value::null();
}

// Reads names kept under "info". A gap anywhere on the way gives nullopt, which keeps "no name"
// apart from an empty one.
std::optional<std::string> infoName(const Value& record)
{
    if (!record.isObject() || !record["info"].isObject() || record["info"]["name"].isNullish())
        return std::nullopt;
    return record["info"]["name"].toString();
}

// Both the label's text and the width of its backing come from this string, so the two agree.
std::string countOf(const ItemIcon2& cell) { return VQCell::countLabel(cell.count(), cell.type() == ItemType::YinBi); }

}

using namespace layout::vocabulary;

// _extra holds one value, so at most one of these rows passes its test, and both can bind to
// _extraMark.
const ItemIcon2::Row ItemIcon2::kExtra[] = {
    { .name = "soul", .shared = &GameUI::atlas_icon, .region = "icon_soul", .scale = 0.7, .x = 5,
        .y = endAt(100),
        .when = [](const Ctx& c) { return c.owner<ItemIcon2>()._extra == Extra::SOUL; }, .touchable = true,
        .bind = to<&ItemIcon2::_extraMark> },
    { .name = "fragment", .shared = &GameUI::atlas_icon, .region = "mask_suipian", .x = 5, .y = 5,
        .when = [](const Ctx& c) { return c.owner<ItemIcon2>()._extra == Extra::FRAGMENT; }, .touchable = true,
        .bind = to<&ItemIcon2::_extraMark> },
};

// The text row copies its place and size from "numBg", so the backing has to stay first.
const ItemIcon2::Row ItemIcon2::kCount[] = {
    { .name = "numBg", .kind = Kind::Scale9, .shared = &GameUI::atlas_icon, .region = "bg_point", .grid = { 10, 10, 15, 10 },
        .scale = layout::px(1),
        .width = [](const Ctx& c) {
            // The text's measured width plus 5 units, so the backing grows with the number of
            // digits.
            return lumo::common::VQUtil::getTextWidth(countOf(c.owner<ItemIcon2>()), fonts::FontSize::LITTLE_SMALL(), false) + 5 * c.u;
        },
        .height = 30, .x = endAt(110), .y = layout::px(0), .bind = to<&ItemIcon2::_numBg> },
    { .name = "numtf", .kind = Kind::Custom, .width = widthOf("numBg"),
        .height = heightOf("numBg"), .x = alignLeft("numBg"),
        .y = alignTop("numBg"), .bind = to<&ItemIcon2::_numtf>,
        .make = [](ItemIcon2& cell, const Ctx&) -> DisplayRef {
            // The 1 by 1 size is a placeholder; the row's width and height replace it.
            auto field = runtime::make<engine::text::TextField>(1, 1, countOf(cell), "Verdana", fonts::FontSize::LITTLE_SMALL());
            field->setHAlign("center");
            field->setColor(0xFFFFFE);
            return field;
        } },
};

// The caption is wider than the cell, 120 units against 110, so its x works out at (110 - 120) / 2
// = -5 units and it sticks out equally on both sides. Its y of 114 puts it just below the cell's
// 110 units.
const ItemIcon2::Row ItemIcon2::kCaption[] = {
    { .name = "caption", .kind = Kind::Text, .size = fonts::FontSize::LITTLE_SMALL, .bold = true, .vAlign = "top", .width = 120,
        .height = 30, .x = [](const Ctx& c) { return (110 * c.u - c.it().width()) * 0.5; },
        .y = 114 },
};

// The constructor stops at the first matching type. A type without an entry here draws nothing,
// whatever IconKinds has for it, since the two tables are separate.
const ItemIcon2::KindEntry ItemIcon2::KINDS[] = {
    { ItemType::Stone, &ItemIcon2::stone },
    { ItemType::Spirit, &ItemIcon2::spirit },
    { ItemType::Taben, &ItemIcon2::engraving },
    { ItemType::TaBenSuiPian, &ItemIcon2::engravingFragment },
    { ItemType::Role, &ItemIcon2::crew },
    { ItemType::Soul, &ItemIcon2::soul },
    { ItemType::ZhuangBeiSuiPian, &ItemIcon2::equipmentFragment },
    { ItemType::YuanBao, &ItemIcon2::gold },
    { ItemType::YinBi, &ItemIcon2::silver },
    { ItemType::LiBao, &ItemIcon2::giftPack },
    { ItemType::ZhuangBei, &ItemIcon2::equipment },
    { ItemType::Skill, &ItemIcon2::skill },
    { ItemType::TeShu, &ItemIcon2::plainItem },
    { ItemType::FuZhu, &ItemIcon2::plainItem },
};

// Zero and negative counts fall into the first tier. 250 gold passes over the tier up to 100 and
// takes "yuanbao" from the one up to 300.
std::string ItemIcon2::pileOf(bool silver, int32_t count)
{
    for (const PileTier& tier : silver ? std::span<const PileTier>(SILVER_PILES) : std::span<const PileTier>(GOLD_PILES)) {
        if (count <= tier.upTo)
            return tier.picture;
    }
    return silver ? "yinbi_b" : "yuanbao_la";
}

ItemIcon2::ItemIcon2(int32_t itemId, int32_t poolId) : _itemId(itemId), _poolId(poolId)
{
    const char* type = ItemType::getItemTypeByItemid(itemId);
    // A std::string must not be made from a null pointer, so an id without a type is given an
    // empty text.
    _type = type ? type : "";
    for (const KindEntry& entry : KINDS) {
        if (_type != entry.type)
            continue;
        Pieces pieces;
        if (!entry.build(*this, pieces))
            break;
        Value data = Value::newObject();
        for (auto [key, piece] : { std::pair { "bg", &pieces.bg }, { "front", &pieces.front }, { "icon", &pieces.icon },
                 { "keyingMask", &pieces.keyingMask }, { "keyingType", &pieces.keyingType }, { "mask", &pieces.mask } }) {
            // Missing pieces get no key at all, so VQCell is not handed null entries.
            if (*piece)
                data.set(key, Value(*piece));
        }
        setData(data);
        // Has to follow the builder, which sets the _extra that these rows test.
        layout::build(*this, kExtra);
        break;
    }
    flattenCell();
}

bool ItemIcon2::stone(ItemIcon2& cell, Pieces& p)
{
    return framedItem(cell, p, "Stone", [](int32_t id, int32_t pool) -> Ref<DisplayObject> {
        return ResTextureImageBase::create<lumo::common::image::RIStoneIcon>(id, pool);
    });
}

bool ItemIcon2::spirit(ItemIcon2& cell, Pieces& p)
{
    return framedItem(cell, p, "Spirit", [](int32_t id, int32_t pool) -> Ref<DisplayObject> {
        return ResTextureImageBase::create<lumo::common::image::RISpiritSmallIcon>(id, pool);
    });
}

// The shared path for stones and spirits: the ungraded background, the item frame, and a picture
// from the callback. The two differ only in the table name and the image class.
bool ItemIcon2::framedItem(ItemIcon2& cell, Pieces& p, const char* table, Picture picture)
{
    Value record = itemRecord(table, cell._itemId);
    if (record.isNull())
        return false;
    p.bg = layout::image(GameUI::atlas_icon, "head_5", true);
    p.front = layout::image(GameUI::atlas_icon, "icon_item", true);
    p.icon = picture(cell._itemId, cell._poolId);
    cell._name = IconKinds::field(record, "name");
    return true;
}

// Shared by whole engravings and their fragments, which decode their ids with different ItemType
// functions. A skill id of 0 means there is nothing to draw. No name is set on this path.
bool ItemIcon2::engravingPieces(ItemIcon2& cell, Pieces& p, const std::string& letter, const std::string& code, int32_t skillId)
{
    if (skillId == 0)
        return false;
    // A letter outside "A" to "D" gives 0 and skips the background, while the other pieces are
    // still made.
    if (int32_t grade = IconKinds::gradeOfLetter(letter))
        p.bg = layout::image(GameUI::atlas_icon, "head_" + std::to_string(grade), true);
    p.icon = ResTextureImageBase::create<lumo::common::image::RISkillSmallIcon>(skillId, cell._poolId);
    p.keyingMask = layout::image(GameUI::atlas_icon, "keying_mask", false);
    p.keyingType = layout::image(GameUI::atlas_icon, IconKinds::attributeMark(code), false);
    return true;
}

bool ItemIcon2::engraving(ItemIcon2& cell, Pieces& p)
{
    int32_t id = cell._itemId;
    return engravingPieces(cell, p, ItemType::getTaBenAptById(id), ItemType::getTaBenTypeById(id), ItemType::getTaBenSkillIdById(id));
}

bool ItemIcon2::engravingFragment(ItemIcon2& cell, Pieces& p)
{
    int32_t id = cell._itemId;
    // Whether the fragment can be drawn is decided here, so the fragment mask is added only over a
    // complete engraving.
    if (!engravingPieces(cell, p, ItemType::getTaBenSuiPianAptById(id), ItemType::getTaBenSuiPianTypeById(id),
            ItemType::getTaBenSuiPianSkillIdById(id)))
        return false;
    p.mask = layout::image(GameUI::atlas_icon, "mask_suipian", false);
    return true;
}

// Draws a crew member's face and sets the name, for crew items and souls alike. The record's
// fields are built into the texture names: "apt" 2 and "gender" 1 give "head_2" and "role_head_1".
bool ItemIcon2::crewPieces(ItemIcon2& cell, Pieces& p, int32_t crewId)
{
    Value record = IconKinds::crewRecord(crewId);
    // The record is also null while the role data is not loaded, so a cell made that early stays
    // empty.
    if (record.isNull())
        return false;
    p.bg = layout::image(GameUI::atlas_icon, "head_" + IconKinds::field(record, "apt"), true);
    p.front = layout::image(GameUI::atlas_head, "role_head_" + IconKinds::field(record, "gender"), true);
    p.icon = ResTextureImageBase::create<lumo::common::image::RIFaceIcon>(record["face"].toInt32(), cell._poolId);
    cell._name = IconKinds::field(record, "name");
    return true;
}

bool ItemIcon2::crew(ItemIcon2& cell, Pieces& p) { return crewPieces(cell, p, cell._itemId); }

bool ItemIcon2::soul(ItemIcon2& cell, Pieces& p)
{
    // A soul's id is first turned into the id of its crew member, whose face and name are then
    // used.
    if (!crewPieces(cell, p, ItemType::getSouldByFragment(cell._itemId)))
        return false;
    cell._extra = Extra::SOUL;
    // The name can be dereferenced because crewPieces sets it whenever it returns true.
    cell._name = *cell._name + Lang::ITEMICON2_LINGHUN;
    return true;
}

bool ItemIcon2::equipmentFragment(ItemIcon2& cell, Pieces& p)
{
    int32_t equipId = ItemType::getEquipIdByFragment(cell._itemId);
    // Record, frame and picture all use the id of the whole equipment, not the fragment's own.
    Value record = DatTool::getDatObj("ZhuangBei", Value(equipId));
    if (record.isNullish())
        return false;
    std::string apt = IconKinds::field(record, "aptitude");
    p.bg = layout::image(GameUI::atlas_icon, "head_" + apt, true);
    // The frame comes in two variants, chosen by whether the id is odd or even: with aptitude 3,
    // id 2004 gives "equip_3_1" and 2005 gives "equip_3_2".
    p.front = layout::image(GameUI::atlas_equip, "equip_" + apt + "_" + std::to_string(equipId % 2 + 1), true);
    p.icon = ResTextureImageBase::create<lumo::common::image::RIItemSmallIcon>(equipId, cell._poolId);
    cell._extra = Extra::FRAGMENT;
    cell._name = IconKinds::field(record, "name") + Lang::ITEMICON2_SUIPIAN;
    return true;
}

bool ItemIcon2::pilePieces(ItemIcon2& cell, Pieces& p, bool silver)
{
    p.bg = layout::image(GameUI::atlas_icon, "head_5", true);
    p.front = layout::image(GameUI::atlas_icon, "icon_item", true);
    // At construction this uses the initial _count; showPile swaps the picture once drawNumbg
    // brings the real one.
    p.icon = layout::image(GameUI::atlas_icon, pileOf(silver, cell._count), true);
    cell._name = silver ? Lang::ITEMICON2_SULAN : Lang::ITEMICON2_YUANBAO;
    return true;
}

bool ItemIcon2::gold(ItemIcon2& cell, Pieces& p) { return pilePieces(cell, p, false); }

bool ItemIcon2::silver(ItemIcon2& cell, Pieces& p) { return pilePieces(cell, p, true); }

bool ItemIcon2::giftPack(ItemIcon2& cell, Pieces& p)
{
    // There is no test for a missing record: the same pack picture is drawn for any id, and
    // infoName just leaves the name unset.
    Value record = DatTool::getDatObj("LiBao", Value(cell._itemId));
    p.bg = layout::image(GameUI::atlas_icon, "head_5", true);
    p.front = layout::image(GameUI::atlas_icon, "icon_item", true);
    p.icon = layout::image(GameUI::atlas_icon, "icon_libao", true);
    cell._name = infoName(record);
    return true;
}

bool ItemIcon2::equipment(ItemIcon2& cell, Pieces& p)
{
    Value record = DatTool::getDatObj("ZhuangBei", Value(cell._itemId));
    if (record.isNullish())
        return false;
    std::string apt = IconKinds::field(record, "aptitude");
    p.bg = layout::image(GameUI::atlas_icon, "head_" + apt, true);
    p.front = layout::image(GameUI::atlas_equip, "equip_" + apt + "_" + std::to_string(cell._itemId % 2 + 1), true);
    p.icon = ResTextureImageBase::create<lumo::common::image::RIItemSmallIcon>(cell._itemId, cell._poolId);
    cell._name = IconKinds::field(record, "name");
    return true;
}

// Skills have a graded background and a picture but no front piece.
bool ItemIcon2::skill(ItemIcon2& cell, Pieces& p)
{
    Value record = DatTool::getDatObj("Skill", Value(cell._itemId));
    if (record.isNullish())
        return false;
    p.bg = layout::image(GameUI::atlas_icon, "head_" + IconKinds::field(record, "aptitude"), true);
    p.icon = ResTextureImageBase::create<lumo::common::image::RISkillSmallIcon>(cell._itemId, cell._poolId);
    cell._name = IconKinds::field(record, "name");
    return true;
}

bool ItemIcon2::plainItem(ItemIcon2& cell, Pieces& p)
{
    Value record = DatTool::getItemObj(cell._itemId);
    if (record.isNullish())
        return false;
    p.bg = layout::image(GameUI::atlas_icon, "head_5", true);
    p.front = layout::image(GameUI::atlas_icon, "icon_item", true);
    p.icon = ResTextureImageBase::create<lumo::common::image::RIItemSmallIcon>(cell._itemId, cell._poolId);
    // These records keep the name under "info", unlike equipment and skills, which have it at the
    // top level.
    cell._name = infoName(record);
    return true;
}

// Exchanges the picture of a gold or silver cell for the one that suits the current _count. Other
// types, and cells without an icon, are left as they are.
void ItemIcon2::showPile()
{
    bool silver = _type == ItemType::YinBi;
    if ((!silver && _type != ItemType::YuanBao) || !_icon)
        return;
    auto pile = layout::image(GameUI::atlas_icon, pileOf(silver, _count), true);
    // The new picture is fetched before the old one is touched, so the old pile stays if the atlas
    // lacks the region.
    if (!pile)
        return;
    pile->setScale(_icon->scaleX());
    pile->setX(_icon->x());
    pile->setY(_icon->y());
    pile->setTouchable(false);
    // Takes the old icon's place in the child order, so whatever covered it still covers the new
    // one. This must come before the drop, which lets go of the icon being asked for its index.
    addChildAt(pile, getChildIndex(_icon.get()));
    layout::drop(_icon);
    _icon = pile;
}

void ItemIcon2::drawNumbg(int32_t count)
{
    // Stored first, because both showPile and the label rows read it.
    _count = count;
    showPile();
    // The old label goes even if no new one follows, so repeated calls do not pile labels up and a
    // silver count that falls below 10000 loses its label.
    layout::drop(_numBg);
    layout::drop(_numtf);
    bool silver = _type == ItemType::YinBi;
    // Silver shows no label up to 9999 and gets one from 10000 on. Other types are labelled
    // whatever the count, 0 and 1 included.
    if (!(silver && count < 10000) && GameUI::atlas_icon)
        layout::build(*this, kCount);
    flattenCell();
}

void ItemIcon2::setText(const std::string& value)
{
    // The text field is built on the first call and reused afterwards, so later calls change only
    // the words.
    if (!_text) {
        _text = std::dynamic_pointer_cast<engine::text::TextField>(layout::build(*this, kCaption)["caption"]);
        // If the row did not yield a text field, _text stays null and the next call tries to build
        // it again.
        if (!_text)
            return;
        _text->setColor(color_);
        // A long name shrinks onto the caption's one line instead of wrapping past its foot.
        _text->setAutoScale(true);
    }
    _text->setText(value);
    // Flattened again because the text changed after the cell was last flattened.
    flattenCell();
}

// Computed, not measured, so a label or caption reaching past the edge does not change the
// reported size. With a UI scale of 1.5 and a cell scale of 0.5 it is 110 * 1.5 * 0.5 = 82.5.
double ItemIcon2::width() { return 110 * Constants::uiScale() * scaleX(); }

double ItemIcon2::height() { return 110 * Constants::uiScale() * scaleX(); }

}
