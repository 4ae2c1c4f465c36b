// The archaeology digs' data: the sites of a query reply, the selected site's record and how
// a dig reply keeps both in step.

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/huodong/FudiGainInfo.h"
#include "lumo/net/data/huodong/FudiGainResult.h"
#include "lumo/net/data/huodong/FudiItemsInfo.h"
#include "lumo/net/data/huodong/FudiQueryResult.h"
#include "lumo/net/data/huodong/FudisInfo.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/qiyu/langhuanfudi/FuDiData.h"
#include "lumo/ui/displays/qiyu/langhuanfudi/FudiManager.h"
#include "lumo/ui/displays/qiyu/langhuanfudi/LangHunFuDiCell.h"
#include "lumo/ui/displays/qiyu/langhuanfudi/PrizePopWindow.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/displays/qiandao/ItemIcon.h"
#include "runtime/Random.h"

using lumo::game::dataCenter::ClientDataType;
using lumo::ui::displays::qiyu::langhuanfudi::DigFlash;
using lumo::ui::displays::qiyu::langhuanfudi::FuDiData;
using lumo::ui::displays::qiyu::langhuanfudi::LangHunFuDiCell;
using lumo::ui::displays::qiyu::langhuanfudi::PrizePopWindow;
using namespace lumo::net::data::huodong;

namespace {

// A site with its dig limit, its price in silver and gold, and its prizes. Square i holds 100 * (i
// + 1) silver, so the amount in a prize text tells which square it came from: index 5 gives 600.
runtime::Ref<FudisInfo> site(int32_t limit, int32_t silver, int32_t gold, int32_t prizes)
{
    auto s = runtime::make<FudisInfo>();
    s->limit = limit;
    s->reqYinbi = silver;
    s->reqYuanbao = gold;
    for (int32_t i = 0; i < prizes; ++i) {
        auto prize = runtime::make<FudiItemsInfo>();
        prize->type = 3;
        prize->quantity = 100 * (i + 1);
        s->items.push_back(prize);
    }
    return s;
}

// A query reply. left is the event's remaining seconds, gains pairs a site's id with the digs
// already made there, and sites says how many of the three sites are included, from the first on.
runtime::Ref<FudiQueryResult> query(int32_t left, std::vector<std::pair<int32_t, int32_t>> gains, int32_t sites)
{
    auto q = runtime::make<FudiQueryResult>();
    q->left = left;
    q->huodongId = "7";
    for (auto [id, n] : gains) {
        auto g = runtime::make<FudiGainInfo>();
        g->fudiId = id;
        g->gained = n;
        q->gains.push_back(g);
    }
    // Limits of 10, 5 and 3 digs, with 9, 2 and 12 prizes. The first site is paid with its 5000
    // silver, the second with its 50 gold. Ids count from 1, so the site at index 0 is grade 1.
    const runtime::Ref<FudisInfo> all[] = { site(10, 5000, 10, 9), site(5, 1, 50, 2), site(3, 1, 100, 12) };
    for (int32_t i = 0; i < sites; ++i)
        q->fudis.push_back(all[i]);
    return q;
}

// A dig reply with the site's digs made so far and the seconds left. The prize fields keep their
// defaults, which is enough for tests that look at the record alone.
runtime::Ref<FudiGainResult> dug(int32_t gained, double left)
{
    auto g = runtime::make<FudiGainResult>();
    g->gained = gained;
    g->left = left;
    return g;
}

class LangHunFuDiCellTest : public dialog_test::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        if (HasFatalFailure())
            return;
        auto player = runtime::make<lumo::net::data::player::PlayerData>();
        player->yuanbao = 3000;
        // Silver and gold differ, so the riches shown tell which of the two a grade reads.
        player->yinbi = 200000;
        hub()->data()->player = player;
    }
    void reply(LangHunFuDiCell& cell, const runtime::Ref<FudiQueryResult>& q)
    {
        cell.setData(ClientDataType::LANGHUANFUDI_QUERY.name, runtime::Value(q));
    }
    // The cell on the stage with its view built, as the hub's list shows it.
    runtime::Ref<LangHunFuDiCell> shown(const runtime::Ref<FudiQueryResult>& q = nullptr)
    {
        // A reply passed in is handed over before the view is built, so the view starts with its
        // data. Without one the cell starts empty and has to ask the server.
        auto cell = runtime::make<LangHunFuDiCell>();
        if (q)
            reply(*cell, q);
        engine->stage()->addChild(cell);
        cell->createUIWidthData();
        EXPECT_TRUE(waitFor([&] { return cell->built(); }));
        return cell;
    }
    // How often a module and action pair was sent. A count, unlike a yes or no, also catches a
    // request that went out twice.
    size_t sent(int mod, int act) const
    {
        size_t n = 0;
        for (auto& pair : gameRequests())
            n += pair == std::pair { mod, act };
        return n;
    }
    // A first dig's reply with its prize. position is the index of the winning square, where the
    // flashes must end.
    static runtime::Ref<FudiGainResult> won(int32_t type, int32_t itemId, int32_t select, int32_t position)
    {
        auto g = dug(1, 86400);
        g->type = type;
        g->itemId = itemId;
        g->select = select;
        g->position = position;
        return g;
    }
};

