// The window that ends a fragment robbery fight: the outcome, the fragment line, the three loot
// cards (the picked one the reward, the others the report's decoys or random ones), the money
// banner, the defeat advice and buttons, the replay's stored choice and where each button leads.

#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/canjuan/CanjuanRobRes.h"
#include "lumo/net/data/fight/FightReport.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQLootChipCell.h"
#include "lumo/ui/data/FightDataManager.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/displays/pop/CanJuanSuccessPopWindow2.h"
#include "runtime/Random.h"
#include "../../data/ManagerChecks.h"
#include "../entry/EntryGolden.h"
#include "lumo/common/Constants.h"
#include "DialogTest.h"

using lumo::net::data::canjuan::CanjuanRobRes;
using lumo::net::data::fight::FightReport;
using lumo::ui::displays::pop::CanJuanSuccessPopWindow2;
using runtime::Ref;
using runtime::Value;

namespace {

// A robbery won by "老船长" against "夺宝客" (server 0: no line-up to view), paying 500 of the
// currency, with one decoy in its extra.
constexpr const char* kReport = R"({"type": 1, "result": {"winner": 1}, "reward": {"meso": 200, "itemid": -2, "quantity": 500},
    "extra": {"items": {"a": {"itemid": 22010005, "quantity": 2}}},
    "rounds": [{"team1": {"name": "老船长"}, "team2": {"name": "夺宝客", "serverId": 0, "playerId": 9}}]})";

// Drives the real window inside the dialog harness. show() builds it from a CanjuanRobRes and a
// FightReport, and the tests then read its parts or trigger its buttons. The names, the replay
// flag and the stored lottery live in the shared data centre, not in the window, so SetUp puts all
// of them in a known state.
class RobberyResultWindow : public dialog_test::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the lines below would go on with a hub that may not be there.
        if (HasFatalFailure())
            return;
        // Some decoys are drawn at random; a fixed seed makes the draws repeat from run to run.
        runtime::seedMathRandom(7);
        hub()->data()->curSelectPlayerNameCanquan = "夺宝客";
        hub()->data()->curSelectPlayerNamePk = "擂台客";
        hub()->data()->fightData->setReplay(false);
        // An empty list means no stored choice, so a window opened first in a test starts with its
        // cards unpicked.
        hub()->data()->fightData->setLottery(Value::newArray());
    }
    void TearDown() override
    {
        // TearDown also runs after a SetUp that failed half way, hence the check of every step to
        // the data. The replay test leaves the flag set, and it is cleared before the base takes
        // the harness down.
        if (hub() && hub()->data() && hub()->data()->fightData)
            hub()->data()->fightData->setReplay(false);
        DialogTest::TearDown();
    }
    // The window is told of the victory twice, by win in the result record and by won as an
    // argument. Nothing here ties the two together, so pass 1 with true and 0 with false. A
    // fragment of 0 stands for a robbery that took none.
    Ref<CanJuanSuccessPopWindow2> show(int win, int fragment, bool won, bool fromRobbery = true, const char* report = kReport)
    {
        auto res = manager_test::record<CanjuanRobRes>(R"({"win": )" + std::to_string(win) + R"(, "canjuan_id": )" + std::to_string(fragment) + "}");
        auto fight = manager_test::record<FightReport>(report);
        auto window = runtime::make<CanJuanSuccessPopWindow2>(Value(res), Value(fight), won, fromRobbery);
        lumo::ui::common::VQPopUpManager::addPopUp(window, true);
        // Disposal ends the wait too, so a window that closes itself while loading is reported by
        // the caller's check instead of using up the whole wait.
        waitFor([&] { return window->atlasLoadComplete() || window->isDisposed(); });
        frames(2);
        return window;
    }
    // A button that was not built counts as disabled, so a false result does not prove that the
    // button exists.
    static bool enabled(const CanJuanSuccessPopWindow2::Handle<lumo::ui::components::VQButton>& button)
    {
        return button && button->isEnabled();
    }
};

