// The dice board page: the ring, the board state, a roll's walk and prize, ten rolls in a
// row, the gains window and the faults a reply or a lost request could cause.

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/game/Eventer.h"
#include "engine/display/Stage.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/PHPEvent.h"
#include "lumo/net/data/huodong/DieGain.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/displays/entry/EntryGolden.h"
#include "lumo/ui/displays/pop/ChongZhiConfirmWindow.h"
#include "lumo/ui/displays/qiyu/tanbao/TanBaoGainwidow.h"
#include "lumo/ui/displays/qiyu/tanbao/TanBaoItemIcon.h"
#include "lumo/ui/displays/qiyu/tanbao/TanBaoItemInfo.h"
#include "lumo/ui/displays/qiyu/tanbao/TanBaoManager.h"
#include "runtime/JSON.h"
#include "toolkit/data/ListCollection.h"
#include "TanBaoTest.h"

using lumo::ui::displays::qiyu::tanbao::TanBaoGainwidow;
using lumo::ui::displays::qiyu::tanbao::TanBaoItemIcon;
using lumo::ui::displays::qiyu::tanbao::TanBaoPage;

namespace {

class TanBaoPageTest : public tanbao_test::TanBaoTest {};

TEST(TanBaoPageWalk, PathsAndFaces)
{
    struct Case {
        int32_t oldPos, pos;
        std::vector<int32_t> path;
        int32_t face;
    };
    const Case cases[] = {
        { 3, 8, { 3, 4, 5, 6, 7, 8 }, 5 },
        { 17, 0, { 17, 18, 19, 0 }, 3 },
        { 16, 0, { 16, 17, 18, 19, 0 }, 4 },
        { 12, 0, { 12, 13, 14, 15, 16, 17, 18, 19, 0 }, 6 },
        { 0, 0, { 0 }, 0 },
        // Behind the piece and not square 0: reached forward round the ring.
        { 18, 2, { 18, 19, 0, 1, 2 }, 4 },
        { 3, 25, {}, 0 },
        { -1, 4, {}, 5 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TanBaoPage::pathOf(c.oldPos, c.pos), c.path) << c.oldPos << " -> " << c.pos;
        if (!c.path.empty()) {
            EXPECT_EQ(TanBaoPage::dieFace(c.oldPos, c.pos), c.face) << c.oldPos << " -> " << c.pos;
        }
    }
    EXPECT_EQ(TanBaoPage::silverText(1000000), "1000000");
    EXPECT_EQ(TanBaoPage::silverText(1234567), "123万");
    EXPECT_EQ(TanBaoPage::silverText(std::numeric_limits<double>::quiet_NaN()), "0");
}

TEST(TanBaoPageWalk, TheRingGoesClockwiseFiveASide)
{
    const double w = 586, h = 706;
    const std::pair<double, double> places[] = { { 0, 0 }, { 480, 0 }, { 476, 120 }, { 476, 600 }, { 480, 716 }, { 0, 716 }, { 0, 600 }, { 0, 120 } };
    const int32_t squares[] = { 0, 4, 5, 9, 10, 14, 15, 19 };
    for (size_t i = 0; i < std::size(squares); ++i)
        EXPECT_EQ(TanBaoPage::squarePosition(squares[i], w, h, 1), places[i]) << squares[i];
}

TEST_F(TanBaoPageTest, ABoardShowsItsPrizesAndEmptiesTheRest)
{
    auto page = openBoard();
    ASSERT_TRUE(page);
    // Prize 19 always stands on square 0; -1, an unknown index and a text empty their squares,
    // even where a prize stood before.
    page->onBoard(board(3, 3, everyPrize()));
    ASSERT_TRUE(page->tile(6)->itemInfo());
    page->onBoard(board(2, 40, { -1, 1, 2, 3, 4, 5, -1, 7, 8, 99, 10 }));
    EXPECT_EQ(page->tile(0)->itemInfo()->index, 19);
    EXPECT_EQ(page->tile(1)->itemInfo()->index, 1);
    for (int32_t square : { 6, 9, 11, 19 }) {
        EXPECT_FALSE(page->tile(square)->itemInfo()) << square;
        EXPECT_FALSE(page->tile(square)->getCell()) << square;
    }
    EXPECT_EQ(page->freeLabel()->text(), "2");
    EXPECT_EQ(page->silverLabel()->text(), "123万");
    EXPECT_EQ(page->goldLabel()->text(), "3000");
    // A place outside the ring is traced and the piece goes to square 0.
    ASSERT_TRUE(waitFor([&] { return page->piece()->x() == page->tile(0)->x() + 3; }));
}

TEST_F(TanBaoPageTest, ABoardThatCameBeforeThePageWasBuiltIsDrawnAtTheBuild)
{
    auto page = runtime::make<TanBaoPage>();
    page->setData(lumo::game::dataCenter::ClientDataType::TANBAO_REQUEST.name, runtime::Value(board(2, 3, everyPrize())));
    engine->stage()->addChild(page);
    ASSERT_TRUE(waitFor([&] { return page->tile(6) != nullptr; }));
    frames(1);
    EXPECT_TRUE(page->tile(6)->itemInfo());
    EXPECT_EQ(page->freeLabel()->text(), "2");
    page->removeFromParent(true);
}

TEST_F(TanBaoPageTest, ARollWalksLandsAndNamesThePrize)
{
    connect();
    auto page = openBoard();
    ASSERT_TRUE(page);
    page->onBoard(board(1, 3, everyPrize()));
    tapOn(*page->rollButton());
    ASSERT_TRUE(waitFor([&] { return sent(30, 3) == 1; }));
    EXPECT_FALSE(page->rollButton()->isEnabled());
    // Square 8 holds free dice: until they land, only the roll's cost shows.
    page->onRoll(roll(2, 3, 8, "骰子x2"));
    EXPECT_EQ(page->freeLabel()->text(), "0");
    tapOn(*page->quitButton());
    auto said = notices();
    EXPECT_NE(std::find(said.begin(), said.end(), "探宝中..."), said.end());
    EXPECT_EQ(ui()->nowPageIndex(), "0501");
    ASSERT_TRUE(settled(*page));
    EXPECT_EQ(page->shownFace(), 5);
    said = notices();
    EXPECT_NE(std::find(said.begin(), said.end(), "恭喜你获得骰子x2"), said.end());
    EXPECT_EQ(page->freeLabel()->text(), "2");
    EXPECT_FALSE(page->tile(8)->itemInfo());
    EXPECT_FALSE(page->tile(8)->getCell());
    EXPECT_TRUE(page->rollButton()->isEnabled());
    EXPECT_EQ(page->piece()->x(), page->tile(8)->x());
}

TEST_F(TanBaoPageTest, ALapsEndAsksForTheNextBoardWithoutANotice)
{
    connect();
    auto page = openBoard();
    ASSERT_TRUE(page);
    page->onBoard(board(1, 17, everyPrize()));
    page->onRoll(roll(0, 17, 0, "元宝x1001"));
    ASSERT_TRUE(settled(*page));
    EXPECT_EQ(page->shownFace(), 3);
    frames(2);
    EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "dice_lap_end", "lumo/golden/qiyu_games"), "");
    auto said = notices();
    EXPECT_EQ(std::find(said.begin(), said.end(), "恭喜你获得元宝x1001"), said.end());
    ASSERT_TRUE(waitFor([&] { return sent(30, 2) == 1; }));
}

