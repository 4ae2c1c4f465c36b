/*
 * Draws one shop row and opens the windows its icon and button lead to. initUI works in a fixed
 * order: the icon, the offer flag, the first table with background, name and description, the
 * price labels, and last the second table with caption, tag and button. Each step reads places or
 * values set by the ones before it. The kind found from the item id decides where the texts are
 * read and what a touch does: gem stones open no details, and gift packs are held to a VIP level
 * before buying.
 */
#include "lumo/ui/displays/store/StoreItemElement.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/bag/ItemInfoWindow.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"
#include "lumo/ui/displays/pop/BuyItemPop.h"
#include "lumo/ui/displays/reward/PrizeItemDetails.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::store {

using lumo::common::Constants;
using lumo::common::VQUtil;
using lumo::common::enum_::ItemType;
using lumo::ui::fonts::FontSize;
using runtime::Value;
using namespace components::layout::vocabulary;

namespace {

// Compares the text, not the pointers, and a null kind matches nothing.
bool isKind(const char* kind, const char* wanted) { return kind && std::string_view(kind) == wanted; }

// Gem stones carry their name and description themselves; other entries in their item record.
Value infoOf(const Value& itemData, bool stone)
{
    return stone ? itemData["info"] : itemData["data"]["info"];
}

// A missing field becomes an empty text instead of the word for a null value.
std::string textOf(const Value& value) { return value.isNullish() ? "" : value.toString(); }

// The smallest record that ItemInfoWindow is given here: an id and a quantity, with the other
// fields left as they are made.
runtime::Ref<net::data::player::ItemData> itemData(int32_t id, int32_t quantity)
{
    auto item = runtime::make<net::data::player::ItemData>();
    item->itemid = id;
    item->quantity = quantity;
    return item;
}

}

// Only stores its arguments; the display objects, the render height and the offer flag come with
// initUI.
StoreItemElement::StoreItemElement(runtime::Ref<engine::textures::TextureAtlas> atlas, Value data, double listWidth)
    : VQLayerElementRender(std::move(data)), _atlasUiStore(std::move(atlas)), _listWidth(listWidth)
{
}

const std::vector<std::string>& StoreItemElement::getLayerNames()
{
    // Built on the first call and shared by all rows after that. The tables place their elements
    // by these names, so a layer used there has to be in this list.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list { LAYER_BG, LAYER_GAME_ICON, LAYER_ITEM_BG };
        for (int32_t i = 0; i < 10; ++i)
            list.push_back(getLayerIconNameByIndex(i));
        list.push_back(LAYER_TEXT);
        list.push_back(LAYER_ATLAS);
        return list;
    }();
    return names;
}

const char* StoreItemElement::kind() const
{
    // The item id is read anew on each call, so _data must hold its itemData before this is used.
    return ItemType::getDatTypeByItemid(_data["itemData"]["itemid"].toInt32());
}

namespace {

// The background is stretched to the list's width, and offsets follow it: a list of 600 over a
// picture of 800 gives 0.75, so 30 becomes 22.5.
double rowScale(const Ctx& c) { return c["bg"].scaleX(); }

bool offered(const Ctx& c) { return c.owner<StoreItemElement>().onOffer(); }

// The price caption stands below the description's text, nearer to it on an offer, whose two
// prices take more room.
double captionTop(engine::display::DisplayObject& desc, double rowScale, bool offer)
{
    // A description at 55 with 40 of text and a scale of 1 puts the caption at 100 on an offer and
    // at 125 otherwise. The text's drawn height is used because the field itself is made much
    // taller. initUI calls this too, so that labels and caption keep together.
    auto* field = dynamic_cast<engine::text::TextField*>(&desc);
    return desc.y() + (field ? field->textBounds().height : 0) + (offer ? 5 : 30) * rowScale;
}

double captionY(const Ctx& c) { return captionTop(c["desc"], rowScale(c), offered(c)); }

double drawnBottom(engine::display::DisplayObject& shown)
{
    // For a text the lower edge of its drawn lines counts, not that of the field, which for the
    // name is two font sizes high. A name at 20 whose bounds start at 2 and are 30 high ends at
    // 52.
    auto* field = dynamic_cast<engine::text::TextField*>(&shown);
    return shown.y() + (field ? field->textBounds().y + field->textBounds().height : shown.height());
}

}

