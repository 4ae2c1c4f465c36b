/*
 * Tells the player that the day's challenges are used up and, depending on the VIP level, offers a
 * paid reset or the way to the recharge window. configUI builds one of two right-hand buttons and
 * composes the message from the challenge count and the price. Both buttons share onOk, which
 * checks the level again, acts on it and closes the dialog.
 */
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
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/pop/ChongZhiPopWindow.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "lumo/ui/displays/pop/DialogPlaces.h"

namespace lumo::ui::displays::pop {

using lumo::common::Constants;

namespace {

using data::support::center;

// Without player data the level counts as 0.
int32_t vipLevel() { return center()->player ? center()->player->vip : 0; }

}

QuestTimePopWindow::QuestTimePopWindow(runtime::Value data) : PromptWindow(true), _data(std::move(data))
{
}

namespace {

using namespace components::layout::vocabulary;

// These two conditions are exact opposites, so one of the ok and pay rows is built and the other
// is not. Both bind _btnOk, which the desc row dereferences; if neither applied, that handle would
// be empty.
bool canReset(const Ctx&) { return vipLevel() >= QuestTimePopWindow::RESET_VIP; }
bool cannotReset(const Ctx&) { return vipLevel() < QuestTimePopWindow::RESET_VIP; }

}

// The desc row has to stay below the buttons, because its height runs from contentY to 40 units
// above _btnOk: with a unit of 1, a button at 300 and contentY at 80 give 180.
const components::layout::Row<QuestTimePopWindow> QuestTimePopWindow::kLayout[] = {
    { .name = "exit", .kind = Kind::Button, .atlas = "ui_small_popup_window", .region = "btn_upSkin1",
        .down = "btn_upSkin1_down", .icon = "text_close", .downIcon = "text_close_down",
        .x = places::leftOfMiddle<places::frameWidth<QuestTimePopWindow>>,
        .y = places::buttonsTop<QuestTimePopWindow>,
        .tap = &QuestTimePopWindow::onExit, .bind = to<&QuestTimePopWindow::_btnExit> },
    { .name = "ok", .kind = Kind::Button, .atlas = "ui_small_popup_window", .region = "btn_upSkin2", .down = "btn_upSkin2_down",
        .icon = "text_ok", .downIcon = "text_ok_down",
        .x = places::rightOfMiddle<places::frameWidth<QuestTimePopWindow>>,
        .y = alignTop("exit"), .when = canReset, .tap = &QuestTimePopWindow::onOk,
        .bind = to<&QuestTimePopWindow::_btnOk> },
    { .name = "pay", .kind = Kind::Button, .atlas = "ui_small_popup_window", .region = "btn_upSkin2", .down = "btn_upSkin2_down",
        .icon = "text_pay", .downIcon = "text_pay_down",
        .x = places::rightOfMiddle<places::frameWidth<QuestTimePopWindow>>,
        .y = alignTop("exit"), .when = cannotReset, .tap = &QuestTimePopWindow::onOk,
        .bind = to<&QuestTimePopWindow::_btnOk> },
    { .name = "desc", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE, .hAlign = "center", .vAlign = "top",
        .width = places::messageWidth<QuestTimePopWindow>,
        .height = [](const Ctx& c) { return c.owner<QuestTimePopWindow>()._btnOk->y() - c.owner<QuestTimePopWindow>().contentY() - 40 * c.u; },
        .x = 40, .y = places::messageTop<QuestTimePopWindow>,
        .bind = to<&QuestTimePopWindow::_desc> },
};

void QuestTimePopWindow::configUI()
{
    SmallPopupWindow::configUI();
    setTitle("达到今日挑战次数上限");
    // Ten characters at the frame's title size reach into its close button.
    if (titleField())
        titleField()->setFontSize(fonts::FontSize::H2());
    components::layout::build(*this, kLayout);
    // The price rises by 10 with each reset already made: refreshCount 0 costs 10, and 2 costs 30.
    double price = (_data["refreshCount"].toNumber() + 1) * 10;
    // numberToString prints 30 as "30", where std::to_string on a double would add decimals. The
    // VIP level in this text is a literal, so a change of RESET_VIP has to be repeated here.
    std::string text = "您今天已经挑战 " + _data["challengeTimes"].toString() + " 次，达到上限。\nVIP3可花费 "
        + runtime::ecma::numberToString(price) + "元宝 把次数归零，";
    if (vipLevel() < RESET_VIP)
        text += "快去充值。";
    if (_desc)
        _desc->setText(text);
}

void QuestTimePopWindow::onOk()
{
    auto self = selfRef();
    // Read afresh at the tap, so a player whose level has risen since the dialog opened gets the
    // reset even from the pay button.
    if (vipLevel() < RESET_VIP) {
        common::VQPopUpManager::addPopUp(runtime::make<ChongZhiPopWindow>(), true);
    } else if (center()->checkYuanBaoEnough(runtime::ecma::toInt32(_data["refreshCount"].toNumber() + 1))) {
        // Sent only if the check above passes.
        center()->warData->requestRefreshMission(runtime::ecma::toInt32(_data["chapter"].toNumber()),
            runtime::ecma::toInt32(_data["id"].toNumber()));
    }
    // Reached on every path, also when the check failed and nothing was sent.
    closeWindow();
}

void QuestTimePopWindow::onExit()
{
    closeWindow();
}


}