TEST(LangHunFuDiCellDays, LeftSecondsRoundUpToDays)
{
    // Any started day counts as a whole one: 86400 seconds are one day, 86401 are two, and 0 stays
    // 0.
    const std::pair<double, int32_t> cases[] = { { 0, 0 }, { 1, 1 }, { 86400, 1 }, { 86401, 2 }, { 172800, 2 } };
    for (auto [seconds, days] : cases)
        EXPECT_EQ(LangHunFuDiCell::daysLeft(seconds), days) << seconds;
}

TEST_F(LangHunFuDiCellTest, EachGradeShowsItsDigsCostAndRiches)
{
    LangHunFuDiCell cell;
    // Three digs are already made at site 2 and none at the others.
    reply(cell, query(86401, { { 2, 3 } }, 3));
    auto& digs = *hub()->data()->fudiManager;
    EXPECT_EQ(digs.curHuoDOngID.toString(), "7");
    ASSERT_EQ(digs.fudis.length(), 3u);
    ASSERT_TRUE(cell.data());
    // The first reply selects grade 1. With no gain entry for it the full limit of 10 is left, and
    // its riches are the player's silver.
    EXPECT_EQ(cell.data()->fudiID, 1);
    EXPECT_EQ(cell.data()->cishu, 10);
    EXPECT_EQ(cell.data()->huaFei, 5000);
    EXPECT_EQ(cell.data()->curRiches, 200000);
    EXPECT_EQ(cell.data()->leftTime, 2);
    EXPECT_EQ(cell.data()->items.size(), 9u);
    cell.getFudiDat(2, cell.fudiInfo());
    // Site 2 allows 5 digs and 3 are made, so 2 are left. Its cost and riches are in gold.
    EXPECT_EQ(cell.data()->cishu, 2);
    EXPECT_EQ(cell.data()->huaFei, 50);
    EXPECT_EQ(cell.data()->curRiches, 3000);
    // A reply without sites keeps the three known.
    reply(cell, query(10, {}, 0));
    EXPECT_EQ(digs.fudis.length(), 3u);
}

TEST_F(LangHunFuDiCellTest, ADigKeepsTheRecordAndTheReplyInStep)
{
    LangHunFuDiCell cell;
    reply(cell, query(86400, { { 2, 3 } }, 3));
    cell.getFudiDat(3, cell.fudiInfo());
    // The gold is lowered before the reply comes, because the record reads the player's riches
    // again at that moment.
    hub()->data()->player->yuanbao = 2900;
    // One dig of grade 3's limit of 3 leaves 2, and 90000 seconds round up to 2 days.
    cell.setData(ClientDataType::LANGHUANFUDI_RESULT.name, runtime::Value(dug(1, 90000)));
    EXPECT_EQ(cell.data()->cishu, 2);
    EXPECT_EQ(cell.data()->leftTime, 2);
    EXPECT_EQ(cell.data()->curRiches, 2900);
    // Grade 3 was not dug before: its count is appended, so selecting it again agrees.
    ASSERT_EQ(cell.fudiInfo()->gains.size(), 2u);
    EXPECT_EQ(cell.fudiInfo()->left, 90000);
    // Going to grade 1 and back rebuilds the record from the kept reply. If the dig had been
    // written to the record alone, grade 3 would show 3 digs again.
    cell.getFudiDat(1, cell.fudiInfo());
    cell.getFudiDat(3, cell.fudiInfo());
    EXPECT_EQ(cell.data()->cishu, 2);
}