TEST_F(RobberyResultWindow, AWinnerPicksACardThatShowsTheRewardBesideTheDecoys)
{
    auto window = show(1, 12210001, true);
    ASSERT_FALSE(window->isDisposed());
    EXPECT_EQ(window->leftName()->text(), "老船长");
    EXPECT_EQ(window->rightName()->text(), "夺宝客");
    EXPECT_TRUE(window->fragmentBanner()->visible());
    // The first part is the name itemName gives for 12210001; the window adds the ending.
    EXPECT_EQ(window->fragmentText()->text(), "破浪斩碎片之2");
    EXPECT_FALSE(window->noFragment());
    EXPECT_FALSE(window->seeButton()) << "a winner has no line-up to view";
    EXPECT_FALSE(window->adviceText());
    ASSERT_EQ(window->cards().size(), 3u);
    // The buttons stand below the cards and the prize names under them, never over a card.
    auto& card = *window->cards().front();
    // The lower edge of the first card plus 105 scaled units for the prize names. Both buttons
    // must start at or below that height.
    const double names = card.y() + card.height() + 105 * lumo::common::Constants::uiScale();
    EXPECT_GE(window->okButton()->y(), names);
    EXPECT_GE(window->replayButton()->y(), names);
    EXPECT_FALSE(enabled(window->replayButton()) || enabled(window->okButton())) << "until a card is picked";
    // The report names one item for the two cards that are not picked, so this list holds one id
    // and the other card gets a random item.
    EXPECT_EQ(window->decoyIds(), std::vector<int32_t>({ 22010005 }));

    // Cards count from 0, so this is the middle one. It takes the reward of 500, and the decoys
    // fill the rest from the left: the report's item on card 0, the random one on card 2.
    window->pick(1);
    EXPECT_TRUE(enabled(window->replayButton()) && enabled(window->okButton()));
    const auto& texts = window->cardTexts();
    EXPECT_EQ(texts[1], "苏兰 X500");
    EXPECT_NE(texts[0].find(" X2"), std::string::npos) << "the report's decoy and its count: " << texts[0];
    EXPECT_NE(texts[2].find(" X1"), std::string::npos) << "a random decoy counts one: " << texts[2];
    // The lottery keeps one entry per card in card order. It outlives the window, which is how a
    // replay can show the same cards again.
    const Value lottery = hub()->data()->fightData->lottery();
    ASSERT_EQ(lottery.length(), 3u);
    EXPECT_EQ(lottery[size_t(1)]["isselect"].toInt32(), 1);
    EXPECT_EQ(lottery[size_t(0)]["id"].toInt32(), 22010005);
    const int32_t random = lottery[size_t(2)]["id"].toInt32();
    EXPECT_TRUE(random >= 22010001 && random <= 22010033) << random;
    // The first pick has already written texts and lottery; a second one must leave the reward on
    // card 1.
    window->pick(0);
    EXPECT_EQ(window->cardTexts()[1], "苏兰 X500") << "the choice is made once";

    // No frame has been waited for since the pick, so the banner is still hidden here and has to
    // be waited for.
    EXPECT_FALSE(window->lootBanner()->visible());
    waitFor([&] { return window->lootBanner()->visible(); });
    EXPECT_EQ(window->lootText()->text(), "500苏兰");
    // Judged on the game's clock (a check a millisecond), never on how fast a loaded machine runs.
    int ms = 0;
    // The counter goes up once for each check that finds the banner elsewhere. After 1100 of them
    // the wait gives up, and the expectation below then reports where the banner stands.
    waitFor([&] { return window->lootBanner()->y() == 25 || ++ms > 1100; });
    EXPECT_EQ(window->lootBanner()->y(), 25) << "the banner slides in within a second";
}

TEST_F(RobberyResultWindow, TheFragmentLineFollowsWhereTheWindowCameFromAndWhatWasTaken)
{
    auto none = show(1, 0, true);
    EXPECT_FALSE(none->fragmentBanner()->visible());
    ASSERT_TRUE(none->noFragment()) << "a won robbery that took nothing says so";
    none->closeWindow();

    auto arena = show(1, 0, true, false);
    EXPECT_FALSE(arena->noFragment()) << "the arena has no fragment to miss";
    EXPECT_FALSE(arena->fragmentBanner()->visible());
    // The report calls the opponent 夺宝客, so this name can only come from curSelectPlayerNamePk,
    // which SetUp fills with a different one.
    EXPECT_EQ(arena->rightName()->text(), "擂台客");
    // No card was picked, so the button is switched on by hand; the test is about where OK leads,
    // not about the choice.
    arena->okButton()->setIsEnabled(true);
    arena->okButton()->dispatchEventWith("triggered");
    EXPECT_TRUE(arena->isDisposed());
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "05"; })) << "the arena's OK returns to the arena";
}

