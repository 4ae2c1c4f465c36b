#include "lumo/ui/displays/pop/QuestTimePopWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/pop/ChongZhiPopWindow.h"
#include "lumo/ui/components/PopParts.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::pop {

using lumo::common::Constants;

namespace {

using data::support::center;

int32_t vipLevel() { return center()->player ? center()->player->vip : 0; }

}

QuestTimePopWindow::QuestTimePopWindow(runtime::Value data) : SmallPopupWindow(true), _data(std::move(data))
{
}

void QuestTimePopWindow::configUI()
{
    SmallPopupWindow::configUI();
    double u = Constants::uiScale();
    setTitle("达到今日挑战次数上限");
    double bgWidth = _bg ? _bg->width() : width();
    double contentY = _contentSkin ? _contentSkin->y() : 0;
    double contentWidth = _contentSkin ? _contentSkin->width() : bgWidth;
    double contentHeight = _contentSkin ? _contentSkin->height() : height();
    bool canReset = vipLevel() >= RESET_VIP;
    _exitBtn = createButton("text_close", "btn_upSkin1", "btn_upSkin1_down");
    _exitBtn->setX(bgWidth * 0.5 - _exitBtn->width() - 40 * u);
    _exitBtn->setY(contentY + contentHeight - _exitBtn->height() - 35 * u);
    _okBtn = createButton(canReset ? "text_ok" : "text_pay", "btn_upSkin2", "btn_upSkin2_down");
    _okBtn->setX(bgWidth * 0.5 + 40 * u);
    _okBtn->setY(_exitBtn->y());
    _exitBtn->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &QuestTimePopWindow::onTrigger));
    _okBtn->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &QuestTimePopWindow::onTrigger));
    double price = (_data["refreshCount"].toNumber() + 1) * 10;
    std::string text = "您今天已经挑战 " + _data["challengeTimes"].toString() + " 次，达到上限。\nVIP3可花费 "
        + runtime::ecma::numberToString(price) + "元宝 把次数归零，";
    if (!canReset)
        text += "快去充值。";
    _desc = parts::text(contentWidth - 80 * u, _okBtn->y() - contentY - 40 * u, text, fonts::FontSize::NORMAL(), 0xFFFFFE);
    _desc->setHAlign("center");
    _desc->setVAlign("top");
    _desc->setX(40 * u);
    _desc->setY(contentY + 40 * u);
    _desc->setTouchable(false);
    addChild(_desc);
}

// The gold check asks for refreshCount + 1, not the price shown; the server decides.
void QuestTimePopWindow::onTrigger(engine::events::Event& event)
{
    auto self = selfRef();
    if (_okBtn && event.currentTarget() == _okBtn.get()) {
        if (vipLevel() < RESET_VIP) {
            common::VQPopUpManager::addPopUp(runtime::make<ChongZhiPopWindow>(), true);
        } else if (center()->checkYuanBaoEnough(runtime::ecma::toInt32(_data["refreshCount"].toNumber() + 1))) {
            center()->warData->requestRefreshMission(runtime::ecma::toInt32(_data["chapter"].toNumber()),
                runtime::ecma::toInt32(_data["id"].toNumber()));
        }
    }
    closeWindow();
}

void QuestTimePopWindow::dispose()
{
    parts::drop(_desc);
    parts::drop(_okBtn);
    parts::drop(_exitBtn);
    SmallPopupWindow::dispose();
}

}
