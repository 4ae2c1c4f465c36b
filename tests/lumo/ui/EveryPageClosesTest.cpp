// No page or dialog the scenarios reach traps the player: each page leaves through the bottom
// menu or its own return button, Escape on a page asks whether to quit and leaves the page as
// it was, and each dialog on the back-key queue closes with Escape as with its close button.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/common/ReturnPanelHandler.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "lumo/ui/displays/qiandao/QianDaoPopWindow.h"
#include "lumo/ui/displays/qiyu/RealmHelpPopWindow.h"
#include "lumo/ui/displays/qiyu/caiquan/CaiQuanFailedTipWindow.h"
#include "lumo/ui/displays/qiyu/tanbao/TanBaoGainwidow.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/team/BuZhenPage.h"
#include "toolkit/core/PopUpManager.h"

namespace {

using lumo::ui::common::ReturnPanelHandler;
using lumo::ui::common::VQPopUpManager;

class EveryPageCloses : public dialog_test::ConnectedDialogTest {
protected:
    void SetUp() override
    {
        ConnectedDialogTest::SetUp();
        if (!HasFatalFailure())
            playerOfLevel(20).yuanbao = 3000;
    }
    bool exitAsked() const { return game->exitPopUpPnl() && !game->exitPopUpPnl()->isDisposed(); }
    void closeExitQuestion()
    {
        if (auto question = game->exitPopUpPnl(); question && !question->isDisposed())
            VQPopUpManager::removePopUp(question.get(), true);
        frames(2);
    }
    void closeAllPopUps()
    {
        for (auto open = VQPopUpManager::popUps(); auto& popUp : open)
            VQPopUpManager::removePopUp(popUp.get(), true);
        frames(2);
    }
    // A tap where the player taps, then frames until the shell has left the page (or a while).
    bool tapLeaves(double x, double y, const std::string& from)
    {
        tap(x, y);
        return waitFor([&] { return ui()->nowPageIndex() != from && !Loading::isLoading(); }, 5000);
    }
    // Escape on a page of no queued panel asks whether to quit and leaves the page.
    void expectEscapeOnlyAsks(const std::string& code)
    {
        ASSERT_EQ(ReturnPanelHandler::inst().size(), 0u) << "no page is on the back-key queue";
        backKey();
        EXPECT_TRUE(exitAsked()) << "Escape asks whether to quit";
        EXPECT_EQ(ui()->nowPageIndex(), code) << "and leaves the page";
        closeExitQuestion();
    }
};

// The bottom menu's home button and, from the home page, its crew button.
constexpr double HOME_X = 34, HOME_Y = 920;
constexpr double CREW_X = 140, CREW_Y = 920;

TEST_F(EveryPageCloses, EveryPageLeavesByTheBottomMenuAndEscapeOnlyAsksToQuit)
{
    // The page codes the scenarios reach that show the bottom menu. The full-screen line-up
    // "0201" has its own test below; the boss and guild fight playbacks ("0502", "0515") leave
    // when their fight ends, as their own tests show.
    const char* const pages[] = { "01", "02", "03", "04", "05", "06", "07", "09", "0101", "0102", "0103", "0104",
        "0105", "0106", "0107", "0108", "0109", "0110", "0203", "0205", "0207", "0401", "0402", "0501",
        "0503", "0504", "0505", "0506", "0507", "0508", "0509", "0510", "0511", "0512", "0513", "0514",
        "0516", "0517", "0600", "0901", "0902", "9901", "9902" };
    for (const char* code : pages) {
        SCOPED_TRACE(std::string("page ") + code);
        closeAllPopUps();
        if (!openPage(code)) {
            ADD_FAILURE() << "does not open";
            continue;
        }
        closeAllPopUps();
        expectEscapeOnlyAsks(code);
        const bool home = std::string(code) == "01";
        EXPECT_TRUE(home ? tapLeaves(CREW_X, CREW_Y, code) : tapLeaves(HOME_X, HOME_Y, code))
            << "the bottom menu leaves it; now " << ui()->nowPageIndex();
        if (!home)
            EXPECT_EQ(ui()->nowPageIndex(), "01");
    }
}

// The full-screen line-up shows no bottom menu: its cancel button leads back.
TEST_F(EveryPageCloses, TheLineUpLeavesByItsCancelButton)
{
    ASSERT_TRUE(openPage("0201"));
    closeAllPopUps();
    expectEscapeOnlyAsks("0201");
    auto lineUp = page<lumo::ui::displays::team::BuZhenPage>();
    ASSERT_TRUE(lineUp && lineUp->cancelBtn());
    tapOn(*lineUp->cancelBtn());
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() != "0201"; }, 5000)) << "the cancel button leaves it";
}

// Each dialog of the back-key queue closes with Escape, and the next Escape asks to quit.
TEST_F(EveryPageCloses, EveryQueuedDialogClosesWithEscape)
{
    ASSERT_TRUE(openPage("01"));
    closeAllPopUps();
    using Make = std::function<runtime::Ref<lumo::ui::components::VQToolkitControl>()>;
    const std::pair<const char*, Make> dialogs[] = {
        { "realm help", [] { return runtime::make<lumo::ui::displays::qiyu::RealmHelpPopWindow>(); } },
        { "stake shortage tip", [] { return runtime::make<lumo::ui::displays::qiyu::caiquan::CaiQuanFailedTipWindow>("1"); } },
        { "seven-day sign-in", [] { return runtime::make<lumo::ui::displays::qiandao::QianDaoPopWindow>(); } },
        { "dice board gains", [] { return runtime::make<lumo::ui::displays::qiyu::tanbao::TanBaoGainwidow>(); } },
    };
    for (const auto& [name, make] : dialogs) {
        SCOPED_TRACE(name);
        auto dialog = make();
        ASSERT_TRUE(showPopUp(dialog));
        EXPECT_EQ(ReturnPanelHandler::inst().size(), 1u) << "it is on the back-key queue while open";
        backKey();
        frames(2);
        EXPECT_TRUE(dialog->isDisposed()) << "Escape closes it";
        EXPECT_EQ(popUpCount(), 0u);
        EXPECT_FALSE(exitAsked()) << "and asks nothing";
        EXPECT_EQ(ReturnPanelHandler::inst().size(), 0u);
        backKey();
        EXPECT_TRUE(exitAsked()) << "the next Escape asks whether to quit";
        closeExitQuestion();
    }
}

}
