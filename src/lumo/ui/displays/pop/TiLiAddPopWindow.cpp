/*
 * Draws the day's meal count and the next meal's price from the shared data centre, and turns two
 * taps into a purchase request or a page swap. initialize sends the query for the count, configUI
 * builds the rows of kLayout, and refreshTili fills the two texts that change, once at build and
 * again on each later call. The window keeps no copy of the count, total or VIP grade, so a redraw
 * shows what the data centre holds at that moment. Either tap ends by closing the window, and
 * dispose withdraws it from the war data.
 */
#include "lumo/ui/displays/pop/TiLiAddPopWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/BuyTiliRes.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "lumo/ui/displays/pop/DialogPlaces.h"
#include "lumo/ui/displays/pop/MealOffer.h"

namespace lumo::ui::displays::pop {

using lumo::common::Constants;

namespace {

using data::support::center;

}

// Each row's text names the grade just above the row's second number: 0 to 4 points at VIP5, 5 to
// 6 at VIP7, 7 to 8 at VIP9. The ranges join without a gap, so a change to one bound has to move
// its neighbour and the text with it.
const std::vector<TiLiAddPopWindow::VipHint>& TiLiAddPopWindow::vipHints()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<VipHint> table = {
        { 0, 4, "成为VIP5,每天可以吃6份文希料理哦~" },
        { 5, 6, "成为VIP7,每天可以吃21份文希料理哦~" },
        { 7, 8, "成为VIP9,每天可以吃46份文希料理哦~" },
    };
    return table;
}

std::string TiLiAddPopWindow::countText(int32_t used, int32_t total, int32_t vip)
{
    return meal::countText("已吃", used, total, vip, vipHints());
}

// The argument is the number of meals already eaten, which makes the result the price of the next
// one.
int32_t TiLiAddPopWindow::priceOf(int32_t used) { return meal::priceOf(used, DEFAULT_PRICE); }

TiLiAddPopWindow::TiLiAddPopWindow() : DecoratedPopupWindow(true)
{
    _height = 900 * Constants::uiScale();
}

void TiLiAddPopWindow::initialize()
{
    // The query goes out before the window is built. configUI then draws whatever count is held
    // already, and a later refreshTili replaces it.
    if (auto* data = center().get())
        data->warData->requestQueryBuyTili();
    // The panel, img and desc rows take their pictures from this atlas, so it is added before the
    // base initialize runs.
    addAtlas("ui_tili");
    VQPopupWindow::initialize();
}

namespace {

using namespace components::layout::vocabulary;
using fonts::FontSize;

// Gives the pictures on the panel the panel's own scale, so they keep their proportion to it. It
// looks up the panel by name, so the panel row has to come first.
double panelScale(const Ctx& c) { return c["panel"].scaleX(); }

}

