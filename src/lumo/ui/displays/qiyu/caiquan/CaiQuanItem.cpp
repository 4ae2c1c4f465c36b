/*
 * Draws one row of the stakes: a fixed frame, the two item icons laid over it, and a bet button.
 * create builds the frame and keeps it, and setData1 later places the icons by the frame's plates.
 * A tap on an icon opens that item's details, while the button checks the player's stock and opens
 * either the bet window or a tip about what is missing. The chosen row reaches the bet window
 * through the shared stakes manager.
 */
#include "lumo/ui/displays/qiyu/caiquan/CaiQuanItem.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "lumo/common/Constants.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/huodong/CaiQuanPairData.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/EquipIcon.h"
#include "lumo/ui/components/ItemIcon.h"
#include "lumo/ui/components/SkillIcon.h"
#include "lumo/ui/components/TapTracker.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQCell.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/data/CaiQuanDataManager.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/bag/ItemInfoWindow.h"
#include "lumo/ui/displays/equip/EquipInfoPanel.h"
#include "lumo/ui/displays/qiyu/caiquan/CaiQuanFailedTipWindow.h"
#include "lumo/ui/displays/qiyu/caiquan/CaiQuanPopWindow.h"
#include "lumo/ui/displays/skill/SkillInfoPanel.h"

