/*
 * Draws one row of the recharge list and handles its button. initUI works in a fixed order: kind
 * and height, background, then rewards or prices, and last the button, whose place depends on the
 * background and the reward icons. A tap sends a claim request, opens a further offer window, or
 * queries coins first and opens the payment page when the answer arrives. The kind, read from the
 * data's "type", steers the height, the layout and the tap.
 */
#include "lumo/ui/displays/pop/ChongZhiPopElementRender.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/GameClient.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/PlayerProcessor.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/pop/FirstChongZhiMoreWindow.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "runtime/Ecma.h"
#include "lumo/ui/displays/pop/RechargeRoad.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "toplevel/AppConfig.h"

namespace lumo::ui::displays::pop {

using lumo::common::Constants;

namespace {

// These three kinds show the banner and rewards. Everything else, an empty or unknown type
// included, is treated as an ordinary offer with prices.
bool isSpecial(const std::string& type) { return type == "first" || type == "getyuanbao" || type == "getlibao"; }

// A missing or non-string type becomes "", which makes the row an ordinary offer.
std::string typeOf(const runtime::Value& data) { return data.isObject() && data["type"].isString() ? data["type"].asString() : ""; }

runtime::Value format(std::initializer_list<std::pair<const char*, runtime::Value>> entries)
{
    auto object = runtime::Value::newObject();
    for (auto& [key, value] : entries)
        object.set(key, value);
    return object;
}

}

ChongZhiPopElementRender::ChongZhiPopElementRender(runtime::Value data, runtime::Ref<engine::textures::TextureAtlas> rowAtlas,
    int32_t poolid)
    : VQLayerElementRender(std::move(data)), _poolid(poolid)
{
    atlas = std::move(rowAtlas);
}

const std::vector<std::string>& ChongZhiPopElementRender::getLayerNames()
{
    // Built on the first call and shared by all rows, so the returned reference stays valid. It
    // holds 15 names: four fixed ones, ten icon layers and the text layer, in that order.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list { LAYER_BG, LAYER_GAME_ICON, LAYER_ATLAS, LAYER_ITEM_BG };
        for (int32_t i = 0; i < 10; ++i)
            list.push_back(getLayerIconNameByIndex(i));
        list.push_back(LAYER_TEXT);
        return list;
    }();
    return names;
}

double ChongZhiPopElementRender::heightOf(const std::string& type)
{
    double u = Constants::uiScale();
    if (type == "first")
        return 313 * u;
    if (type == "getyuanbao" || type == "getlibao")
        return 383 * u;
    return 145 * u;
}

using namespace components::layout::vocabulary;

namespace {

using Offer = ChongZhiPopElementRender;

// Reads the stored kind rather than the data, so _type has to be set before a layout is built.
const std::string& typeOf(const Ctx& c) { return c.owner<Offer>().type(); }
// The three "bg" rows are conditioned on ordinary, "first" and this; exactly one holds for any
// kind, so a single background is chosen.
bool grown(const Ctx& c) { return typeOf(c) == "getyuanbao" || typeOf(c) == "getlibao"; }
// The claim button stands under the last reward (or where the rewards start).
double belowRewards(const Ctx& c)
{
    const auto& icons = c.owner<Offer>().rewardIcons();
    // With no icon and both scales at 1 the button's y is 105 + 155 = 260. The 105 is the same
    // start that addRewards uses for claim rows.
    return (icons.empty() ? 105 * c.r : icons.back()->y()) + 155 * c.u;
}

}

// The banner rows' background is 70 units taller for the claim rows.
const components::layout::Row<Offer> Offer::kLayout[] = {
    { .name = "bg", .region = "list_bg", .x = wholeCentred, .layer = LAYER_BG,
        .when = [](const Ctx& c) { return !isSpecial(typeOf(c)); }, .bind = to<&Offer::_bg> },
    { .name = "bg", .region = "title_bg", .x = wholeCentred, .layer = LAYER_BG, .when = [](const Ctx& c) { return typeOf(c) == "first"; },
        .bind = to<&Offer::_bg> },
    { .name = "bg", .region = "title_bg", .height = [](const Ctx& c) { return c.it().height() + 70 * c.r; }, .x = wholeCentred,
        .layer = LAYER_BG, .when = grown, .bind = to<&Offer::_bg> },
    { .name = "title", .region = "title_bg_text", .x = centreX("bg"),
        .y = alignTop("bg", 40), .layer = LAYER_BG,
        .when = [](const Ctx& c) { return c.has("bg") && isSpecial(typeOf(c)); } },
};

// Kept apart from kLayout because belowRewards reads the reward icons, which are added between the
// two builds. The conditions exclude one another, so _btn is bound to one button.
const components::layout::Row<Offer> Offer::kButtons[] = {
    { .name = "claimGold", .kind = Kind::Button, .region = "btn_getyuanbao", .down = "btn_getyuanbao_down", .x = wholeCentreX("bg"),
        .y = belowRewards, .layer = LAYER_BG, .when = [](const Ctx& c) { return typeOf(c) == "getyuanbao"; }, .tap = &Offer::onTrigger,
        .bind = to<&Offer::_btn> },
    { .name = "claimPack", .kind = Kind::Button, .region = "btn_getlibao", .down = "btn_getlibao_down", .x = wholeCentreX("bg"),
        .y = belowRewards, .layer = LAYER_BG, .when = [](const Ctx& c) { return typeOf(c) == "getlibao"; }, .tap = &Offer::onTrigger,
        .bind = to<&Offer::_btn> },
    { .name = "recharge", .kind = Kind::Button, .region = "btn_chongzhi", .down = "btn_chongzhi_down",
        .x = alignRight("bg", -10),
        .y = wholeCentredIn("bg"), .layer = LAYER_BG,
        .when = [](const Ctx& c) { return !isSpecial(typeOf(c)); }, .tap = &Offer::onTrigger, .bind = to<&Offer::_btn> },
};

