/*
 * Lets the player stake an item on one of three throws. A table of rows draws the host, its speech
 * and the throw buttons; a tap on a button goes through onAction, which drops quick repeats, to
 * pick. There the throw is noted in the shared stakes data and the item behind the current pair is
 * looked up, and only if it is found is a request sent. The send callback caches the pair and
 * closes the window before it makes the request, so the outcome can later be shown from the cached
 * pair.
 */
#include "lumo/ui/displays/qiyu/caiquan/CaiQuanPopWindow.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/CaiQuanProcessor.h"
#include "lumo/net/data/huodong/CaiQuanPairData.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/CaiQuanDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/utils/Timing.h"

namespace lumo::ui::displays::qiyu::caiquan {

using namespace components::layout::vocabulary;
using components::layout::Row;
using lumo::common::Constants;

struct CaiQuanPopWindow::Layout {
    static const Row<CaiQuanPopWindow> kRows[];
    static int32_t sayFont() { return fonts::FontSize::getFontSizeFromPC(5); }
    // Splits the room the buttons leave on the plate into four equal gaps. A plate 600 wide with
    // buttons of 120 each gives (600 - 360) * 0.25 = 60, so they start 60, 240 and 420 from the
    // plate's left edge and the last one ends 60 short of its right.
    static double gap(const Ctx& c)
    {
        return (c["plate"].width() - c["rock"].width() - c["scissors"].width() - c["paper"].width()) * 0.25;
    }
    static double after(const Ctx& c, const char* name) { return c[name].x() + c[name].width() + gap(c); }
};

const Row<CaiQuanPopWindow> CaiQuanPopWindow::Layout::kRows[] = {
    { .name = "host", .region = "shuangye", .x = components::layout::rw(20), .y = components::layout::r(41) },
    { .name = "bubble", .region = "dialogue_bg", .x = components::layout::rw(277), .y = components::layout::r(61) },
    { .name = "say", .kind = Kind::Text, .text = NOTICE, .size = &Layout::sayFont, .color = 0x442E13,
        .hAlign = "left", .vAlign = "top", .width = 240, .height = 225, .x = alignLeft("bubble", 25),
        .y = alignTop("bubble", r(30)) },
    { .name = "prompt", .region = "txt_select", .x = components::layout::rw(378), .y = components::layout::r(310) },
    { .name = "plate", .region = "bg2", .x = centred, .y = components::layout::r(372) },
    // Placed once all three are made: equal gaps at both ends of the plate and between.
    { .name = "rock", .kind = Kind::Button, .region = "btn_rock_up", .down = "btn_rock_down",
        .x = [](const Ctx& c) { return c["plate"].x() + Layout::gap(c); }, .y = centreY("plate"), .late = true, .tap = &CaiQuanPopWindow::onRock,
        .bind = to<&CaiQuanPopWindow::btnRock_> },
    { .name = "scissors", .kind = Kind::Button, .region = "btn_scissors_up", .down = "btn_scissors_down",
        .x = [](const Ctx& c) { return Layout::after(c, "rock"); }, .y = centreY("plate"), .late = true, .tap = &CaiQuanPopWindow::onScissors,
        .bind = to<&CaiQuanPopWindow::btnScissors_> },
    { .name = "paper", .kind = Kind::Button, .region = "btn_paper_up", .down = "btn_paper_down",
        .x = [](const Ctx& c) { return Layout::after(c, "scissors"); }, .y = centreY("plate"), .late = true, .tap = &CaiQuanPopWindow::onPaper,
        .bind = to<&CaiQuanPopWindow::btnPaper_> },
};

CaiQuanPopWindow::CaiQuanPopWindow() : ActivityPopup(ATLAS, BackKey::ClosesOnceBuilt)
{
    _width = Constants::StageWidth();
    _height = Constants::RationScreenHeight * 670;
}

void CaiQuanPopWindow::initUI()
{
    ActivityPopup::initUI();
    components::layout::build(*this, Layout::kRows, { .atlas = getAtlas(ATLAS) });
}

void CaiQuanPopWindow::onAction(int32_t hand)
{
    int32_t now = runtime::utils::getTimer();
    // A tap taken at 10000 ms blocks one at 12999 but not one at 13000. A blocked tap leaves the
    // stored time alone, so repeated tapping can't extend the wait; 0 stands for no throw yet.
    if (lastTouchTime_ != 0 && now - lastTouchTime_ < THROW_GAP_MS)
        return;
    lastTouchTime_ = now;
    pick(hand);
}

void CaiQuanPopWindow::pick(int32_t hand)
{
    auto self = selfRef();
    const auto& data = ui::data::support::center();
    if (!data)
        return;
    auto& stakes = *data->caiQuanData;
    stakes.lastCaiQuan = hand;
    auto pair = stakes.getCurrentCaiQuanData();
    auto uid = pair ? ui::data::CaiQuanDataManager::getItemUid(pair->fromId) : std::nullopt;
    // Empty both when there is no current pair and when no uid is found for its item, so either
    // case ends in the notice with the window still open.
    if (!uid) {
        ui::data::support::hub()->addSystemNotice(NO_ITEM);
        return;
    }
    // Copied before the callback caches the pair, so the request carries the index as it was at
    // the tap.
    int32_t index = stakes.caiQuanItemIndex;
    ui::data::support::send(
        [&](net::client::VQClient& client) {
            stakes.cacheCaiQuanData();
            closeWindow();
            client.modCaiquan()->requestCaiQuanAtIndex(index, *uid);
        },
        ui::data::support::Indicator {});
}

}
