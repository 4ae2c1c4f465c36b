/*
 * Builds one prize row and handles its button. initUI places the plate first, takes the horizontal
 * place of icon and texts from it, and adds the claim or exchange button last. setScore then
 * enables or disables that button by the player's points and rank, and a tap checks the points
 * once more before it sends the request. Ordinary and cross-server prizes differ in price label,
 * in the points compared and in the request sent.
 */
#include "lumo/ui/displays/pk/PrizeElementRender.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/LightGround.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/PkDataManager.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::pk {

using lumo::common::Constants;
using lumo::common::VQUtil;
using runtime::Value;
using namespace components::layout::vocabulary;

namespace prize_row {

constexpr int32_t PLAIN_ICON_FAMILY = 52;
constexpr int32_t PLAIN_ICON_KIND = 3;

// Packs the text settings into the one value object that addTextField takes; a key given twice
// keeps its last value.
Value format(std::initializer_list<std::pair<const char*, Value>> entries)
{
    auto object = Value::newObject();
    for (auto& [key, value] : entries)
        object.set(key, value);
    return object;
}

bool isKuafu(const Value& row) { return data::support::textOf(row["type"]) == "kuafu"; }

}

using namespace prize_row;

PrizeElementRender::PrizeElementRender(Value row, runtime::Ref<engine::textures::TextureAtlas> rowAtlas, int32_t poolid)
    : VQLayerElementRender(std::move(row))
    , _poolid(poolid)
{
    // Stored for initUI, which draws both the plate and the button from it.
    atlas = std::move(rowAtlas);
}

const std::vector<std::string>& PrizeElementRender::getLayerNames()
{
    // The list is built on the first call and then shared by all rows. The names used by the
    // layout tables, such as LAYER_BG and LAYER_ATLAS, have to be in it.
    static const std::vector<std::string> names { LAYER_BG, LAYER_ATLAS, LAYER_GAME_ICON, LAYER_ITEM_BG, getLayerIconNameByIndex(0),
        LAYER_TEXT };
    return names;
}

int32_t PrizeElementRender::iconKindOf(int32_t face)
{
    // Whole-number division leaves the digits above the millions: 52000017 gives 52 and takes the
    // fixed kind, while 51999999 gives 51 and is left to getIconType.
    return face / 1000000 == PLAIN_ICON_FAMILY ? PLAIN_ICON_KIND : getIconType(face);
}

// The row's plate, a row high down the row, centred on the stage.
const components::layout::Row<PrizeElementRender> PrizeElementRender::kPlate[] = {
    { .name = "plate", .region = "list_bg", .x = wholeCentred,
        .y = ROW_HEIGHT, .layer = LAYER_BG, .bind = to<&PrizeElementRender::_bg> },
};

// A prize taken once has the claim button, one bought again the exchange button.
#define LUMO_PRIZE_BUTTON(UP, DOWN, DISABLED, ICON, DOWN_ICON, ONCE) \
    { .name = "button", .kind = Kind::Button, .region = UP, .down = DOWN, .disabled = DISABLED, .icon = ICON, .downIcon = DOWN_ICON, \
        .x = fromRight(70), .y = r(15), .layer = LAYER_ATLAS, \
        .when = [](const Ctx& c) { return (data::support::tableNumber(c.owner<PrizeElementRender>()._data, "repeat") == 0) == ONCE; }, \
        .tap = &PrizeElementRender::onTouchHandler, .bind = to<&PrizeElementRender::btn> }

// The two entries have opposite conditions on "repeat", so one of them is built and bound to btn:
// 0 gives the claim button, any other number the exchange button. Both carry the same name, place
// and tap handler.
const components::layout::Row<PrizeElementRender> PrizeElementRender::kButton[] = {
    LUMO_PRIZE_BUTTON("btn_get", "btn_get1", "btn_get2", "text_receive_up", "text_receive_down", true),
    LUMO_PRIZE_BUTTON("btn_exchange", "btn_exchange1", "btn_exchange2", "text_duihuan_up", "text_duihuan_down", false),
};

#undef LUMO_PRIZE_BUTTON