void ChongZhiPopElementRender::initUI()
{
    // Comes first because the rows' conditions in both layouts depend on it.
    _type = typeOf(_data);
    _renderHeight = heightOf(_type);
    const auto built = components::layout::build(*this, kLayout, { .atlas = atlas });
    // addRewards and addPrices use _bg without a check, and the buttons are placed by it, so a row
    // without a background stops here.
    if (!_bg)
        return;
    if (isSpecial(_type))
        addRewards();
    else
        addPrices();
    // Passing the first result as "earlier" lets these rows refer to "bg", which was built in the
    // other pass.
    components::layout::build(*this, kButtons, { .atlas = atlas, .earlier = &built });
}

void ChongZhiPopElementRender::addRewards()
{
    double u = Constants::uiScale();
    int32_t itemY = _type == "first" ? 150 : 105;
    const runtime::Value& items = _data["items"];
    // Items that are not an array count as none: no icons are added, and a claim button falls back
    // to its default place.
    size_t count = items.isArray() ? items.length() : 0;
    // The start is set for one or three rewards, and other counts begin at 40. Three rewards stand
    // at 100, 228 and 356 from the background's mx, 128 apart.
    double offset = count == 3 ? 100 : count == 1 ? 240 : 40;
    for (size_t i = 0; i < count; ++i) {
        const runtime::Value& item = items[i];
        int32_t itemId = item["itemid"].toInt32();
        auto icon = addItemIcon(itemId, _poolid, getIconType(itemId), runtime::ecma::toInt32(_bg->mx() + offset + 128 * i), itemY);
        // A reward without an icon loses its label too but keeps its slot, so the next one does
        // not move up. _icons therefore holds created icons alone, and its last entry is what
        // belowRewards measures from.
        if (!icon)
            continue;
        _icons.push_back(icon);
        addTextField(item["name"].isNullish() ? "" : item["name"].toString(), icon->x() - 35 * u, icon->y() + 115 * u,
            format({ { "color", 0 }, { "width", 170 * u }, { "height", 40 * u }, { "hAlign", "center" } }));
    }
}

void ChongZhiPopElementRender::addPrices()
{
    double u = Constants::uiScale();
    double y = 34 * u;
    auto look = format({ { "color", 0x442E13 }, { "size", 6 }, { "width", 200 * u }, { "height", 40 * u }, { "bold", true } });
    addIconLabel("icon_rmb", _data["value"].toString(), _bg->x() + 15 * u, y, look, atlas, u);
    auto equals = addTextField("  =", _bg->x() + 105 * u, y, look);
    // Placed by the measured width of the equals sign: at scale 1, a sign at x 100 with text 30
    // wide puts the gold label at 140.
    addIconLabel("icon_yb", _data["yuanbao"].toString(), equals->x() + equals->textBounds().width + 10 * u, y, look, atlas, u);
    // The platform changes just the number of leading spaces; the bonus starts at a fixed 265
    // units from the background, whatever the width of the labels before it.
    addTextField((AppConfig::isIOS ? "   另送" : " 另送") + _data["zengsong"].toString(), _bg->x() + 265 * u, y, look);
}

void ChongZhiPopElementRender::onTrigger()
{
    std::string type = typeOf(_data);
    auto& client = game::GameClient::inst().client();
    if (type == "getyuanbao") {
        // Without a client the claim is dropped silently, and the return keeps a claim row from
        // falling through to the payment steps.
        if (client)
            client->modPlayer()->requestFirstChargeYuanbao();
        return;
    }
    if (type == "getlibao") {
        if (client)
            client->modPlayer()->requestFirstChargeLibao();
        return;
    }
    // When doubling is on offer, the other window takes over and this tap makes no coin query.
    if (recharge::offerDoubling(_data)) {
        common::VQPopUpManager::addPopUp(runtime::make<FirstChongZhiMoreWindow>(_data), true);
        return;
    }
    // The payment page is opened from the callback, not here, so nothing more happens until the
    // query answers. toInt32 cuts the price to a whole number: 6.5 is sent as 6.
    recharge::queryCoins(runtime::ecma::toInt32(_data["value"].toNumber()),
        runtime::bind(this, [this](int32_t value) { onUpdateRuoqibi(value); }));
}

void ChongZhiPopElementRender::onUpdateRuoqibi(int32_t)
{
    // The coin count passed in is not used; price and bonus are read again from the row's data at
    // this moment.
    recharge::openPaymentPage(runtime::ecma::toInt32(_data["value"].toNumber()), runtime::ecma::toInt32(_data["zengsong"].toNumber()));
}

}