// The order of the rows matters: the description reads the background's height and the name's
// drawn edge, so both must come before it.
const components::layout::Row<StoreItemElement> StoreItemElement::kLayout[] = {
    { .name = "bg", .region = "qe_ui_store_itembg",
        .scale = [](const Ctx& c) { return c.owner<StoreItemElement>()._listWidth / c.unscaledWidth(); },
        .x = wholeCentred, .layer = LAYER_BG },
    // Made with its text: the description stands clear of the name's drawn line.
    { .name = "name", .kind = Kind::Custom, .x = rw(220),
        .y = [](const Ctx& c) {
            // Lines the name up with the icon, which initUI therefore adds before this table is
            // built. Without an icon a fixed distance from the top is used.
            const auto& icon = c.owner<StoreItemElement>().itemIcon();
            return icon ? icon->y() : 20 * c.r;
        },
        .layer = LAYER_TEXT, .touchable = true, .bind = to<&StoreItemElement::_tfName>,
        .make = [](StoreItemElement& row, const Ctx& c) -> DisplayRef {
            // An entry without an info object still gets its text field, only empty, so the rows
            // that refer to "name" keep working.
            const Value info = infoOf(row._data["itemData"], isKind(row.kind(), ItemType::Stone));
            auto name = components::layout::text(c.W, 2.0 * FontSize::NORMAL(), textOf(info.isObject() ? info["name"] : Value()),
                FontSize::NORMAL(), 0x4D2E18);
            name->setHAlign("left");
            name->setVAlign("top");
            return name;
        } },
    // Made with its text: the caption is placed by the text's height. A name whose line reaches
    // past 55 units pushes the description down below it.
    { .name = "desc", .kind = Kind::Custom, .x = rw(220),
        .y = [](const Ctx& c) { return std::max(55 * c.r, drawnBottom(c["name"])); }, .layer = LAYER_TEXT,
        .make = [](StoreItemElement& row, const Ctx& c) -> DisplayRef {
            const Value info = infoOf(row._data["itemData"], isKind(row.kind(), ItemType::Stone));
            // Cut to whole units: with c.W at 640.5 and c.u at 1 the width is 320.
            auto desc = components::layout::text(runtime::ecma::toInt32(c.W - 320 * c.u), runtime::ecma::toInt32(c["bg"].height() - 75 * c.u),
                textOf(info.isObject() ? info["desc"] : Value()), FontSize::getFontSizeFromPC(5), 0x824700);
            desc->setHAlign("left");
            desc->setVAlign("top");
            return desc;
        } },
};

// The caption, the offer's tag and the button join their layers after the price labels, as
// the row is drawn; the labels stand by the caption's place.
const components::layout::Row<StoreItemElement> StoreItemElement::kPrice[] = {
    { .name = "caption", .kind = Kind::Text, .text = "原价：", .size = [](const Ctx&) { return double(VQUtil::getFontDPI(4)); },
        .color = 0x4D2E18, .hAlign = "left", .vAlign = "top", .width = fill,
        .height = [](const Ctx& c) { return 100 * rowScale(c); }, .x = rw(220), .y = captionY, .layer = LAYER_TEXT,
        .when = offered, .touchable = true, .bind = to<&StoreItemElement::_tfNum> },
    { .name = "caption", .kind = Kind::Text, .text = "价格：", .size = [](const Ctx&) { return double(VQUtil::getFontDPI(4)); },
        .color = 0x4D2E18, .hAlign = "left", .vAlign = "top", .width = fill,
        .height = [](const Ctx& c) { return 100 * rowScale(c); }, .x = rw(220), .y = captionY, .layer = LAYER_TEXT,
        .when = [](const Ctx& c) { return !offered(c); }, .touchable = true, .bind = to<&StoreItemElement::_tfNum> },
    { .name = "tag", .region = "tejia", .scale = rowScale, .x = [](const Ctx& c) { return c["caption"].x() - 5 * rowScale(c); },
        .y = [](const Ctx& c) {
            // The tag stands below the caption's drawn text, not below its field, whose height is
            // 100 times the row's scale.
            auto* caption = dynamic_cast<engine::text::TextField*>(&c["caption"]);
            return c["caption"].y() + (caption ? caption->textBounds().height : 0) + 5 * rowScale(c);
        },
        .layer = LAYER_ATLAS, .when = offered },
    { .name = "buy", .kind = Kind::Button, .region = "btn_buy", .down = "btn_buy_down", .icon = "btn_buy_icon",
        .downIcon = "btn_buy_down_icon", .x = fromRight(0, "bg"),
        .y = [](const Ctx& c) { return c["bg"].height() - c.it().height() - 30 * rowScale(c); }, .layer = LAYER_ATLAS,
        .tap = &StoreItemElement::onTrigger, .bind = to<&StoreItemElement::_btn> },
};