TEST_F(TanBaoPageTest, ASquareWithoutAPrizeOrARollOffTheRingStillEndsTheRoll)
{
    auto page = openBoard();
    ASSERT_TRUE(page);
    page->onBoard(board(1, 3, { -1, 1, 2, 3, -1, -1 }));
    page->onRoll(roll(0, 3, 5, "无"));
    ASSERT_TRUE(settled(*page));
    EXPECT_TRUE(page->rollButton()->isEnabled());
    page->onRoll(roll(0, 5, 25));
    EXPECT_FALSE(page->rolling());
    EXPECT_TRUE(page->rollButton()->isEnabled());
}

TEST_F(TanBaoPageTest, ALostRollEndsTheRollAndTheRun)
{
    connect();
    auto page = openBoard();
    ASSERT_TRUE(page);
    page->onBoard(board(3, 0, everyPrize()));
    page->onRollTen();
    ASSERT_TRUE(page->autoRunning());
    EXPECT_FALSE(page->tenButton()->isEnabled());
    // A failure of another request changes nothing.
    lumo::game::PHPEvent other(lumo::game::PHPEvent::REQUEST_FAILED, runtime::JSON::parse(R"({"mod": 30, "act": 4})"));
    lumo::game::Eventer::getInstance()->dispatchEvent(other);
    EXPECT_TRUE(page->rolling());
    lumo::game::PHPEvent lost(lumo::game::PHPEvent::REQUEST_FAILED, runtime::JSON::parse(R"({"mod": 30, "act": 3})"));
    lumo::game::Eventer::getInstance()->dispatchEvent(lost);
    EXPECT_FALSE(page->rolling());
    EXPECT_FALSE(page->autoRunning());
    EXPECT_EQ(page->autoNum(), TanBaoPage::RUN_LENGTH);
    EXPECT_TRUE(page->tenButton()->isEnabled());
}

TEST_F(TanBaoPageTest, TenRollsRunWhileTheyCanBePaid)
{
    connect();
    auto page = openBoard();
    ASSERT_TRUE(page);
    hub()->data()->player->yuanbao = 25;
    page->onBoard(board(3, 0, { -1 }));
    page->onRollTen();
    // Three free rolls and one paid with the last 25 gold; then the shortage prompt stops it.
    // Each roll's end sends the next at once, so the run is followed by its requests.
    for (int32_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(waitFor([&] { return sent(30, 3) == size_t(i + 1); })) << i;
        if (i == 3)
            hub()->data()->player->yuanbao = 5;
        page->onRoll(roll(std::max(2 - i, 0), i, i + 1));
    }
    ASSERT_TRUE(waitFor([&] { return !page->autoRunning(); }));
    frames(2);
    EXPECT_EQ(sent(30, 3), 4u);
    EXPECT_FALSE(page->autoRunning());
    EXPECT_EQ(page->autoNum(), TanBaoPage::RUN_LENGTH);
    EXPECT_TRUE(page->rollButton()->isEnabled());
    EXPECT_TRUE(popUp<lumo::ui::displays::pop::ChongZhiConfirmWindow>());
}

