#include "lumo/ui/displays/team/ChuanGongBagRender.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/Debug.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/image/RIItemSmallIcon.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/data/BagDataManager.h"
#include "lumo/ui/data/CashShopDataManager.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/team/DiscipleTransPage.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::team {

using data::support::fieldOf;
using data::support::textOf;
using fonts::FontSize;
using lumo::common::Constants;
using lumo::common::VQUtil;
using runtime::Value;

ChuanGongBagRender::ChuanGongBagRender(runtime::Ref<engine::textures::TextureAtlas> atlas, runtime::Value entry, int32_t poolid,
    std::function<void()> close)
    : _atlasUiBag(std::move(atlas)), _entry(std::move(entry)), _poolid(poolid), _closeFun(std::move(close))
{
}

const std::vector<std::string>& ChuanGongBagRender::getLayerNames()
{
    if (_vecLayerNames.empty())
        _vecLayerNames = { LAYER_BG, LAYER_TEXT, LAYER_BTN, LAYER_ITEM };
    return _vecLayerNames;
}

void ChuanGongBagRender::createUI()
{
    const double u = Constants::uiScale();
    const double r = Constants::RationScreenMin;
    const double w = Constants::StageWidth();
    auto bg = addStaticImageXY(_atlasUiBag, "bg", 0, 0, u, u);
    if (!bg)
        return;
    _renderWidth = bg->width();
    _renderHeight = bg->height();
    addChildToLayer(bg, LAYER_BG);
    if (auto frame = components::layout::image(GameUI::atlas_icon, "head_5")) {
        frame->setScale(u);
        frame->setX(bg->x() + 20 * u);
        frame->setY(bg->y() + 20 * u);
        addChildToLayer(frame, LAYER_BG);
    }
    if (auto back = components::layout::image(GameUI::atlas_icon, "icon_item")) {
        back->setScale(u);
        back->setX(bg->x() + 22 * u);
        back->setY(bg->y() + 22 * u);
        addChildToLayer(back, LAYER_BG);
    }
    auto icon = runtime::make<lumo::common::image::RIItemSmallIcon>(itemId(), _poolid);
    icon->setScale(u);
    icon->setX(bg->x() + 22 * u);
    icon->setY(bg->y() + 22 * u);
    addChildToLayer(icon, LAYER_ITEM);

    auto text = [&](double width, double height, const std::string& content, int32_t size, uint32_t color) {
        auto field = components::layout::text(width, height, content, size, color);
        field->setHAlign("left");
        field->setVAlign("top");
        field->setTouchable(false);
        return field;
    };
    Value info = fieldOf(_entry, "info");
    _tfName = text(double(runtime::ecma::toInt32(bg->width())), 2.0 * FontSize::H2(), textOf(fieldOf(info, "name")), FontSize::H2(), 0x4D2E18);
    _tfName->setX(icon->x() + 120 * u);
    _tfName->setY(icon->y());
    addChildToLayer(_tfName, LAYER_TEXT);
    auto desc = text(double(runtime::ecma::toInt32(w - 260 * r)), double(runtime::ecma::toInt32(bg->height() - 75 * r)),
        textOf(fieldOf(info, "desc")), FontSize::NORMAL(), 0x824700);
    desc->setX(_tfName->x());
    desc->setY(_tfName->y() + 40 * u);
    addChildToLayer(desc, LAYER_TEXT);
    _tfNum = text(w, VQUtil::getFontDPI(16), "数量：0", VQUtil::getFontDPI(7), 0x4D2E18);
    _tfNum->setX(_tfName->x());
    _tfNum->setY(bg->height() - 55 * u);
    addChildToLayer(_tfNum, LAYER_TEXT);

    _btn = components::layout::button(_atlasUiBag, "btn1_upSkin", "btn1_downSkin");
    if (_btn) {
        _btn->setX(bg->width() - _btn->width() - 20 * u);
        _btn->setY(bg->height() - _btn->height() - 10 * u);
        _btn->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &ChuanGongBagRender::onTouchHandler));
        addChildToLayer(_btn, LAYER_BTN);
    }
    auto owned = fieldOf(_entry, "content");
    if (!owned.isNullish())
        _count = fieldOf(owned, "quantity").toInt32();
    _tfNum->setText("数量：" + std::to_string(_count));
    showButtonIcons();
}

void ChuanGongBagRender::showButtonIcons()
{
    if (!_btn)
        return;
    bool use = _count > 0;
    _btn->setDefaultIcon(components::layout::image(_atlasUiBag, use ? "text_use_up" : "text_buy_up"));
    _btn->setDownIcon(components::layout::image(_atlasUiBag, use ? "text_use_down" : "text_buy_down"));
}

void ChuanGongBagRender::setCount(int32_t count)
{
    if (!_tfNum)
        return;
    _count = count;
    _tfNum->setText("数量：" + std::to_string(count));
    showButtonIcons();
}

void ChuanGongBagRender::onTouchHandler(engine::events::Event& event)
{
    if (!_btn || event.currentTarget() != _btn.get())
        return;
    const auto& hub = game::handlers::GameHandle::getInstance();
    const auto& center = hub ? hub->data() : nullptr;
    if (!center)
        return;
    int32_t id = itemId();
    if (_count >= 1) {
        auto page = hub->getUiFromStage<DiscipleTransPage>();
        if (!page || !center->bagData)
            return;
        center->bagData->selectJuanZhou = id;
        page->setSelectJuanZhou(id);
        if (auto close = std::move(_closeFun)) {
            _closeFun = nullptr;
            close();
        }
        return;
    }
    if (!center->cashShopData)
        return;
    Value offer = center->cashShopData->getCashItem(id, "daoju");
    int32_t sn = fieldOf(offer, "sn").toInt32();
    if (sn <= 0) {
        lumo::common::Debug::qeTrace("stone " + std::to_string(id) + " is not sold");
        return;
    }
    if (center->checkYuanBaoEnough(fieldOf(offer, "origPrice").toInt32()))
        center->cashShopData->requestBuyItem(sn, 1);
}

}