void StoreItemElement::initUI()
{
    const double u = Constants::uiScale();
    // Used here as a factor on offsets, unlike c.W in the tables, which is a width.
    const double W = Constants::RationScreenWidth;
    // Without atlas or data the row stays empty, and its render height is not set here.
    if (!_atlasUiStore || !_data.isObject())
        return;
    const Value& entry = _data["itemData"];
    const bool stone = isKind(kind(), ItemType::Stone);
    _itemIcon = addItemIcon(entry["itemid"].toInt32(), _data["poolid"].toInt32(), stone ? 13 : 4, 80, 20);
    // onTouch compares the event's target with this icon, so the listener belongs on the icon and
    // not on the whole row.
    if (_itemIcon)
        _itemIcon->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &StoreItemElement::qeTouchEventHandle));

    // Must be set before the tables are built: their tests and the caption's place read it through
    // onOffer(). A missing or zero discount price means no offer.
    _offer = entry["discountPrice"].toBoolean();
    auto built = components::layout::build(*this, kLayout, { .atlas = _atlasUiStore });
    auto bg = built["bg"];
    // StoreItemView spaces its rows by this height.
    if (bg)
        _renderHeight = bg->height();
    auto style = Value::newObject();
    auto font = fonts::FontManager::labelFont();
    if (font)
        style.set("fontName", font->name());
    style.set("size", 7);
    style.set("color", 0x4D2E18);
    style.set("vAlign", "center");
    style.set("width", 100 * u);
    style.set("height", 40 * u);
    auto desc = built["desc"];
    // The labels are not part of a table, so the caption's place is worked out here by the same
    // function that kPrice uses.
    const double captionY = desc && bg ? captionTop(*desc, bg->scaleX(), _offer) : 0;
    // On an offer the list price comes first and the offer price 35 * W below it: with the caption
    // at 100 and W at 1 they stand at 90 and 125.
    if (_offer) {
        _prices.push_back(addIconLabel("icon_gold", textOf(entry["origPrice"]), 300 * W, captionY - 10 * W, style));
        _prices.push_back(addIconLabel("icon_gold", textOf(entry["discountPrice"]), 300 * W, captionY + 25 * W, style));
    } else {
        _prices.push_back(addIconLabel("icon_gold", textOf(entry["origPrice"]), 280 * W, captionY - 10 * W, style));
    }
    // Passing the first result as earlier lets these rows refer to "bg" and "desc", which belong
    // to the other table.
    components::layout::build(*this, kPrice, { .atlas = _atlasUiStore, .earlier = &built });
}

void StoreItemElement::onTrigger()
{
    if (isKind(kind(), ItemType::LiBao)) {
        Value reqVip = _data["itemData"]["data"]["info"]["reqVip"];
        auto data = components::VQToolkitControl::center();
        // Without player data the level counts as 0, so only packs that ask for no VIP level can
        // be bought.
        int32_t vip = data && data->player ? data->player->vip : 0;
        // The required level itself is enough: a pack for 3 opens the purchase window at VIP 3,
        // while VIP 2 gets the notice.
        if (reqVip.toNumber() <= vip) {
            common::VQPopUpManager::addPopUp(runtime::make<pop::BuyItemPop>(_data, "libao"), true);
        } else if (auto hub = components::VQToolkitControl::hub()) {
            hub->addPopNoticeWindow("购买失败", "船长，只有达到VIP" + textOf(reqVip) + "才能购买此礼包，快去充值吧", {}, 0);
        }
    } else {
        common::VQPopUpManager::addPopUp(runtime::make<pop::BuyItemPop>(_data, ""), true);
    }
    // The list is halted whichever window was opened, so that it does not go on moving behind it.
    if (auto list = layerScrollContainer())
        list->stopScrolling();
}

void StoreItemElement::onTouch(engine::events::TouchEvent& event)
{
    // Touches on other parts of the row end here, as do all touches when there is no icon.
    if (!_itemIcon || event.currentTarget() != _itemIcon.get())
        return;
    const char* itemKind = kind();
    if (isKind(itemKind, ItemType::Stone))
        return;
    if (isKind(itemKind, ItemType::LiBao)) {
        // The window is given the pack's contents, taken from its params, and not the pack item
        // itself.
        Value contents = reward::PrizeItemDetails::packContents(_data["itemData"]["data"]["spec"]["params"], false);
        auto window = runtime::make<bag::LiBaoInfoWindow>(contents, "libao");
        common::Loading::showLoading(10, "");
        common::VQPopUpManager::addPopUp(window, true);
    } else {
        common::Loading::showLoading(10, "");
        auto wrapper = Value::newObject();
        // The window gets the record wrapped in an object under itemData. It is a fresh one with
        // quantity 0, so the shop's own entry is not handed over.
        wrapper.set("itemData", Value(itemData(_data["itemData"]["itemid"].toInt32(), 0)));
        common::VQPopUpManager::addPopUp(runtime::make<bag::ItemInfoWindow>(wrapper, "物品信息", false), true);
    }
    if (auto list = layerScrollContainer())
        list->stopScrolling();
}

}