// Rows place themselves by the names of rows above them: speech and meal hang on desc, count on
// speech and meal, price on gold, eat on arena. Moving a row above one it names would break its
// placement.
const components::layout::Row<TiLiAddPopWindow> TiLiAddPopWindow::kLayout[] = {
    { .name = "panel", .atlas = "ui_tili", .region = "conntentSkin",
        .scale = places::skinScale<TiLiAddPopWindow>,
        .x = wholeCentredIn(owner),
        .y = places::skinTop<TiLiAddPopWindow> },
    { .name = "img", .atlas = "ui_tili", .region = "img", .scale = panelScale,
        .x = alignLeft("panel", 15),
        .y = alignBottom("panel", -20), .bind = to<&TiLiAddPopWindow::_img> },
    { .name = "desc", .atlas = "ui_tili", .region = "desc", .scale = panelScale,
        .x = alignRight("panel", 5),
        .y = alignTop("panel", 10), .bind = to<&TiLiAddPopWindow::_descImg> },
    { .name = "speech", .kind = Kind::Text, .text = "船长，您的体力不足，不能继续冒险了。要不吃份文希料理，能恢复8点体力哦~",
        .size = FontSize::LITTLE_SMALL, .color = 0x5C3822, .hAlign = "left", .vAlign = "top",
        .width = widthOf("desc", -40), .height = heightOf("desc"),
        .x = alignLeft("desc", 30), .y = alignTop("desc", 30) },
    { .name = "meal", .kind = Kind::Text, .text = "文希料理", .size = FontSize::H2, .color = 0x442E13, .bold = true,
        .hAlign = "left", .vAlign = "top", .width = 250, .height = 60,
        .x = alignLeft("desc", 65),
        .y = below("desc", 30) },
    { .name = "count", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = 0x5C3822, .hAlign = "left", .vAlign = "top",
        .width = widthOf("speech", -60), .height = 200,
        .x = alignLeft("meal"), .y = alignTop("meal", 60),
        .bind = to<&TiLiAddPopWindow::_desc> },
    { .name = "gold", .shared = &GameUI::atlas_icon, .region = "icon_gold",
        .x = alignLeft("meal", 70), .y = below("panel", -130),
        .bind = to<&TiLiAddPopWindow::_priceImg> },
    { .name = "price", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x442E13, .bold = true, .hAlign = "left",
        .vAlign = "top", .width = 250, .height = heightOf("gold", 10),
        .x = alignLeft("meal"), .y = alignTop("gold", 10),
        .bind = to<&TiLiAddPopWindow::_priceTxt> },
    { .name = "arena", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin1",
        .down = "btn_upSkin1_down", .icon = "text_pk", .downIcon = "text_pk_down",
        .x = places::leftOfMiddle<places::ownWidth<TiLiAddPopWindow>>,
        .y = below("panel", 30), .tap = &TiLiAddPopWindow::onArena,
        .bind = to<&TiLiAddPopWindow::_pkBtn> },
    { .name = "eat", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2",
        .down = "btn_upSkin2_down", .icon = "text_huifu", .downIcon = "text_huifu_down",
        .x = places::rightOfMiddle<places::ownWidth<TiLiAddPopWindow>>,
        .y = alignTop("arena"), .tap = &TiLiAddPopWindow::onEat, .bind = to<&TiLiAddPopWindow::_eatBtn> },
};

// The refresh comes last because the text fields it writes to are bound by the build.
void TiLiAddPopWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle("体力不足");
    components::layout::build(*this, kLayout);
    refreshTili();
}

void TiLiAddPopWindow::refreshTili()
{
    // A refresh can arrive before the rows exist; there is nothing to write to yet, and configUI
    // will draw the current values itself.
    if (!_desc)
        return;
    // Without player or meal data the window still draws, with 0 used, 0 in total and grade 0.
    auto* data = center().get();
    auto meals = data ? data->tili : nullptr;
    int32_t used = meals ? meals->used : 0;
    int32_t total = meals ? meals->total : 0;
    int32_t vip = data && data->player ? data->player->vip : 0;
    _desc->setText(countText(used, total, vip));
    // The wide spaces after the label leave room for the gold icon, which kLayout puts 70 units to
    // the right of this text's left edge.
    _priceTxt->setText("价格：　　" + std::to_string(priceOf(used)));
}

void TiLiAddPopWindow::onArena()
{
    // Holds the window until the method returns, since swapping the page or closing may drop the
    // last other reference to it.
    auto self = selfRef();
    game::handlers::GameHandle::getInstance()->ui()->swapPage("05");
    closeWindow();
}

// Closes the window whatever the outcome. With the gold check passed, 5 meals used of 6 sends the
// request, while 6 of 6, or no meal data, shows the used-up notice instead.
void TiLiAddPopWindow::onEat()
{
    auto self = selfRef();
    auto* data = center().get();
    if (data && data->checkYuanBaoEnough(GOLD_CHECK)) {
        if (data->tili && data->tili->used < data->tili->total)
            data->warData->requestBuyTili();
        else
            game::handlers::GameHandle::getInstance()->addSystemNotice(USED_UP);
    }
    closeWindow();
}

void TiLiAddPopWindow::dispose()
{
    // The war data refers to its pop-up weakly. The entry is cleared only if it still points at
    // this window, so closing an old one does not unregister a newer one.
    if (auto* data = center().get(); data && data->warData && data->warData->tiliPop.lock().get() == this)
        data->warData->tiliPop.reset();
    VQPopupWindow::dispose();
}

}
