/*
 * Reports how a run ended, with the gate reached and the anchors collected, and returns the player
 * to the entry page. configUI() builds the fixed layout first and then fills the two bound fields
 * from the record. The OK button goes through closeWindow(), which swaps the page, asks the server
 * for the opening data and only then closes the pop-up. A flag lets that sequence run once.
 */
#include "lumo/ui/displays/qiyu/XueZhanResultCell.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/BattleProcessor.h"
#include "lumo/net/data/battle/BattleResult.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/displays/qiyu/XueZhanView.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::qiyu {

using namespace components::layout::vocabulary;
using components::layout::px;

namespace {

// The panel is fitted to the frame's decoration; a window without one falls back to its own width
// here, and to y 0 in decoY().
double decoWidth(const Ctx& c)
{
    auto& w = c.owner<XueZhanResultCell>();
    return w.frameDecoration() ? w.frameDecoration()->width() : w.width();
}
double decoY(const Ctx& c)
{
    auto& w = c.owner<XueZhanResultCell>();
    return w.frameDecoration() ? w.frameDecoration()->y() : 0;
}

}

std::string XueZhanResultCell::resultText(int32_t gate) { return "本次战斗结束，您的船员们闯过了" + std::to_string(gate) + "关"; }

// The panel is scaled by width: with a decoration 660 wide, c.u at 1 and art 300 wide, the scale
// is (660 - 60) / 300 = 2. The texts are chained below its top edge and the button below its
// bottom edge, so "panel" has to stay first.
const components::layout::Row<XueZhanResultCell> XueZhanResultCell::kLayout[] = {
    { .name = "panel", .atlas = "ui_popupwindow2", .region = "contentSkin",
        .scale = [](const Ctx& c) { return (decoWidth(c) - 60 * c.u) / c.unscaledWidth(); },
        .x = wholeCentredIn(owner),
        .y = [](const Ctx& c) { return decoY(c) + 40 * c.u; } },
    { .name = "result", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0x333333, .hAlign = "center", .vAlign = "top",
        .width = widthOf(owner), .height = [](const Ctx&) { return lumo::common::VQUtil::numberDPITransPC(30); }, .x = 0,
        .y = alignTop("panel", 50), .bind = to<&XueZhanResultCell::_resultField> },
    { .name = "anchorLabel", .kind = Kind::Text, .text = "累计得锚：", .size = fonts::FontSize::H2, .color = 0x333333, .hAlign = "left",
        .vAlign = "top", .width = 200, .height = 50, .x = rw(100), .y = below("result", 15) },
    { .name = "anchorIcon", .shared = &GameUI::atlas_icon, .region = "star",
        .x = rightOf("anchorLabel", -30),
        .y = alignTop("anchorLabel", r(2)) },
    { .name = "anchorCount", .kind = Kind::Text, .size = fonts::FontSize::H1, .color = 0, .bold = true,
        .hAlign = "left", .vAlign = "top", .width = [](const Ctx&) { return lumo::common::VQUtil::numberDPITransPC(70); },
        .height = [](const Ctx&) { return lumo::common::VQUtil::numberDPITransPC(40); },
        .x = rightOf("anchorIcon"), .y = alignTop("anchorLabel"),
        .bind = to<&XueZhanResultCell::_starField> },
    { .name = "hint", .kind = Kind::Text, .text = "提示：明天再来战斗就会获得提前加成属性\r的奖励，以您今日最佳成绩为准", .size = fonts::FontSize::NORMAL,
        .color = 0x333333, .hAlign = "center", .vAlign = "top", .width = widthOf(owner, -50),
        .height = [](const Ctx&) { return lumo::common::VQUtil::numberDPITransPC(60); }, .x = rw(25),
        .y = alignTop("anchorLabel", 60) },
    { .name = "ok", .kind = Kind::Button, .atlas = "ui_popupwindow2", .region = "btn_upSkin2", .down = "btn_upSkin2_down", .icon = "text_ok",
        .x = wholeCentredIn(owner),
        .y = below("panel", 20), .tap = &XueZhanResultCell::onTouchOkHandler,
        .bind = to<&XueZhanResultCell::_okBtn> },
};

// The window takes over the reference to the record. It may be null, in which case both numbers
// are shown as 0.
XueZhanResultCell::XueZhanResultCell(runtime::Ref<net::data::battle::BattleResult> data) : ActivityPopup("ui_popupwindow2", BackKey::Ignored), _data(std::move(data)) {}

void XueZhanResultCell::configUI()
{
    VQPopupWindow::configUI();
    setTitle("作战结束");
    // Creates the pieces and binds the handles; the texts below can only be set after it.
    components::layout::build(*this, kLayout);
    if (_resultField)
        _resultField->setText(resultText(_data ? _data->gate : 0));
    if (_starField) {
        // The number uses the shared label font, which the table row does not name, so it is set
        // here.
        _starField->setFontName(xuezhan::labelFont());
        _starField->setText(std::to_string(_data ? _data->star : 0));
    }
}

void XueZhanResultCell::onTouchOkHandler() { closeWindow(); }

// Overrides the pop-up's closing so that leaving by any route that calls it also changes the page
// and refreshes the data, not just the OK button.
void XueZhanResultCell::closeWindow()
{
    // A second call, such as a repeated tap while the window is going away, stops here, so the
    // page swap and the request are not repeated.
    if (_leaving)
        return;
    _leaving = true;
    // Without a hub the page swap is skipped, but the request and the closing still go ahead.
    if (auto& hub = game::handlers::GameHandle::getInstance())
        hub->ui()->swapPage("09");
    data::support::send([](net::client::VQClient& client) { client.modBattle()->requestOpen(); }, data::support::Indicator {});
    // Calls the base version by name, since a plain closeWindow() would come back to this override
    // and stop at the flag, leaving the window open.
    VQPopupWindow::closeWindow();
}

}
