/*
 * Builds the popup that tells a player a rank with the gold and silver it won, and sends the claim
 * for them. configUI lets the base window set itself up, builds the rows of kLayout, and then
 * writes the prize's figures into the text fields that the build made. The claim button leads to
 * lingQuHandler. The prize given to the constructor may be null, and the window then shows zeros.
 */
#include "lumo/ui/displays/pop/XueZhanRankPrizeWindow.h"

#include "engine/text/TextField.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/BattleProcessor.h"
#include "lumo/net/data/battle/BattlePaihangPrize.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQCommonUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::pop {

using namespace components::layout::vocabulary;

// The rank goes between the fixed halves of one sentence, so 3 reads as 第3名. No range is checked:
// the 0 that configUI passes for a null prize is printed as it is.
std::string XueZhanRankPrizeWindow::rankText(int32_t rank)
{
    return "恭喜船长，您在上一次的监狱大作战中排行第" + std::to_string(rank) + "名，获得如下奖励";
}

// Rows are placed from one another by name. Gold sits 170 below the top of the text and silver 250
// below it, so the two lines are 80 apart, and each label and figure takes its top from its own
// cell. Renaming a row means changing those names too, and the lookup in configUI.
const components::layout::Row<XueZhanRankPrizeWindow> XueZhanRankPrizeWindow::kLayout[] = {
    { .name = "text", .kind = Kind::Text, .size = fonts::FontSize::H2, .color = 0xFFFFFE, .bold = true, .hAlign = "left", .vAlign = "top",
        .width = widthOf(owner, rw(-60)), .height = 150, .x = rw(30), .y = r(120) },
    { .name = "gold", .kind = Kind::Custom, .x = rw(60), .y = alignTop("text", 170),
        .make = [](XueZhanRankPrizeWindow&, const Ctx&) -> DisplayRef { return ui::common::VQCommonUI::getYuanBaoCell(); } },
    { .name = "goldLabel", .kind = Kind::Text, .text = "元宝", .size = fonts::FontSize::H2, .color = 0xFFFFFE, .hAlign = "left", .vAlign = "top",
        .width = 80, .height = 50, .x = rw(180), .y = alignTop("gold") },
    { .name = "goldFigure", .kind = Kind::Text, .size = fonts::FontSize::H2, .color = 0xFFFFFE, .hAlign = "left", .vAlign = "top", .width = 200,
        .height = 50, .x = alignLeft("goldLabel", 80), .y = alignTop("gold"),
        .bind = to<&XueZhanRankPrizeWindow::_goldField> },
    { .name = "silver", .kind = Kind::Custom, .x = alignLeft("gold"), .y = alignTop("text", 250),
        .make = [](XueZhanRankPrizeWindow&, const Ctx&) -> DisplayRef { return ui::common::VQCommonUI::getYinBiCell(); } },
    { .name = "silverLabel", .kind = Kind::Text, .text = "苏兰", .size = fonts::FontSize::H2, .color = 0xFFFFFE, .hAlign = "left", .vAlign = "top",
        .width = 80, .height = 50, .x = rw(180), .y = alignTop("silver") },
    { .name = "silverFigure", .kind = Kind::Text, .size = fonts::FontSize::H2, .color = 0xFFFFFE, .hAlign = "left", .vAlign = "top", .width = 200,
        .height = 50, .x = alignLeft("silverLabel", 80), .y = alignTop("silver"),
        .bind = to<&XueZhanRankPrizeWindow::_silverField> },
    { .name = "claim", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow2, .region = "btn_upSkin2", .down = "btn_upSkin2_down",
        .icon = "text_lingqu", .x = wholeCentredIn(owner),
        .y = fromBottom(120, owner), .tap = &XueZhanRankPrizeWindow::lingQuHandler,
        .bind = to<&XueZhanRankPrizeWindow::_claimBtn> },
};

XueZhanRankPrizeWindow::XueZhanRankPrizeWindow(runtime::Ref<net::data::battle::BattlePaihangPrize> prize)
    : VQPopupWindow(false)
    , _prize(std::move(prize))
{
}

void XueZhanRankPrizeWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle("排行奖励");
    auto built = components::layout::build(*this, kLayout);
    // This row has no bind, so the field is fetched from the build's result by name; a failed cast
    // skips the text.
    if (auto text = std::dynamic_pointer_cast<engine::text::TextField>(built["text"]))
        text->setText(rankText(_prize ? _prize->rank : 0));
    if (_goldField)
        _goldField->setText(std::to_string(_prize ? _prize->yuanbao : 0));
    if (_silverField)
        _silverField->setText(std::to_string(_prize ? _prize->yinbi : 0));
}

void XueZhanRankPrizeWindow::lingQuHandler()
{
    // The request goes out before the window closes, and nothing here reads its outcome.
    data::support::send([](net::client::VQClient& client) { client.modBattle()->requestGainPaihangPrize(); });
    closeWindow();
}

}
