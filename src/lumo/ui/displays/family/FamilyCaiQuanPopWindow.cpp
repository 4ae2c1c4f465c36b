/*
 * Lets a member pick one of three throws before a countdown ends and hands the pick to the guild
 * handler. Building the window fills its handles and starts 30 seconds; from there either a tap
 * runs through onAction or the clock runs through timeUp. Both paths call closeWindow, which stops
 * the clock, before they make their request, and both send nothing when banghui() gives null.
 */
#include "lumo/ui/displays/family/FamilyCaiQuanPopWindow.h"

#include "engine/text/TextField.h"
#include "lumo/common/VQUtil.h"
#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/family/FamilyShared.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::family {

namespace {

using namespace components::layout::vocabulary;
using fonts::FontSize;


}

// Scissors comes before rock although it stands in the middle, because rock and paper take their x
// from its edges. All three buttons share one y, taken from the panel's top.
const components::layout::Row<FamilyCaiQuanPopWindow> FamilyCaiQuanPopWindow::kLayout[] = {
    { .name = "caption", .region = "txt_select", .x = wholeCentred, .y = 220 },
    { .name = "panel", .region = "bg2", .width = widthOf(owner, -60),
        .x = wholeCentred, .y = 372 },
    { .name = "scissors", .kind = Kind::Button, .region = "btn_scissors_up", .down = "btn_scissors_down", .x = wholeCentred,
        .y = alignTop("panel", 15), .tap = &FamilyCaiQuanPopWindow::onScissors, .bind = to<&FamilyCaiQuanPopWindow::btnScissors_> },
    { .name = "rock", .kind = Kind::Button, .region = "btn_rock_up", .down = "btn_rock_down",
        .x = leftOf("scissors", 10), .y = alignTop("panel", 15), .below = "scissors",
        .tap = &FamilyCaiQuanPopWindow::onRock, .bind = to<&FamilyCaiQuanPopWindow::btnRock_> },
    { .name = "paper", .kind = Kind::Button, .region = "btn_paper_up", .down = "btn_paper_down",
        .x = rightOf("scissors", 10), .y = alignTop("panel", 15),
        .tap = &FamilyCaiQuanPopWindow::onPaper, .bind = to<&FamilyCaiQuanPopWindow::btnPaper_> },
    { .name = "time", .kind = Kind::Text, .text = "出拳倒计时：30秒", .size = FontSize::H1, .color = 0xFF0000, .vAlign = "center",
        .width = widthOf(owner), .height = 60, .x = wholeCentred, .y = 160,
        .bind = to<&FamilyCaiQuanPopWindow::_timeTf> },
    { .name = "hint", .kind = Kind::Text, .text = "出拳后可自由离开，等待另一名船长对你发起挑战", .size = FontSize::NORMAL,
        .color = 0xFFFFFE, .width = widthOf(owner), .height = 45,
        .x = wholeCentred, .y = below("time", 70) },
};

FamilyCaiQuanPopWindow::FamilyCaiQuanPopWindow(bool attacker, bool pingshou)
    : GuildPopup("ui_caiquan_pop"), _attacker(attacker), _pingshou(pingshou)
{
}

void FamilyCaiQuanPopWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle("请出拳");
    setTitleColor(0xFFFFFE);
    components::layout::build(*this, kLayout, { .atlas = popupAtlas() });
    // Both callbacks are set before start, so they are in place for the whole countdown.
    _countdown.show = [this](int32_t seconds) {
        if (_timeTf)
            _timeTf->setText(::lumo::common::VQUtil::getFormatTime(seconds));
    };
    _countdown.done = [this] { timeUp(); };
    _countdown.start(30);
}

void FamilyCaiQuanPopWindow::timeUp()
{
    if (_timeTf)
        _timeTf->setText("");
    closeWindow();
    if (auto* guild = banghui())
        guild->requestOpenCaiquan();
}

void FamilyCaiQuanPopWindow::onRock() { onAction(ROCK); }
void FamilyCaiQuanPopWindow::onScissors() { onAction(SCISSORS); }
void FamilyCaiQuanPopWindow::onPaper() { onAction(PAPER); }

void FamilyCaiQuanPopWindow::onAction(int32_t chuquan)
{
    closeWindow();
    auto* guild = banghui();
    if (!guild)
        return;
    // The draw flag wins over the side: (true, true) sends the attack-again request, (true, false)
    // a first attack and (false, false) a defender's throw.
    if (_pingshou)
        guild->requestCaiquanAttackAgain(chuquan);
    else if (_attacker)
        guild->requestCaiquanAttack(chuquan);
    else
        guild->requestChuquan(chuquan);
}

void FamilyCaiQuanPopWindow::closeWindow()
{
    // A repeated call ends here, so the notice and the base close run once. The flag is set before
    // both, which also stops a nested call.
    if (_closed)
        return;
    _closed = true;
    systemNotice("一个小时后无人挑战，自动获得奖励");
    _countdown.stop();
    VQPopupWindow::closeWindow();
}

}