TEST_F(LangHunFuDiCellTest, FewerSitesThanTheGradeLeaveNoRecordToDigWith)
{
    LangHunFuDiCell cell;
    reply(cell, query(100, {}, 2));
    ASSERT_TRUE(cell.data());
    // The reply has two sites, so grade 3 has none. The old record must be cleared, or a dig would
    // be made with another grade's numbers.
    cell.getFudiDat(3, cell.fudiInfo());
    EXPECT_FALSE(cell.data());
    // A dig reply then changes nothing and does not throw.
    cell.setData(ClientDataType::LANGHUANFUDI_RESULT.name, runtime::Value(dug(1, 100)));
    EXPECT_FALSE(cell.data());
    // A plain string in place of the reply must pass without an exception; there is nothing
    // further to check.
    cell.setData(ClientDataType::LANGHUANFUDI_RESULT.name, runtime::Value("not a record"));
}


TEST(DigFlashSchedule, TwentyRandomFlashesSlowDownThenTheServersSquareAt3700ms)
{
    std::vector<int32_t> at;
    DigFlash flash;
    // Each round stands for one 100 ms tick, so no real time passes. The bound of 10000 ends the
    // loop even if the sequence never reports that it is done.
    for (int32_t ms = 0; !flash.done() && ms < 10000; ms += 100)
        if (flash.tick())
            at.push_back(ms);
    // Ten flashes 100 ms apart (0 to 900), five 200 apart (1100 to 1900) and five 300 apart (2200
    // to 3400) make the twenty. The last step, at 3700, is the server's square.
    const std::vector<int32_t> expected = { 0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1100, 1300, 1500, 1700, 1900, 2200,
        2500, 2800, 3100, 3400, 3700 };
    EXPECT_EQ(at, expected);
}

TEST(LangHunFuDiCellTexts, SilverShortensToTenThousandsFromItsOwnThreshold)
{
    struct Case {
        int32_t value, from;
        const char* text;
    };
    // From the threshold on, the amount is divided by 10000 and the rest dropped, so 25000 reads
    // 2万. The threshold itself already shortens; one below it is still written out in full.
    const Case cases[] = { { 10000, 10001, "10000" }, { 10001, 10001, "1万" }, { 25000, 10001, "2万" }, { 999999, 1000000, "999999" },
        { 1000000, 1000000, "100万" } };
    for (const auto& c : cases)
        EXPECT_EQ(LangHunFuDiCell::silverText(c.value, c.from), c.text) << c.value;
}

TEST(LangHunFuDiCellPrize, TheEntryTakesTheSquaresCountAndASkillSwapsIdAndLevel)
{
    FuDiData site;
    // Two squares with different counts, so the count in an entry shows which index was read: 0
    // gives 5 and 1 gives 7.
    for (int32_t q : { 5, 7 }) {
        auto prize = runtime::make<FudiItemsInfo>();
        prize->quantity = q;
        site.items.push_back(prize);
    }
    struct Case {
        int32_t type, itemId, select, position;
        int32_t itemid, count, chosen;
    };
    const Case cases[] = {
        { 4, 3, 21010002, 1, 21010002, 7, 3 }, // skill: id and level swap
        { 1, 24000043, 9, 0, 24000043, 5, 9 }, // anything else passes both
        { 3, 0, 0, 2, 0, 0, 0 },               // a square the site lacks counts nothing
        { 3, 0, 0, -1, 0, 0, 0 },
    };
    for (const auto& c : cases) {
        FudiGainResult gain;
        gain.type = c.type;
        gain.itemId = c.itemId;
        gain.select = c.select;
        gain.position = c.position;
        auto entry = LangHunFuDiCell::prizeEntry(gain, &site)[size_t(0)];
        EXPECT_EQ(entry["itemid"].toInt32(), c.itemid) << c.position;
        EXPECT_EQ(entry["count"].toInt32(), c.count) << c.position;
        EXPECT_EQ(entry["type"].toInt32(), c.type);
        EXPECT_EQ(entry["select"].toInt32(), c.chosen);
    }
    // With no site at all the entry is still made, with a count of 0.
    EXPECT_EQ(LangHunFuDiCell::prizeEntry(FudiGainResult(), nullptr)[size_t(0)]["count"].toInt32(), 0);
}