void PrizeElementRender::initUI()
{
    const double u = Constants::uiScale();
    // The list stacks its rows by this height, so it is set before anything that could end the
    // build early.
    _renderHeight = ROW_HEIGHT * u;
    components::layout::build(*this, kPlate, { .atlas = atlas });
    // Icon and texts are placed from the plate; without it the row stays empty and btn stays null.
    if (!_bg)
        return;
    // Turns the plate's screen position back into whole design units. With a plate at 61.5 and a
    // width scale of 0.5 this gives 123, and the texts then start at (123 + 110) * 0.5 = 116.5.
    const double bgMx = runtime::ecma::toInt32(_bg->x() / Constants::RationScreenWidth);
    int32_t face = static_cast<int32_t>(data::support::tableNumber(_data, "face"));
    addItemIcon(face, _poolid, iconKindOf(face), static_cast<int32_t>(bgMx), 10);

    const double textX = (bgMx + 110) * Constants::RationScreenWidth;
    addTextField(data::support::textOf(_data["name"]), textX, 10 * Constants::RationScreenHeight,
        format({ { "width", 400 * u }, { "height", 50 * u }, { "color", components::kOnLightGround }, { "size", 7 }, { "bold", true } }));
    std::string price = isKuafu(_data) ? "需跨服积分：" : "需竞技积分：";
    auto priceField = addTextField(price + data::support::textOf(_data["needScore"]), textX, 44 * Constants::RationScreenHeight,
        format({ { "width", 400 * u }, { "height", 50 * u }, { "color", 0x000000 }, { "bold", true } }));
    // The format above carries no size, so the font size is set on the finished field; the
    // description below does the same.
    priceField->setFontSize(fonts::FontSize::LITTLE_SMALL());
    auto desc = addTextField(data::support::textOf(_data["desc"]), textX, 70 * Constants::RationScreenHeight,
        format({ { "width", 350 * u }, { "height", 80 * u }, { "color", components::kOnLightGround }, { "bold", true } }));
    desc->setFontSize(fonts::FontSize::LITTLE_SMALL());
    components::layout::build(*this, kButton, { .atlas = atlas });
}

bool PrizeElementRender::enabledFor(const Value& row, const Value& score, bool initial)
{
    bool enabled = initial;
    double need = data::support::tableNumber(row, "needScore");
    double rankBound = data::support::tableNumber(row, "reqRank");
    // A need or rank bound of 0 means that test does not apply. Each test that applies replaces
    // the result before it, so a rank bound decides over arena points, and for a cross-server
    // prize the cross-server points decide alone.
    if (need != 0)
        enabled = need <= data::support::fieldOf(score, "score").toNumber();
    // A smaller rank is better: a bound of 10 admits rank 8 and turns away rank 11.
    if (rankBound != 0)
        enabled = rankBound >= data::support::fieldOf(score, "rank").toNumber();
    if (isKuafu(row))
        enabled = need <= data::support::fieldOf(score, "kuafuScore").toNumber();
    return enabled;
}

void PrizeElementRender::setScore(const Value& score)
{
    // The button's present state goes in as the starting value, so a prize with neither condition
    // keeps it.
    if (btn)
        btn->setIsEnabled(enabledFor(_data, score, btn->isEnabled()));
}

void PrizeElementRender::onTouchHandler()
{
    const auto& hub = game::handlers::GameHandle::getInstance();
    const auto& center = hub ? hub->data() : nullptr;
    if (!center || !center->pkData)
        return;
    int32_t need = _data["needScore"].toInt32();
    int32_t id = _data["id"].toInt32();
    // The two kinds of prize use separate balances and separate requests, so this branch returns
    // and never reaches the arena check below.
    if (isKuafu(_data)) {
        // A balance equal to the price is enough: with a price of 100, 100 points pass and 99
        // bring the notice, with no waiting sign and no request.
        if (_data["kuafuScore"].toInt32() < need) {
            hub->addSystemNotice(SHORT_KUAFU);
            return;
        }
        common::Loading::showLoading(10, "");
        center->pkData->requestWorldGainPrize(id);
        return;
    }
    if (_data["score"].toInt32() < need) {
        hub->addSystemNotice(SHORT_ARENA);
        return;
    }
    common::Loading::showLoading(10, "");
    center->pkData->requestGainPrize(id);
}

}