// A ten-roll run that can pay for every roll makes exactly ten, then ends by itself: no eleventh
// request, the buttons back and the count ready for the next run.
TEST_F(TanBaoPageTest, ATenRollRunMakesExactlyTenRolls)
{
    connect();
    auto page = openBoard();
    ASSERT_TRUE(page);
    hub()->data()->player->yuanbao = 1000;
    page->onBoard(board(0, 0, { -1 }));
    page->onRollTen();
    for (int32_t i = 0; i < 10; ++i) {
        ASSERT_TRUE(waitFor([&] { return sent(30, 3) == size_t(i + 1); })) << i;
        page->onRoll(roll(0, i, i + 1));
    }
    ASSERT_TRUE(waitFor([&] { return !page->autoRunning(); }));
    frames(30);
    EXPECT_EQ(sent(30, 3), 10u);
    EXPECT_EQ(page->autoNum(), TanBaoPage::RUN_LENGTH);
    EXPECT_TRUE(page->rollButton()->isEnabled());
    EXPECT_FALSE(popUp<lumo::ui::displays::pop::ChongZhiConfirmWindow>());
}

// One roll: a free roll whatever the gold; without one it costs 20 gold, so 19 gets the
// recharge prompt and no request, 20 rolls.
TEST_F(TanBaoPageTest, ASingleRollIsFreeOrNeedsTwentyGold)
{
    connect();
    auto page = openBoard();
    ASSERT_TRUE(page);
    struct Case {
        int32_t free;
        double gold;
        bool sends;
    };
    const Case cases[] = { { 1, 0, true }, { 0, 19, false }, { 0, 20, true }, { 0, 21, true } };
    size_t sentSoFar = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.free) + " free, gold " + std::to_string(int(c.gold)));
        hub()->data()->player->yuanbao = c.gold;
        page->onBoard(board(c.free, 0, { -1 }));
        page->onRollOnce();
        frames(5);
        if (c.sends) {
            ASSERT_TRUE(waitFor([&] { return sent(30, 3) == sentSoFar + 1; }));
            ++sentSoFar;
            EXPECT_FALSE(popUp<lumo::ui::displays::pop::ChongZhiConfirmWindow>());
            page->onRoll(roll(std::max(c.free - 1, 0), 0, 1));
            ASSERT_TRUE(waitFor([&] { return page->rollButton()->isEnabled(); }, 20000));
        } else {
            EXPECT_EQ(sent(30, 3), sentSoFar);
            EXPECT_TRUE(popUp<lumo::ui::displays::pop::ChongZhiConfirmWindow>());
            EXPECT_TRUE(page->rollButton()->isEnabled());
        }
        toolkit::core::PopUpManager::removeAllPopup();
        frames(2);
    }
}

// Until the prize of a dice square lands the labels show only what the roll cost: a free die off
// the free count while there is one, else the roll's 20 gold off the gold.
TEST_F(TanBaoPageTest, UntilThePrizeLandsTheLabelsShowWhatTheRollCost)
{
    connect();
    auto page = openBoard();
    ASSERT_TRUE(page);
    struct Case {
        int32_t free;
        const char* freeShown;
        const char* goldShown; // nullptr: as it was
    };
    const Case cases[] = { { 2, "1", nullptr }, { 1, "0", nullptr }, { 0, "0", "80" } };
    size_t sentSoFar = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.free) + " free");
        hub()->data()->player->yuanbao = 100;
        page->onBoard(board(c.free, 3, everyPrize()));
        const std::string goldBefore = page->goldLabel()->text();
        page->onRollOnce();
        ASSERT_TRUE(waitFor([&] { return sent(30, 3) == sentSoFar + 1; }));
        ++sentSoFar;
        page->onRoll(roll(std::max(c.free - 1, 0), 3, 8, "骰子x2"));
        EXPECT_EQ(page->freeLabel()->text(), c.freeShown);
        EXPECT_EQ(page->goldLabel()->text(), c.goldShown ? c.goldShown : goldBefore);
        ASSERT_TRUE(settled(*page));
    }
}

TEST_F(TanBaoPageTest, TheGainsReplyOpensTheWindowOnce)
{
    auto page = openBoard();
    ASSERT_TRUE(page);
    auto gains = runtime::make<lumo::net::data::huodong::DieGain>();
    for (int32_t g : { 2, 3, 1 })
        gains->gains->push_back(runtime::Value(g));
    page->onGain(gains);
    auto window = waitForPopUp<TanBaoGainwidow>();
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->list());
    // Gold, silver, three skills, six materials and the two items of the table.
    EXPECT_EQ(window->list()->dataProvider()->length(), 13);
    window->closeWindow();
    window->closeWindow();
    frames(2);
    EXPECT_FALSE(popUp<TanBaoGainwidow>());
}

}
