#include "lumo/ui/displays/pop/TiLiAddPopWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/BuyTiliRes.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/components/PopParts.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::pop {

using lumo::common::Constants;

namespace {

using data::support::center;

}

const std::vector<TiLiAddPopWindow::VipHint>& TiLiAddPopWindow::vipHints()
{
    static const std::vector<VipHint> table = {
        { 0, 4, "成为VIP5,每天可以吃6份文希料理哦~" },
        { 5, 6, "成为VIP7,每天可以吃21份文希料理哦~" },
        { 7, 8, "成为VIP9,每天可以吃46份文希料理哦~" },
    };
    return table;
}

std::string TiLiAddPopWindow::countText(int32_t used, int32_t total, int32_t vip)
{
    std::string text = "已吃" + std::to_string(used) + "份（最多" + std::to_string(total) + "份）";
    for (auto& row : vipHints()) {
        if (vip >= row.fromVip && vip <= row.toVip)
            text += row.hint;
    }
    return text;
}

int32_t TiLiAddPopWindow::priceOf(int32_t used)
{
    runtime::Value prices = lumo::common::dat::DatTool::getDatObj("Vip", runtime::Value("tili"));
    const runtime::Value* price = prices.isObject() ? prices.asObject().find(std::to_string(used + 1)) : nullptr;
    if (!price || price->isNullish())
        return DEFAULT_PRICE;
    return runtime::ecma::toInt32(price->toNumber());
}

TiLiAddPopWindow::TiLiAddPopWindow() : VQPopupWindow(true)
{
    _height = 900 * Constants::uiScale();
}

void TiLiAddPopWindow::initialize()
{
    if (auto* data = center().get())
        data->warData->requestQueryBuyTili();
    addAtlas("ui_tili");
    VQPopupWindow::initialize();
}

void TiLiAddPopWindow::configUI()
{
    VQPopupWindow::configUI();
    double u = Constants::uiScale();
    auto atlas = getAtlas("ui_tili");
    setTitle("体力不足");
    auto panel = parts::image("conntentSkin", atlas);
    double scale = ((_huaWen ? _huaWen->width() : _width) - 60 * u) / panel->texture()->width();
    panel->setScale(scale);
    panel->setX(parts::toInt(_width - panel->width()) >> 1);
    panel->setY((_huaWen ? _huaWen->y() : 0) + 40 * u);
    addChild(panel);
    _img = parts::image("img", atlas);
    _img->setScale(scale);
    _img->setX(panel->x() + 15 * u);
    _img->setY(panel->y() + panel->height() - _img->height() - 20 * u);
    addChild(_img);
    _descImg = parts::image("desc", atlas);
    _descImg->setScale(scale);
    _descImg->setX(panel->x() + panel->width() - _descImg->width() + 5 * u);
    _descImg->setY(panel->y() + 10 * u);
    addChild(_descImg);
    auto speech = parts::text(_descImg->width() - 40 * u, _descImg->height(),
        "船长，您的体力不足，不能继续冒险了。要不吃份文希料理，能恢复8点体力哦~", fonts::FontSize::LITTLE_SMALL(), 0x5C3822);
    speech->setX(_descImg->x() + 30 * u);
    speech->setY(_descImg->y() + 30 * u);
    speech->setHAlign("left");
    speech->setVAlign("top");
    speech->setTouchable(false);
    addChild(speech);
    auto meal = parts::text(150 * u, 60 * u, "文希料理", fonts::FontSize::H2(), 0x442E13, true);
    meal->setX(_descImg->x() + 65 * u);
    meal->setY(_descImg->y() + _descImg->height() + 30 * u);
    meal->setHAlign("left");
    meal->setVAlign("top");
    meal->setTouchable(false);
    addChild(meal);
    _desc = parts::text(speech->width() - 60 * u, 200 * u, "", fonts::FontSize::LITTLE_SMALL(), 0x5C3822);
    _desc->setVAlign("top");
    _desc->setHAlign("left");
    _desc->setX(meal->x());
    _desc->setY(meal->y() + 60 * u);
    _desc->setTouchable(false);
    addChild(_desc);
    _priceImg = parts::image("icon_gold", GameUI::atlas_icon);
    _priceImg->setScale(u);
    _priceImg->setX(meal->x() + 70 * u);
    _priceImg->setY(panel->y() + panel->height() - 130 * u);
    addChild(_priceImg);
    _priceTxt = parts::text(250 * u, _priceImg->height() + 10 * u, "", fonts::FontSize::NORMAL(), 0x442E13, true);
    _priceTxt->setX(meal->x());
    _priceTxt->setY(_priceImg->y() + 10 * u);
    _priceTxt->setHAlign("left");
    _priceTxt->setVAlign("top");
    _priceTxt->setTouchable(false);
    addChild(_priceTxt);
    refreshTili();
    _pkBtn = createButton("text_pk", "btn_upSkin1", "btn_upSkin1_down");
    _eatBtn = createButton("text_huifu", "btn_upSkin2", "btn_upSkin2_down");
    _pkBtn->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &TiLiAddPopWindow::onTrigger));
    _eatBtn->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &TiLiAddPopWindow::onTrigger));
    _pkBtn->setX(_width * 0.5 - _pkBtn->width() - 40 * u);
    _pkBtn->setY(panel->y() + panel->height() + 30 * u);
    _eatBtn->setX(_width * 0.5 + 40 * u);
    _eatBtn->setY(_pkBtn->y());
}

void TiLiAddPopWindow::refreshTili()
{
    if (!_desc)
        return;
    auto* data = center().get();
    auto meals = data ? data->tili : nullptr;
    int32_t used = meals ? meals->used : 0;
    int32_t total = meals ? meals->total : 0;
    int32_t vip = data && data->player ? data->player->vip : 0;
    _desc->setText(countText(used, total, vip));
    _priceTxt->setText("价格：　　" + std::to_string(priceOf(used)));
}

void TiLiAddPopWindow::onTrigger(engine::events::Event& event)
{
    auto self = selfRef();
    auto* data = center().get();
    if (_pkBtn && event.currentTarget() == _pkBtn.get()) {
        game::handlers::GameHandle::getInstance()->ui()->swapPage("05");
    } else if (_eatBtn && event.currentTarget() == _eatBtn.get() && data && data->checkYuanBaoEnough(GOLD_CHECK)) {
        if (data->tili && data->tili->used < data->tili->total)
            data->warData->requestBuyTili();
        else
            game::handlers::GameHandle::getInstance()->addSystemNotice(USED_UP);
    }
    closeWindow();
}

void TiLiAddPopWindow::dispose()
{
    parts::drop(_img);
    parts::drop(_pkBtn);
    parts::drop(_eatBtn);
    parts::drop(_descImg);
    parts::drop(_lamianImg);
    parts::drop(_priceImg);
    parts::drop(_priceTxt);
    if (auto* data = center().get(); data && data->warData && data->warData->tiliPop.lock().get() == this)
        data->warData->tiliPop.reset();
    VQPopupWindow::dispose();
}

}
