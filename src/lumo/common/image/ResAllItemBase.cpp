/*
 * Composes an item's icon from layers. choose() looks up the item's record and fills a Pieces with
 * those layers its icon type uses, and addItemIcon() then stacks them into one container. Frames,
 * masks and badges are regions of the shell's atlases, reached through ItemIconHooks, while the
 * pictures are resource images that load later through the given pool. getIconType() supplies the
 * icon type that choose() expects, but addItemIcon() does not call it itself.
 */
#include "lumo/common/image/ResAllItemBase.h"

#include <cstring>

#include "engine/display/DisplayObject.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/common/image/ItemIconHooks.h"
#include "lumo/common/image/RIFaceIcon.h"
#include "lumo/common/image/RIItemSmallIcon.h"
#include "lumo/common/image/RISkillSmallIcon.h"
#include "lumo/common/image/RIStoneIcon.h"
#include "runtime/Ecma.h"
#include "runtime/Errors.h"
#include "runtime/Log.h"

namespace lumo::common::image {

using engine::display::DisplayObject;
using engine::display::Sprite;
using enum_::ItemType;
using runtime::Ref;
using runtime::Value;

namespace {

using AtlasHook = std::function<Ref<engine::textures::TextureAtlas>()>;

// Without a hook or an atlas the piece is null, and the stacking code leaves null pieces out.
Ref<DisplayObject> ui(const AtlasHook& hook, const std::string& region, bool touchable)
{
    Ref<engine::textures::TextureAtlas> atlas = hook ? hook() : nullptr;
    if (!atlas)
        return nullptr;
    return VQUtil::getImage(region, Value(atlas), touchable);
}

Ref<DisplayObject> icon(const std::string& region, bool touchable) { return ui(ItemIconHooks::atlasIcon, region, touchable); }

// Null members are layers the icon does not have. The order of drawing is set in addItemIcon(),
// not by the order here.
struct Pieces {
    Ref<DisplayObject> frame, backing, picture, mask, badge, overlay, plate, gem;
};

struct AttrPlate {
    const char* attr;
    const char* region;
};
// Two attributes share each plate colour; HP and BSK, for instance, are both "stone_hongse".
constexpr AttrPlate ATTR_PLATES[] = {
    { "HP", "stone_hongse" }, { "BSK", "stone_hongse" }, { "ATK", "stone_zise" }, { "UNTI_BSK", "stone_zise" },
    { "DEF", "stone_huangse" }, { "REDUCE", "stone_huangse" }, { "MP", "stone_lanse" }, { "AVD", "stone_lanse" },
    { "HIT", "stone_lvse" }, { "REFLECT", "stone_lvse" },
};

struct Badge {
    const char* type;
    const char* region;
};
constexpr Badge RUBBING_BADGES[] = {
    { "STRENGTH", "keying_enhance_icon" }, { "TRIGGER", "keying_trigger_icon" }, { "BSK", "keying_crit_icon" },
    { "VOLLEY", "keying_aoe_icon" }, { "ATK", "keying_attack_icon" }, { "DEF", "keying_defence_icon" },
    { "HP", "keying_hp_icon" }, { "BSKHURT", "keying_violent_icon" }, { "MP", "keying_mp_icon" },
};

struct IconKind {
    const char* itemType;
    int32_t iconType;
};
// Kinds left out, such as FuZhu and TeShu, fall to type 4 in getIconType().
constexpr IconKind ICON_TYPES[] = {
    { "ZhuangBei", 0 }, { "Skill", 1 }, { "CanJuan", 1 }, { "Role", 2 }, { "LiBao", 5 }, { "Soul", 10 },
    { "ZhuangBeiSuiPian", 11 }, { "Spirit", 12 }, { "Stone", 13 }, { "TuoBen", 14 }, { "TaBenSuiPian", 15 },
};

std::string badgeOf(const std::string& type)
{
    for (const Badge& b : RUBBING_BADGES) {
        if (type == b.type)
            return b.region;
    }
    // An unlisted type is used as the region name itself.
    return type;
}

// "A".."D" -> "1".."4"; anything else has no frame.
std::string gradeOf(const std::string& apt)
{
    if (apt.size() == 1 && apt[0] >= 'A' && apt[0] <= 'D')
        return std::string(1, static_cast<char>('1' + (apt[0] - 'A')));
    return {};
}

Value crew(int32_t crewId)
{
    // An unset hook gives an empty Value, so the crew member counts as missing.
    Value dats = ItemIconHooks::roleDats ? ItemIconHooks::roleDats() : Value();
    return VQUtil::getFromObject(dats, Value::newArray({ Value(std::to_string(crewId)) }));
}

// Shared by whole crew members and their souls, which pass the crew id after conversion. False
// means no record, with no piece set.
bool crewPieces(Pieces& p, int32_t crewId, int32_t poolId)
{
    Value rec = crew(crewId);
    if (rec.isNullish())
        return false;
    p.frame = icon("head_" + rec["apt"].toString(), true);
    // The tens digit decides: a gender value from 20 to 29 counts as female here.
    bool female = runtime::ecma::toInt32(rec["gender"].toNumber() / 10) == 2;
    p.backing = ui(ItemIconHooks::atlasHead, female ? "role_head_2" : "role_head_1", true);
    p.picture = ResTextureImageBase::create<RIFaceIcon>(rec["face"].toInt32(), poolId);
    return true;
}

// Fills p for one icon type. False leaves the icon empty, while true promises no particular piece,
// since a single layer can still be null.
bool choose(Pieces& p, int32_t itemId, int32_t poolId, int32_t iconType)
{
    // Currencies have no record, so they are settled before the icon type is looked at.
    if (itemId == -2 || itemId == -1) {
        p.frame = icon("head_5", true);
        p.backing = icon("icon_item", true);
        p.picture = icon(itemId == -2 ? "yinbi" : "yuanbao", false);
        return true;
    }
    switch (iconType) {
    case 0: {
        Value rec = dat::DatTool::getDatObj("ZhuangBei", Value(itemId));
        if (rec.isNullish())
            return false;
        std::string apt = rec["aptitude"].toString();
        p.frame = icon("head_" + apt, true);
        // The backing varies with the parity of the id: with aptitude 3, item 22000013 gets
        // "equip_3_2" and 22000014 gets "equip_3_1".
        p.backing = ui(ItemIconHooks::atlasEquip, "equip_" + apt + "_" + std::to_string(itemId % 2 + 1), true);
        p.picture = ResTextureImageBase::create<RIItemSmallIcon>(itemId, poolId);
        return true;
    }
    case 1: {
        const char* type = ItemType::getDatTypeByItemid(itemId);
        bool scroll = type && std::strcmp(type, ItemType::CanJuan) == 0;
        // A scroll shows the skill it belongs to, so 12000345 is looked up and drawn as 21000345,
        // with the fragment mask on top.
        int32_t skillId = scroll ? ItemType::getSkillIdFromCanjuanId(itemId) : itemId;
        Value rec = dat::DatTool::getDatObj("Skill", Value(skillId));
        if (rec.isNullish())
            return false;
        p.frame = icon("head_" + rec["aptitude"].toString(), true);
        p.picture = ResTextureImageBase::create<RISkillSmallIcon>(skillId, poolId);
        if (scroll)
            p.overlay = icon("mask_suipian", true);
        return true;
    }
    case 2:
        return crewPieces(p, itemId, poolId);
    // getIconType() does not give this type; a caller asks for it directly, and itemId is then a
    // face id.
    case 3:
        p.picture = ResTextureImageBase::create<RIFaceIcon>(itemId, poolId);
        return true;
    case 4:
        p.frame = icon("head_5", true);
        p.backing = icon("icon_item", true);
        p.picture = ResTextureImageBase::create<RIItemSmallIcon>(itemId, poolId);
        return true;
    case 5:
        p.frame = icon("head_5", true);
        p.backing = icon("icon_item", true);
        p.picture = icon("icon_libao", true);
        return true;
    case 10:
        // Soul 11000012 is drawn as crew member 10000012.
        return crewPieces(p, itemId - 1000000, poolId);
    case 11: {
        // A fragment such as 13000012 borrows frame and picture from equipment 22000012.
        int32_t equipId = itemId + 9000000;
        Value rec = dat::DatTool::getDatObj("ZhuangBei", Value(equipId));
        if (rec.isNullish())
            return false;
        p.frame = icon("head_" + rec["aptitude"].toString(), true);
        p.backing = icon("icon_item", true);
        p.picture = ResTextureImageBase::create<RIItemSmallIcon>(equipId, poolId);
        p.overlay = icon("mask_suipian", true);
        return true;
    }
    case 12:
        // Without the hook the icon stays empty, yet this is not treated as a failure.
        if (ItemIconHooks::renDaoCell)
            p.picture = ItemIconHooks::renDaoCell(itemId, poolId);
        return true;
    case 13: {
        dat::DatTool::getDatFileObj("Stone");
        // Stones are members of the single record "items", so the id is a key inside it.
        Value rec = dat::DatTool::getDatObj("Stone", Value("items"))[std::to_string(itemId)];
        if (rec.isNullish())
            return false;
        p.plate = icon(ResAllItemBase::getAttrType(rec["attrType"].toString()), false);
        // The gem is made only when its plate exists, which avoids a load for a picture that would
        // not be shown.
        if (p.plate)
            p.gem = ResTextureImageBase::create<RIStoneIcon>(itemId, poolId);
        return true;
    }
    case 14:
    case 15: {
        bool fragment = iconType == 15;
        std::string grade = gradeOf(fragment ? ItemType::getTaBenSuiPianAptById(itemId) : ItemType::getTaBenAptById(itemId));
        // A grade outside A to D leaves the frame out but keeps the rest of the icon.
        if (!grade.empty())
            p.frame = icon("head_" + grade, false);
        int32_t skillId = fragment ? ItemType::getTaBenSuiPianSkillIdById(itemId) : ItemType::getTaBenSkillIdById(itemId);
        p.picture = ResTextureImageBase::create<RISkillSmallIcon>(skillId, poolId);
        p.mask = icon("keying_mask", !fragment);
        p.badge = icon(badgeOf(fragment ? ItemType::getTaBenSuiPianTypeById(itemId) : ItemType::getTaBenTypeById(itemId)), false);
        if (fragment)
            p.overlay = icon("mask_suipian", false);
        return true;
    }
    default:
        return false;
    }
}

void centre(Sprite& box, const Ref<DisplayObject>& piece)
{
    if (!piece)
        return;
    // The piece joins the box before measuring, so the box's size already counts it. In a box 100
    // wide, a piece 60 wide gets x = 20.
    box.addChild(piece);
    piece->setX((box.width() - piece->width()) * 0.5);
    piece->setY((box.height() - piece->height()) * 0.5);
}

}

// The icon type is taken as given. Left at 0, an id other than a currency is looked up as
// ZhuangBei, so for mixed items pass getIconType(itemId).
Ref<Sprite> ResAllItemBase::addItemIcon(int32_t itemId, int32_t poolId, int32_t iconType)
{
    auto box = runtime::make<Sprite>();
    auto plateHolder = runtime::make<Sprite>();
    Pieces p;
    try {
        // Pieces reach the box only after choose() succeeds, so a failure halfway cannot leave a
        // partly built icon.
        if (!choose(p, itemId, poolId, iconType))
            return box;
    } catch (const runtime::Error& e) {
        // A missing or damaged table gives an empty icon, not a failed page.
        runtime::trace("[ResAllItemBase] no icon for " + std::to_string(itemId) + ": " + e.what());
        return box;
    }
    centre(*box, p.frame);
    centre(*box, p.backing);
    centre(*box, p.picture);
    centre(*box, p.mask);
    // The badge sits in the top right corner, 4 below the top: with the box at 0 and 100 wide, a
    // badge 30 wide gets x = 70. Adding it before the overlay keeps it underneath.
    if (p.badge) {
        box->addChild(p.badge);
        p.badge->setY(box->y() + 4);
        p.badge->setX(box->x() + box->width() - p.badge->width());
    }
    centre(*box, p.overlay);
    // Plate and gem go in as one group, gem last so that it lies on top. Unlike the other layers
    // they are not centred.
    if (p.plate && p.gem) {
        plateHolder->addChild(p.plate);
        plateHolder->addChild(p.gem);
        box->addChild(plateHolder);
    }
    return box;
}

// Currencies also end at 4, which does no harm because choose() handles them before it reads the
// type.
int32_t ResAllItemBase::getIconType(int32_t itemId)
{
    const char* type = ItemType::getItemTypeByItemid(itemId);
    if (!type)
        return 4;
    for (const IconKind& k : ICON_TYPES) {
        if (std::strcmp(type, k.itemType) == 0)
            return k.iconType;
    }
    return 4;
}

std::string ResAllItemBase::getAttrType(const std::string& attrType)
{
    for (const AttrPlate& a : ATTR_PLATES) {
        if (attrType == a.attr)
            return a.region;
    }
    // An unknown attribute still gets a plate, and with it a gem.
    return "stone_heise";
}

}
