/*
 * Draws one good from the record given to setData and handles its taps. Every new record clears
 * the cell and builds the row table again, after which the name and the price are written and the
 * cell is flattened. The record also brings the atlas and the pool id, so a cell without a record
 * stays empty. The exchange button checks the price, asks for confirmation and only then sends the
 * request through the shop's data manager; a touch on the icon ends in a notice or a window that
 * depends on the kind of item.
 */
#include "lumo/ui/displays/secretshop/LianYueDaoRender.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/common/image/ResAllItemBase.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/BagDataManager.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/displays/bag/ItemInfoWindow.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"
#include "lumo/ui/displays/secretshop/LianyuedaoDataManager.h"
#include "lumo/ui/displays/reward/PrizeItemDetails.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "toplevel/Lang.h"
#include "runtime/Bind.h"
#include "lumo/ui/components/layout/Elements.h"

namespace lumo::ui::displays::secretshop {

using namespace components::layout;
using lumo::common::Constants;
using lumo::common::dat::DatTool;
using lumo::common::enum_::ItemType;
using lumo::ui::fonts::FontSize;
using runtime::Value;

namespace {

using GoodRow = LianYueDaoRender;

double goodText(const Ctx&) { return FontSize::LITTLE_SMALL(); }
// Gives whole positions, rounded down even below zero: 75.9 becomes 75 and then 37, while -75
// becomes -38.
double halvedDown(double v) { return double(runtime::ecma::toInt32(v) >> 1); }

// The icon's y needs the height of its child "item", which stands further down in the table, so
// the icon is marked late, and so are the two texts placed by it. The centring leans on the card
// lying at y 0: with a card 153 high and a button 60 high, the button's y is 93 halved down, 46.
const Row<GoodRow> kGoodRow[] = {
    { .name = "bg", .region = "cell_bg", .x = centred, .y = px(0),
        .bind = to<&GoodRow::_bg> },
    { .name = "btn", .kind = Kind::Custom,
        .x = alignRight("bg", -20),
        .y = [](const Ctx& c) { return halvedDown(c["bg"].y() + c["bg"].height() - c.it().height()); },
        .bind = to<&GoodRow::_btn>, .make = [](GoodRow& row, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto atlas = row.data()["atlas"].as<engine::textures::TextureAtlas>();
            auto made = button(atlas, "btn_duihuan_click", "btn_duihuan_clicked");
            made->setDisabledSkin(image(atlas, "btn_duihuan_disable"));
            // Only state 0 can be exchanged; any other value shows the disabled skin. onTrigger()
            // tests the state once more.
            made->setIsEnabled(row.data()["state"].toInt32() == 0);
            made->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(&row, &GoodRow::onTrigger));
            return made;
        } },
    // The good's picture, left on the card and centred on its height; the name and price right
    // of it, drawn under it.
    { .name = "icon", .kind = Kind::Sprite, .x = alignLeft("bg", 20),
        .y = [](const Ctx& c) { return halvedDown(c["bg"].y() + c["bg"].height() - c["item"].height()); }, .late = true,
        .touchable = true, .bind = to<&GoodRow::_itemIcon> },
    { .name = "item", .kind = Kind::Custom, .scale = 1, .parent = "icon",
        .make = [](GoodRow& row, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            const int32_t itemId = row.field("itemId");
            auto icon = lumo::common::image::ResAllItemBase::addItemIcon(itemId, row.field("poolid"),
                lumo::common::image::ResAllItemBase::getIconType(itemId));
            // The icon row reads the size of "item", so an empty sprite takes the place of a
            // picture that can't be made.
            if (!icon)
                return runtime::make<engine::display::Sprite>();
            icon->setTouchable(true);
            return icon;
        } },
    { .name = "name", .kind = Kind::Text, .size = goodText, .color = 0x5C3822, .hAlign = "left",
        .width = int32(350),
        .height = int32(50),
        .x = rightOf("icon", 4), .y = alignTop("icon", 2),
        .below = "icon", .late = true, .bind = to<&GoodRow::_nameTextField> },
    { .name = "score", .kind = Kind::Text, .size = goodText, .color = 0x5C3822, .hAlign = "left",
        .width = int32(300),
        .height = int32(50), .x = alignLeft("name"),
        .y = below("name"), .below = "icon", .late = true,
        .bind = to<&GoodRow::_scoreTextField> },
};

// The price texts by what the price is paid in; anything else is engraving drawings.
struct PriceText {
    // Negative ids are currencies the player holds, not items in the bag. shortage() tests the
    // same two values, so a new currency has to be added in both places.
    int32_t costId;
    const char* text;
};
const PriceText kPriceTexts[] = { { -1, "需{0}元宝" }, { -2, "需{0}苏兰" } };

// Where a good's name comes from, by its kind.
enum class NameSource { Soul, Fragment, CanJuan, Stone, Plain, TuoBen, TuoBenFragment };
struct NameRule {
    const char* kind;
    NameSource source;
    const char* suffix;
};
// The rule whose kind matches decides where the record is found and what is put after its name. A
// kind without a rule falls through to the end of itemName().
const NameRule kNameRules[] = {
    { ItemType::Soul, NameSource::Soul, "灵魂" },
    { ItemType::ZhuangBeiSuiPian, NameSource::Fragment, "碎片" },
    { ItemType::CanJuan, NameSource::CanJuan, "碎片" },
    { ItemType::Stone, NameSource::Stone, "" },
    { ItemType::Skill, NameSource::Plain, "" },
    { ItemType::ZhuangBei, NameSource::Plain, "" },
    { ItemType::Taben, NameSource::TuoBen, "" },
    { ItemType::TaBenSuiPian, NameSource::TuoBenFragment, " 碎片" },
};

// Yields an undefined value for a missing key or a map that is no object, so callers need only
// test the result with isObject().
Value entryOf(const Value& map, const std::string& key)
{
    return map.isObject() && map.asObject().has(key) ? map[key] : Value();
}

Value tuoBen(int32_t id) { return entryOf(DatTool::getDatObj("TuoBen", Value("tuoBen")), std::to_string(id)); }

std::string nameOf(const Value& record) { return record.isObject() && record["name"].isString() ? record["name"].asString() : ""; }

void notice(const std::string& text)
{
    if (auto& hub = game::handlers::GameHandle::getInstance())
        hub->addSystemNotice(text);
}

}