TEST_F(LangHunFuDiCellTest, TheFirstViewAsksOnceThenEachGradeShowsItsSite)
{
    // Connected before the cell is shown, because building the first view is what sends the query.
    connect();
    auto cell = shown();
    ASSERT_TRUE(waitFor([&] { return sent(20, 1) == 1; }));
    // No squares are drawn until the reply has brought the prizes.
    EXPECT_TRUE(cell->squares().empty());
    reply(*cell, query(86401, { { 2, 3 } }, 3));
    EXPECT_EQ(cell->todayText()->text(), "今日剩：10次");
    EXPECT_EQ(cell->daysText()->text(), "活动结束时间：2天");
    EXPECT_EQ(cell->costLabel()->text(), "5000");
    EXPECT_EQ(cell->richesLabel()->text(), "200000");
    // Nine prizes: rows of 4, 4 and 1, 140 and 130 units apart.
    const auto& squares = cell->squares();
    ASSERT_EQ(squares.size(), 9u);
    EXPECT_DOUBLE_EQ(squares[1]->x() - squares[0]->x(), 140);
    EXPECT_DOUBLE_EQ(squares[4]->x(), squares[0]->x());
    // Index 8 falls in the third row (8 / 4 = 2), so it lies 2 * 130 = 260 below the first.
    EXPECT_DOUBLE_EQ(squares[8]->y() - squares[0]->y(), 260);
    EXPECT_EQ(cell->flashes().size(), 9u);
    // -1 means that no square is lit.
    EXPECT_EQ(cell->litSquare(), -1);

    // Switches to grade 2: 5 digs less the 3 made, a price in gold, and the squares rebuilt for
    // its two prizes.
    cell->onJipin();
    EXPECT_EQ(cell->curBtnType(), 2);
    EXPECT_EQ(cell->todayText()->text(), "今日剩：2次");
    EXPECT_EQ(cell->costLabel()->text(), "50");
    EXPECT_EQ(cell->richesLabel()->text(), "3000");
    EXPECT_EQ(cell->squares().size(), 2u);

    // Paging away and back shows grade 1 again from the kept reply, without asking.
    cell->removeDisExceptData();
    EXPECT_FALSE(cell->data());
    cell->createUIWidthData();
    ASSERT_TRUE(cell->built());
    EXPECT_EQ(cell->curBtnType(), 1);
    EXPECT_EQ(cell->todayText()->text(), "今日剩：10次");
    // Time for a wrongly repeated query to go out before the requests are counted.
    frames(2);
    EXPECT_EQ(sent(20, 1), 1u);
}

TEST_F(LangHunFuDiCellTest, ADigIsRefusedWithoutDigsOrSilverAndSentOnceOtherwise)
{
    connect();
    // All 10 digs of grade 1 are used up, so the first try is refused for the digs although the
    // silver would pay.
    auto cell = shown(query(100, { { 1, 10 } }, 3));
    cell->onQubao();
    cell->onZhenpin();
    // One short of the 5000 that grade 1 costs. The next reply has no gains and so gives the digs
    // back, which leaves the silver as the reason for the refusal.
    hub()->data()->player->yinbi = 4999;
    reply(*cell, query(100, {}, 3));
    cell->onZhenpin();
    cell->onQubao();
    auto said = notices();
    ASSERT_GE(said.size(), 2u);
    const std::vector<std::string> refused = { "考古次数已用完！", "苏兰不足！" };
    // Other notices may have come earlier, so the last two are compared, in the order of the two
    // tries.
    EXPECT_EQ(std::vector<std::string>(said.end() - 2, said.end()), refused);
    frames(2);
    EXPECT_EQ(sent(20, 2), 0u);

    // Exactly the price is enough.
    hub()->data()->player->yinbi = 5000;
    cell->onQubao();
    // Sending blocks further digs at once, before any reply. The second tap below therefore sends
    // nothing, and the count stays at one after some more frames.
    EXPECT_FALSE(cell->canQuBao());
    EXPECT_FALSE(cell->digButton()->isEnabled());
    cell->onQubao();
    ASSERT_TRUE(waitFor([&] { return sent(20, 2) == 1; }));
    frames(2);
    EXPECT_EQ(sent(20, 2), 1u);
}