TEST_F(RobberyResultWindow, ALoserGetsAdviceThreeEvenButtonsAndNoCards)
{
    auto window = show(0, 0, false);
    ASSERT_FALSE(window->isDisposed());
    EXPECT_TRUE(window->cards().empty());
    ASSERT_TRUE(window->adviceText() && window->strengthButton() && window->fosterButton() && window->seeButton());
    EXPECT_EQ(window->adviceText()->text(), CanJuanSuccessPopWindow2::ADVICE);
    EXPECT_TRUE(enabled(window->replayButton()) && enabled(window->okButton()) && enabled(window->seeButton())) << "at once";
    // The empty space between the right edge of one button and the left edge of the next. Together
    // with the check of the first button's x, this asks for the same space before the row as
    // between its buttons.
    const double gapA = window->seeButton()->x() - window->replayButton()->x() - window->replayButton()->width();
    const double gapB = window->okButton()->x() - window->seeButton()->x() - window->seeButton()->width();
    EXPECT_EQ(gapA, gapB);
    EXPECT_EQ(window->replayButton()->x(), gapA);
    // The picture covers the whole stage, so it is compared before the buttons below raise a
    // notice or close the window.
    EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "robbery_defeat", "lumo/golden/campaign"), "");

    // The defender in the report has serverId 0, which leads to the notice. The window has to
    // survive this, as the next button is pressed on it.
    window->seeButton()->dispatchEventWith("triggered");
    frames(2);
    EXPECT_FALSE(window->isDisposed()) << "viewing the line-up keeps the window";
    EXPECT_EQ(notices(), std::vector<std::string>({ CanJuanSuccessPopWindow2::NO_LINEUP })) << "a defender without a server";

    window->fosterButton()->dispatchEventWith("triggered");
    EXPECT_TRUE(window->isDisposed());
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "03"; })) << "growing stronger goes to the campaign";
    EXPECT_EQ(hub()->data()->warData->jumpRound, 4);
}

TEST_F(RobberyResultWindow, AReplayShowsTheStoredChoiceAndNeverTheBanner)
{
    auto first = show(1, 12210001, true);
    first->pick(2);
    // A copy, because the window is disposed before the texts are compared with those of the
    // second one.
    const std::vector<std::string> chosen = first->cardTexts();
    first->replayButton()->dispatchEventWith("triggered");
    EXPECT_TRUE(first->isDisposed());
    EXPECT_TRUE(hub()->data()->fightData->replay());
    EXPECT_EQ(hub()->data()->warData->jumpRound, 0) << "the replay plays every round";
    toolkit::core::PopUpManager::removeAllPopup();

    // The same report again, but nobody picks a card: the texts come from the stored lottery,
    // including the random decoys, which a new draw could change.
    auto again = show(1, 12210001, true);
    EXPECT_EQ(again->cardTexts(), chosen);
    EXPECT_TRUE(enabled(again->okButton()));
    // Gives a banner time to turn up before its absence is checked.
    frames(40);
    EXPECT_FALSE(again->lootBanner()->visible());
    again->pick(0);
    EXPECT_EQ(again->cardTexts(), chosen) << "a replay takes no new pick";
}

TEST_F(RobberyResultWindow, ItemNamesFollowTheirKind)
{
    EXPECT_EQ(CanJuanSuccessPopWindow2::itemName(12210001), "破浪斩碎片");
    EXPECT_EQ(CanJuanSuccessPopWindow2::itemName(21010001), "破浪斩");
    EXPECT_EQ(CanJuanSuccessPopWindow2::itemName(12219999), "碎片") << "a skill without record";
    // The same records as the quick battle's rows, with this window's words.
    EXPECT_EQ(CanJuanSuccessPopWindow2::itemName(11010001), "林风灵魂");
    EXPECT_EQ(CanJuanSuccessPopWindow2::itemName(13010002), "布面甲碎片");
    EXPECT_EQ(CanJuanSuccessPopWindow2::itemName(24010001), "喇叭");
    EXPECT_EQ(CanJuanSuccessPopWindow2::itemName(99), "");
    // Both ends belong to the range, which makes 33 possible ids. The draws check that none falls
    // outside it, not that each id turns up.
    for (int i = 0; i < 200; ++i) {
        const int32_t id = CanJuanSuccessPopWindow2::randomDecoy();
        ASSERT_TRUE(id >= 22010001 && id <= 22010033) << id;
    }
}

}