int32_t LianYueDaoRender::field(const char* key) const { return _data.isObject() ? _data[key].toInt32() : 0; }

void LianYueDaoRender::setData(const Value& data)
{
    // Stored before drawing, because the row factories and field() read from it. A value that is
    // no object leaves the atlas null, and drawView() then only clears the cell.
    _data = data;
    _atlas = data.isObject() ? data["atlas"].as<engine::textures::TextureAtlas>() : nullptr;
    drawView();
    flatten();
}

// A cell that has not been drawn still reports a height, scaled to the screen, instead of 0.
double LianYueDaoRender::height() { return _bg ? _bg->height() : 153 * Constants::uiScale(); }

void LianYueDaoRender::clearView()
{
    // The flattened state is lifted before the children change; setData() flattens again once the
    // new ones are in place.
    unflatten();
    drop(_nameTextField);
    drop(_scoreTextField);
    drop(_bg);
    drop(_itemIcon);
    drop(_btn);
}

void LianYueDaoRender::drawView()
{
    // A cell can get one record after another, and without this the new row would be built over
    // the old one.
    clearView();
    if (!_atlas)
        return;
    build(*this, kGoodRow, { .atlas = _atlas });
    // The icon is a new object after every draw, so its listener has to be added each time.
    if (_itemIcon)
        _itemIcon->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &LianYueDaoRender::onIconTouch));
    setItmeIcon();
    setConsumptionItemCount();
}

void LianYueDaoRender::setItmeIcon()
{
    int32_t itemId = field("itemId"), num = field("num");
    // The two currencies have negative ids and no item record, so their names are given here. Item
    // -1 with a quantity of 50 reads "元宝 X50".
    std::string name = itemId == -1 ? "元宝" : itemId == -2 ? "苏兰" : itemName();
    if (_nameTextField)
        _nameTextField->setText(name + " X" + std::to_string(num));
}

void LianYueDaoRender::setConsumptionItemCount()
{
    if (!_scoreTextField)
        return;
    // Stays in use for every cost id the table doesn't list, including the 0 that field() gives
    // for a missing one. A cost id of -1 with a cost of 100 reads "需100元宝" instead.
    const char* text = "需要刻印图纸：{0}";
    for (auto& price : kPriceTexts) {
        if (price.costId == field("costId"))
            text = price.text;
    }
    _scoreTextField->setText(Lang::substitute(text, { Value(field("costNum")) }));
}