TEST_F(LangHunFuDiCellTest, AReplyFlashesThenLightsItsSquareAndOpensThePrizeHalfASecondLater)
{
    // A fixed seed makes the random flashes the same in each run.
    runtime::seedMathRandom(7);
    auto cell = shown(query(86400, {}, 3));
    cell->setData(ClientDataType::LANGHUANFUDI_RESULT.name, runtime::Value(won(3, 0, 0, 5)));
    EXPECT_TRUE(cell->flashing());
    EXPECT_GE(cell->litSquare(), 0);
    // Buttons do nothing while it runs, and a second reply starts no second sequence.
    cell->onJipin();
    EXPECT_EQ(cell->curBtnType(), 1);
    cell->setData(ClientDataType::LANGHUANFUDI_RESULT.name, runtime::Value(won(3, 0, 0, 5)));
    // 3650 ms is just before the last step at 3700, and the 100 that follow pass it. By then the
    // winning square must be lit, with no window open yet.
    loop().advance(3650);
    EXPECT_TRUE(cell->flashing());
    loop().advance(100);
    EXPECT_FALSE(cell->flashing());
    EXPECT_EQ(cell->litSquare(), 5);
    EXPECT_FALSE(popUp<PrizePopWindow>());
    // The prize is due half a second after the last step, at 4200; the clock now stands at 4250.
    loop().advance(500);
    auto window = waitForPopUp<PrizePopWindow>();
    ASSERT_TRUE(window);
    // Square 5 holds 600 silver, so the text proves that the amount came from the square that was
    // lit.
    EXPECT_EQ(window->nameText()->text(), "苏兰×600");
    EXPECT_TRUE(cell->canQuBao());
    // One window for two replies: the one that came during the flashes queued no second prize.
    EXPECT_EQ(popUpCount(), 1u);
}

TEST_F(LangHunFuDiCellTest, ARemovalMidFlashOrBeforeThePrizeShowsThePrizeOnceAndFreesTheButtons)
{
    // 1000 ms is in the middle of the flashes. 3900 is after the last step at 3700 but before the
    // prize is due at 4200.
    for (double after : { 1000.0, 3900.0 }) {
        auto cell = shown(query(86400, {}, 3));
        cell->setData(ClientDataType::LANGHUANFUDI_RESULT.name, runtime::Value(won(3, 0, 0, 2)));
        loop().advance(after);
        cell->removeDisExceptData();
        EXPECT_FALSE(cell->flashing()) << after;
        // Read without waiting: the removal itself must open the prize, as the cell's own sequence
        // ends there.
        auto window = popUp<PrizePopWindow>();
        ASSERT_TRUE(window) << after;
        // For the later case this runs to 4900, past the 4200 at which the prize was due. A
        // delayed call that was not cancelled would open a second window here.
        loop().advance(1000);
        EXPECT_EQ(popUpCount(), 1u) << after;
        ASSERT_TRUE(waitForPopUp<PrizePopWindow>());
        EXPECT_EQ(window->nameText()->text(), "苏兰×300") << after;
        window->closeWindow();
        cell->createUIWidthData();
        // The grade changes again, so the blocking that holds during the flashes did not outlast
        // the removal.
        cell->onJipin();
        EXPECT_EQ(cell->curBtnType(), 2) << after;
        // Each pass uses its own cell, so this one leaves the stage first.
        cell->removeFromParent(true);
    }
}

}

