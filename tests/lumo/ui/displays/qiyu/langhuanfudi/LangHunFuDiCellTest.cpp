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

using lumo::game::dataCenter::ClientDataType;
using lumo::ui::displays::qiyu::langhuanfudi::LangHunFuDiCell;
using namespace lumo::net::data::huodong;

namespace {

runtime::Ref<FudisInfo> site(int32_t limit, int32_t silver, int32_t gold, int32_t prizes)
{
    auto s = runtime::make<FudisInfo>();
    s->limit = limit;
    s->reqYinbi = silver;
    s->reqYuanbao = gold;
    for (int32_t i = 0; i < prizes; ++i)
        s->items.push_back(runtime::make<FudiItemsInfo>());
    return s;
}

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
    const runtime::Ref<FudisInfo> all[] = { site(10, 5000, 10, 9), site(5, 1, 50, 2), site(3, 1, 100, 12) };
    for (int32_t i = 0; i < sites; ++i)
        q->fudis.push_back(all[i]);
    return q;
}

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
        player->yinbi = 200000;
        hub()->data()->player = player;
    }
    void reply(LangHunFuDiCell& cell, const runtime::Ref<FudiQueryResult>& q)
    {
        cell.setData(ClientDataType::LANGHUANFUDI_QUERY.name, runtime::Value(q));
    }
};

TEST(LangHunFuDiCellDays, LeftSecondsRoundUpToDays)
{
    const std::pair<double, int32_t> cases[] = { { 0, 0 }, { 1, 1 }, { 86400, 1 }, { 86401, 2 }, { 172800, 2 } };
    for (auto [seconds, days] : cases)
        EXPECT_EQ(LangHunFuDiCell::daysLeft(seconds), days) << seconds;
}

TEST_F(LangHunFuDiCellTest, EachGradeShowsItsDigsCostAndRiches)
{
    LangHunFuDiCell cell;
    reply(cell, query(86401, { { 2, 3 } }, 3));
    auto& digs = *hub()->data()->fudiManager;
    EXPECT_EQ(digs.curHuoDOngID.toString(), "7");
    ASSERT_EQ(digs.fudis.length(), 3u);
    ASSERT_TRUE(cell.data());
    EXPECT_EQ(cell.data()->fudiID, 1);
    EXPECT_EQ(cell.data()->cishu, 10);
    EXPECT_EQ(cell.data()->huaFei, 5000);
    EXPECT_EQ(cell.data()->curRiches, 200000);
    EXPECT_EQ(cell.data()->leftTime, 2);
    EXPECT_EQ(cell.data()->items.size(), 9u);
    cell.getFudiDat(2, cell.fudiInfo());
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
    hub()->data()->player->yuanbao = 2900;
    cell.setData(ClientDataType::LANGHUANFUDI_RESULT.name, runtime::Value(dug(1, 90000)));
    EXPECT_EQ(cell.data()->cishu, 2);
    EXPECT_EQ(cell.data()->leftTime, 2);
    EXPECT_EQ(cell.data()->curRiches, 2900);
    // Grade 3 was not dug before: its count is appended, so selecting it again agrees.
    ASSERT_EQ(cell.fudiInfo()->gains.size(), 2u);
    EXPECT_EQ(cell.fudiInfo()->left, 90000);
    cell.getFudiDat(1, cell.fudiInfo());
    cell.getFudiDat(3, cell.fudiInfo());
    EXPECT_EQ(cell.data()->cishu, 2);
}

TEST_F(LangHunFuDiCellTest, FewerSitesThanTheGradeLeaveNoRecordToDigWith)
{
    LangHunFuDiCell cell;
    reply(cell, query(100, {}, 2));
    ASSERT_TRUE(cell.data());
    cell.getFudiDat(3, cell.fudiInfo());
    EXPECT_FALSE(cell.data());
    // A dig reply then changes nothing and does not throw.
    cell.setData(ClientDataType::LANGHUANFUDI_RESULT.name, runtime::Value(dug(1, 100)));
    EXPECT_FALSE(cell.data());
    cell.setData(ClientDataType::LANGHUANFUDI_RESULT.name, runtime::Value("not a record"));
}

}