std::string LianYueDaoRender::itemName() const
{
    int32_t itemId = field("itemId");
    std::string kind = ItemType::getItemTypeByItemid(itemId);
    for (auto& rule : kNameRules) {
        if (kind != rule.kind)
            continue;
        Value record;
        switch (rule.source) {
        // Souls are named after the role they belong to, found by the id derived from the
        // fragment. Without role data the record stays undefined.
        case NameSource::Soul: {
            auto data = components::VQToolkitControl::center();
            if (data && data->roleData)
                record = lumo::common::VQUtil::getFromObject(data->roleData->roleDats,
                    Value::newArray({ Value(ItemType::getSouldByFragment(itemId)) }));
            break;
        }
        case NameSource::Fragment:
            record = DatTool::getItemObj(ItemType::getEquipIdByFragment(itemId));
            break;
        case NameSource::CanJuan:
            record = DatTool::getDatObj("Skill", Value(ItemType::getSkillIdFromCanjuanId(itemId)));
            break;
        case NameSource::Stone:
            record = entryOf(DatTool::getDatObj("Stone", Value("items")), std::to_string(itemId));
            break;
        case NameSource::Plain:
            record = DatTool::getItemObj(itemId);
            break;
        case NameSource::TuoBen:
            record = tuoBen(itemId);
            break;
        case NameSource::TuoBenFragment:
            // A fragment's id lies 14000000 below that of its rubbing: fragment 1000005 leads to
            // record 15000005. onTouch() uses the same shift, so the two must change together.
            record = tuoBen(itemId + 14000000);
            break;
        }
        // A rubbing without a record has no name at all.
        if ((rule.source == NameSource::TuoBen || rule.source == NameSource::TuoBenFragment) && !record.isObject())
            return "";
        // For the other kinds a missing record leaves just the suffix, so a soul that isn't found
        // reads "灵魂".
        return nameOf(record) + rule.suffix;
    }
    // Kinds without a rule keep their name one level deeper, under "info"; with no record the name
    // is empty.
    Value record = DatTool::getItemObj(itemId);
    return record.isObject() ? nameOf(record["info"]) : "";
}

std::string LianYueDaoRender::shortage() const
{
    auto data = components::VQToolkitControl::center();
    int32_t costId = field("costId"), costNum = field("costNum");
    // Having exactly the price is enough: 100 against 100 gives "". When the player's data is
    // missing the price counts as not payable, and the same holds for the other two branches.
    if (costId == -1)
        return data && data->player && data->player->yuanbao >= costNum ? "" : "元宝不足！";
    if (costId == -2)
        return data && data->player && data->player->yinbi >= costNum ? "" : "苏兰不足！";
    // Any other cost id is itself the id of the item to pay with, so the bag is asked for that
    // item.
    return data && data->bagData && data->bagData->getItemCount(costId) >= costNum ? "" : "对不起，您的刻印图纸数量不足！";
}

void LianYueDaoRender::onTrigger()
{
    // The record is tested as well as the button, so a good in another state is not offered for
    // exchange even if the button still fires.
    if (!_btn || !_btn->isEnabled() || field("state") != 0)
        return;
    std::string message = shortage();
    if (!message.empty())
        return notice(message);
    // Nothing is sent yet: requestGainMystery() is handed over as the callback of the confirmation
    // window.
    if (auto& hub = game::handlers::GameHandle::getInstance())
        hub->addPopNoticeWindow("提示", "您确定需要兑换吗？", runtime::bind(this, &LianYueDaoRender::requestGainMystery), 0);
}

void LianYueDaoRender::requestGainMystery()
{
    if (auto data = components::VQToolkitControl::center(); data && data->lianyuedaoData)
        data->lianyuedaoData->requestGainMystery(field("id"));
}

void LianYueDaoRender::onIconTouch(engine::events::TouchEvent& event)
{
    touchEventHandle(event);
}

void LianYueDaoRender::onTouch(engine::events::TouchEvent& event)
{
    // Touches whose current target is not the icon, such as those on the button, open nothing.
    if (!_itemIcon || event.currentTarget() != _itemIcon.get())
        return;
    int32_t itemId = field("itemId");
    std::string kind = ItemType::getDatTypeByItemid(itemId);
    // Stones and the two currencies show no details.
    if (kind == ItemType::Stone || kind == ItemType::YuanBao || kind == ItemType::YinBi)
        return;
    if (kind == ItemType::Taben || kind == ItemType::TaBenSuiPian) {
        // Finds the same record that gave the name. Its description appears as a notice instead of
        // a window, and a missing record shows nothing.
        Value entry = tuoBen(kind == ItemType::Taben ? itemId : itemId + 14000000);
        if (entry.isObject())
            notice(entry["desc"].toString());
        return;
    }
    if (kind == ItemType::LiBao) {
        // A gift pack shows what is in it, read from "params" inside "spec" of its item record,
        // rather than the plain item window.
        Value items = reward::PrizeItemDetails::packContents(
            lumo::common::VQUtil::getFromObject(DatTool::getItemObj(itemId), Value::newArray({ Value("spec"), Value("params") })), false);
        common::Loading::showLoading(10, "");
        common::VQPopUpManager::addPopUp(runtime::make<bag::LiBaoInfoWindow>(items, "libao"), true);
        return;
    }
    common::Loading::showLoading(10, "");
    // The good is not yet in the bag, so an item carrying nothing but the id is made for the
    // window to describe.
    auto item = runtime::make<net::data::player::ItemData>();
    item->itemid = itemId;
    auto wrapper = Value::newObject();
    wrapper.set("itemData", Value(item));
    common::VQPopUpManager::addPopUp(runtime::make<bag::ItemInfoWindow>(wrapper, "物品信息", false), true);
}

void LianYueDaoRender::dispose()
{
    _atlas = nullptr;
    // The children are dropped before the base class disposes of the cell.
    clearView();
    VQListRender::dispose();
}

}