namespace lumo::ui::displays::qiyu::caiquan {

using namespace components::layout::vocabulary;
using components::layout::vocabulary::DisplayRef;
using data::CaiQuanDataManager;
using lumo::common::Constants;
using lumo::common::enum_::ItemType;
using runtime::Value;

namespace {

// The manager stays owned by the data center. The result is null when either of them does not
// exist, so callers have to check it.
data::CaiQuanDataManager* stakes()
{
    const auto& center = data::support::center();
    return center ? center->caiQuanData.get() : nullptr;
}


// The item kinds that have a details window, and how it is made.
struct InfoKind {
    const char* kind;
    // A null maker means the general item window, which is not the same as a kind absent from the
    // table: that one opens nothing.
    runtime::Ref<components::VQToolkitControl> (*make)(int32_t id, int32_t count);
};
const InfoKind kInfoKinds[] = {
    { ItemType::Skill,
        [](int32_t id, int32_t) -> runtime::Ref<components::VQToolkitControl> {
            // The panel takes a skill record but the row knows only an item id, so a fresh record
            // at level 1 is made. The count plays no part.
            auto skill = runtime::make<net::data::player::SkillData>();
            skill->itemid = id;
            skill->level = 1;
            return runtime::make<skill::SkillInfoPanel>(skill, 101, "技能信息", Value::null(), true, true);
        } },
    { ItemType::ZhuangBei,
        [](int32_t id, int32_t count) -> runtime::Ref<components::VQToolkitControl> {
            // As with skills, the record is made up on the spot, here with the count and a
            // strength of 1.
            auto equip = runtime::make<net::data::player::EquipData>();
            equip->itemid = id;
            equip->quantity = count;
            equip->strength = 1;
            return runtime::make<equip::EquipInfoPanel>(equip, 3, "");
        } },
    { ItemType::FuZhu, nullptr },
    { ItemType::TeShu, nullptr },
};

// ItemInfoWindow takes its item inside an object, under the key "itemData".
runtime::Ref<components::VQToolkitControl> itemWindow(int32_t id, int32_t count)
{
    auto item = runtime::make<net::data::player::ItemData>();
    item->itemid = id;
    item->quantity = count;
    auto wrapper = Value::newObject();
    wrapper.set("itemData", Value(item));
    return runtime::make<bag::ItemInfoWindow>(wrapper, "物品信息", false);
}

}

// The names "stake" and "prize" are used again by kPair, so renaming them here would leave the
// icons without plates to stand on. The "icons" layer starts empty and is filled by setData1.
const components::layout::Row<CaiQuanItem> CaiQuanItem::kLayout[] = {
    { .name = "plate", .region = "item_bg", .scaleX = [](const Ctx& c) { return c.rw; }, .scaleY = [](const Ctx& c) { return c.r; },
        .x = centred, .y = 0 },
    { .name = "stake", .region = "icon_bg", .x = components::layout::rw(62),
        .y = centreY("plate", -15), .bind = to<&CaiQuanItem::_icon1> },
    { .name = "arrow", .region = "arrow", .x = rightOf("stake", 20),
        .y = centreY("stake") },
    { .name = "prize", .region = "icon_bg", .x = rightOf("arrow", 20),
        .y = alignTop("stake"), .bind = to<&CaiQuanItem::_icon2> },
    { .name = "bet", .kind = Kind::Button, .region = "btn_1_up", .down = "btn_1_down",
        .x = alignRightGapFirst("plate", -40),
        .y = centreY("plate"), .tap = &CaiQuanItem::onAction, .bind = to<&CaiQuanItem::btn_> },
    { .name = "vip4", .region = "vip4", .x = rightOf("prize", 10),
        .y = alignBottom("prize"),
        .when = [](const Ctx& c) { return c.owner<CaiQuanItem>().isVipRow(); } },
    { .name = "icons", .kind = Kind::Sprite, .bind = to<&CaiQuanItem::iconLayer_> },
    // The corner marks lie above the icons.
    { .name = "corners", .kind = Kind::Sprite },
    { .name = "source", .region = "icon_corner_source", .x = alignRight("stake"),
        .y = alignTop("stake"), .parent = "corners" },
    { .name = "target", .region = "icon_corner_target", .x = alignRight("prize"),
        .y = alignTop("prize"), .parent = "corners" },
};

// Works in two steps because the table's condition for "vip4" reads isVipRow, which the
// constructor must have set before the build runs.
runtime::Ref<CaiQuanItem> CaiQuanItem::create(const runtime::Ref<engine::textures::TextureAtlas>& atlas, int32_t poolId, bool isVipRow)
{
    auto row = runtime::make<CaiQuanItem>(poolId, isVipRow);
    row->frame_ = components::layout::build(*row, kLayout, { .atlas = atlas });
    // The row is as high as its scaled plate. If the plate could not be made, the height stays
    // NaN.
    if (auto plate = (*row->frame_)["plate"])
        row->height_ = plate->height();
    return row;
}

CaiQuanItem::CaiQuanItem(int32_t poolId, bool isVipRow) : poolId_(poolId), isVipRow_(isVipRow) {}

double CaiQuanItem::width() { return Constants::StageWidth(); }

// Only the icon layer is flattened; the frame, the button and the corner marks are left as they
// are.
void CaiQuanItem::flatten()
{
    if (iconLayer_)
        iconLayer_->flatten();
}

// An item named "Rope" with a count of 5 reads "Ropex5", while 500 of a money item reads as its
// name followed directly by 500.
std::string CaiQuanItem::countText(int32_t itemId, int32_t count)
{
    return CaiQuanDataManager::getItemName(itemId) + (CaiQuanDataManager::isItemMoney(itemId) ? "" : "x") + std::to_string(count);
}

// The pair's two items over their plates in the icon layer: the stake, and the prize a little lower.
#define LUMO_PAIR_ICON(NAME, PLATE, ID, COUNT, DROP, TOUCH, HANDLE) \
    { .name = NAME, .kind = Kind::Custom, .x = alignLeft(PLATE), .y = alignTop(PLATE, DROP), .touch = TOUCH, .bind = to<HANDLE>, \
        .make = [](CaiQuanItem& row, const Ctx&) -> DisplayRef { return row.pairIcon(row.data_->ID, row.data_->COUNT); } }

// The makers read data_ without a check, so this table may be built only after setData1 has stored
// a pair that is not null. The prize icon is set 2 lower than its plate's top, the stake icon
// level with it.
const components::layout::Row<CaiQuanItem> CaiQuanItem::kPair[] = {
    LUMO_PAIR_ICON("stakeIcon", "stake", fromId, fromCount, 0, &CaiQuanItem::onTouchStake, &CaiQuanItem::_icon1Content),
    LUMO_PAIR_ICON("prizeIcon", "prize", toId, toCount, 2, &CaiQuanItem::onTouchPrize, &CaiQuanItem::_icon2Content),
};

#undef LUMO_PAIR_ICON

// Gives every kind of icon the same text colour and offset, whichever class createOneItemIcon
// chose.
runtime::Ref<components::VQCell> CaiQuanItem::pairIcon(int32_t id, int32_t count)
{
    auto icon = createOneItemIcon(id, poolId_);
    icon->setTextColor(0xFFFFFE);
    icon->setTextOffsetY(0);
    icon->setText(countText(id, count));
    return icon;
}

// The index and pair are stored before the check, so they are kept even if no icons can be built.
// CaiQuanCell calls this once on each freshly made row that has a pair.
void CaiQuanItem::setData1(const runtime::Ref<net::data::huodong::CaiQuanPairData>& pair, int32_t index)
{
    index_ = index;
    data_ = pair;
    if (!pair || !iconLayer_ || !_icon1 || !_icon2 || !frame_)
        return;
    // The icon layer is the root, which keeps the icons beneath the corner marks. The kept frame
    // is handed in so that the plates' names can be found from this second table.
    components::layout::build(*this, kPair, { .root = iconLayer_.get(), .earlier = &*frame_ });
}

void CaiQuanItem::onAction()
{
    auto* manager = stakes();
    if (!data_ || !manager)
        return;
    // Two conditions must hold: enough of the stake at level 1, and a uid found for it. If either
    // fails, the tip window opens instead.
    if (CaiQuanDataManager::hasItemWithLevel1(data_->fromId, data_->fromCount) && CaiQuanDataManager::getItemUid(data_->fromId)) {
        // The bet window is made without arguments, so the chosen row is written to the manager
        // before the window exists.
        manager->caiQuanItemIndex = index_;
        common::VQPopUpManager::addPopUp(runtime::make<CaiQuanPopWindow>(), true);
        return;
    }
    // These strings must match the types in CaiQuanFailedTipWindow's table, or the tip would have
    // no text and no page to lead to.
    const char* kind = CaiQuanDataManager::isItemMoney(data_->fromId) ? "yuanbao" : "item";
    common::VQPopUpManager::addPopUp(runtime::make<CaiQuanFailedTipWindow>(kind), true);
}

// Acts only when the touch ends, so pressing or moving on the icon opens nothing. onTouchPrize
// does the same with the pair's other item.
void CaiQuanItem::onTouchStake(engine::events::TouchEvent& event)
{
    auto* touch = components::TapTracker::firstTouch(event);
    if (data_ && touch && touch->phase() == engine::events::TouchPhase::ENDED)
        showItemInfoPanel(data_->fromId, data_->fromCount);
}

void CaiQuanItem::onTouchPrize(engine::events::TouchEvent& event)
{
    auto* touch = components::TapTracker::firstTouch(event);
    if (data_ && touch && touch->phase() == engine::events::TouchPhase::ENDED)
        showItemInfoPanel(data_->toId, data_->toCount);
}

// The kinds are tested in turn and the first match decides; an id that is no equipment, money or
// skill falls through to the plain item icon.
runtime::Ref<components::VQCell> CaiQuanItem::createOneItemIcon(int32_t itemId, int32_t poolId)
{
    if (ItemType::isItemAEquip(itemId))
        return runtime::make<components::EquipIcon>(itemId, poolId, false);
    // Money gets a plain cell put together from shared atlas images. An image that is not found is
    // left out of the look, and the cell is still returned.
    if (CaiQuanDataManager::isItemMoney(itemId)) {
        auto cell = runtime::make<components::VQCell>();
        const auto& atlas = GameUI::atlas_icon;
        auto look = Value::newObject();
        auto bg = components::layout::image(atlas, "head_5", true);
        auto front = components::layout::image(atlas, "icon_item", true);
        // Any money other than YIN_BI gets the "yuanbao" picture.
        auto icon = components::layout::image(atlas, itemId == CaiQuanDataManager::YIN_BI ? "yinbi" : "yuanbao");
        if (bg)
            look.set("bg", Value(bg));
        if (front)
            look.set("front", Value(front));
        if (icon)
            look.set("icon", Value(icon));
        cell->setData(look);
        return cell;
    }
    if (ItemType::isItemASkill(itemId))
        return runtime::make<components::SkillIcon>(itemId, poolId, 1);
    return runtime::make<components::ItemIcon>(itemId, poolId);
}

void CaiQuanItem::showItemInfoPanel(int32_t itemId, int32_t count)
{
    // Money leaves before its kind is looked up, so a tap on it opens nothing.
    if (CaiQuanDataManager::isItemMoney(itemId))
        return;
    const char* kind = ItemType::getItemTypeByItemid(itemId);
    if (!kind)
        return;
    for (const auto& entry : kInfoKinds) {
        if (std::string(kind) != entry.kind)
            continue;
        // Kinds listed without a maker, FuZhu and TeShu, get the general item window.
        auto window = entry.make ? entry.make(itemId, count) : itemWindow(itemId, count);
        common::VQPopUpManager::addPopUp(window, true);
        return;
    }
}

}
