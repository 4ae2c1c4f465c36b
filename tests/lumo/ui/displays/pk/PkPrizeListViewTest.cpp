#include <gtest/gtest.h>

#include "ArenaTestSupport.h"
#include "engine/text/TextField.h"
#include "lumo/net/data/arena/ArenaScore.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/FaintTexts.h"
#include "lumo/ui/displays/pk/PkPrizeListView.h"
#include "lumo/ui/displays/pk/PrizeElementRender.h"
#include "lumo/ui/displays/pop/PkPrizeGetResultPop.h"

using lumo::ui::displays::pk::PkPrizeListView;
using lumo::ui::displays::pk::PrizeElementRender;
using lumo::ui::displays::pop::PkPrizeGetResultPop;
using runtime::JSON;
using runtime::Ref;
using runtime::Value;

namespace {

class PkPrizeListViewTest : public arena_test::ArenaTest {
protected:
    // The prize tab with this score stored (as the score reply leaves it).
    Ref<PkPrizeListView> prizes(const char* score)
    {
        auto record = runtime::make<lumo::net::data::arena::ArenaScore>();
        record->fromObject(JSON::parse(score));
        center()->saveClintData("ArenaScore", Value(record));
        auto view = viewOf<PkPrizeListView>(openArena(1), 1);
        EXPECT_TRUE(view && waitFor([&] { return !view->rows().empty(); }));
        return view;
    }
};

// Three checks, each later one deciding over the earlier: the price against the arena points,
// the rank bound, and for a cross-server prize its price against the cross-server points.
TEST(PrizeButtons, EnabledByPointsThenRankThenCrossServerPoints)
{
    struct Case {
        const char* row;
        const char* score;
        bool enabled;
    };
    const Case cases[] = {
        { R"({"needScore": 20, "type": "jingji"})", R"({"score": 19})", false },
        { R"({"needScore": 20, "type": "jingji"})", R"({"score": 20})", true },
        { R"({"needScore": 0, "reqRank": 0, "type": "jingji"})", R"({"score": 0})", true },
        { R"({"needScore": 500, "reqRank": 50, "type": "jingji"})", R"({"score": 0, "rank": 40})", true },
        { R"({"needScore": 0, "reqRank": 50, "type": "jingji"})", R"({"rank": 51})", false },
        { R"({"needScore": 0, "reqRank": 50, "type": "jingji"})", R"({"rank": 50})", true },
        { R"({"needScore": 0, "reqRank": 50, "type": "jingji"})", R"({"rank": 49})", true },
        { R"({"needScore": 30, "type": "kuafu"})", R"({"score": 0, "kuafuScore": 30})", true },
        { R"({"needScore": 30, "type": "kuafu"})", R"({"score": 100, "kuafuScore": 29})", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrizeElementRender::enabledFor(JSON::parse(c.row), JSON::parse(c.score), true), c.enabled) << c.row << " " << c.score;
}

// The list shows what is still to gain, the cross-server prizes after the second arena one;
// a press short of points tells so and sends nothing, else asks for the prize.
TEST_F(PkPrizeListViewTest, RowsAndTheirPresses)
{
    connect();
    auto view = prizes(R"({"score": 25, "kuafuScore": 20, "rank": 20, "gainedPrize": [2]})");
    ASSERT_TRUE(view);
    std::vector<std::string> names;
    for (const auto& row : view->rows())
        names.push_back(row->data()["name"].toString());
    // Arena 1, 3, 4 and cross-server 1 (the gained 2 counts for both tables).
    EXPECT_EQ(names, (std::vector<std::string> { "秘制朱玉球", "朱玉球大礼", "跨服修炼材料", "修炼材料" }));
    EXPECT_EQ(view->nowScore()->text(), "竞技积分：25\n跨服积分：20");

    struct Press {
        int index;
        int act;          // 0: refused
        const char* data; // the prize asked for
    };
    for (const Press& p : { Press { 0, 5, R"({"prizeId":1})" }, Press { 1, 0, nullptr }, Press { 2, 0, nullptr }, Press { 3, 5, R"({"prizeId":4})" } }) {
        const size_t before = gameRequests().size();
        view->rows()[p.index]->onTouchHandler();
        if (p.act) {
            ASSERT_TRUE(waitFor([&] { return gameRequests().size() == before + 1; }));
            EXPECT_EQ(JSON::stringify(lastData(13, p.act)), p.data);
        } else {
            frames(3);
            EXPECT_EQ(gameRequests().size(), before) << p.index;
        }
        Loading::hideLoading();
    }
    auto shown = notices();
    EXPECT_NE(std::find(shown.begin(), shown.end(), PrizeElementRender::SHORT_ARENA), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), PrizeElementRender::SHORT_KUAFU), shown.end());
}

// With the cross-server arena closed to this server the points are the arena's alone, on one
// line, and no cross-server prize is offered.
TEST_F(PkPrizeListViewTest, AClosedCrossServerArenaLeavesOnlyTheArenasPointsAndPrizes)
{
    connect();
    closeCrossServer();
    auto view = prizes(R"({"score": 25, "kuafuScore": 20, "rank": 20, "gainedPrize": []})");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->nowScore()->text(), "竞技积分：25");
    std::vector<std::string> names;
    for (const auto& row : view->rows())
        names.push_back(row->data()["name"].toString());
    EXPECT_EQ(names, (std::vector<std::string> { "秘制朱玉球", "元宝礼包", "朱玉球大礼", "修炼材料" }));
}

// A press at exactly its price asks for the prize, and so does one a point over; a point short it
// is refused with the notice and nothing is sent. Arena prize 1 costs 20 arena points, cross-server
// prize 1 costs 30 cross-server points.
TEST_F(PkPrizeListViewTest, APressAtItsExactPriceAsksForThePrize)
{
    connect();
    auto view = prizes(R"({"score": 20, "kuafuScore": 30, "rank": 20, "gainedPrize": []})");
    ASSERT_TRUE(view);
    struct Case {
        int score, kuafuScore;
        const char* name;
        int act;            // 0: refused
        const char* notice; // told when refused
    };
    const Case cases[] = {
        { 19, 100, "秘制朱玉球", 0, PrizeElementRender::SHORT_ARENA },
        { 20, 0, "秘制朱玉球", 5, nullptr },
        { 21, 0, "秘制朱玉球", 5, nullptr },
        { 100, 29, "跨服修炼材料", 0, PrizeElementRender::SHORT_KUAFU },
        { 0, 30, "跨服修炼材料", 28, nullptr },
        { 0, 31, "跨服修炼材料", 28, nullptr },
    };
    for (const auto& c : cases) {
        auto record = runtime::make<lumo::net::data::arena::ArenaScore>();
        record->fromObject(JSON::parse("{\"score\": " + std::to_string(c.score) + ", \"kuafuScore\": " + std::to_string(c.kuafuScore)
            + ", \"rank\": 20, \"gainedPrize\": []}"));
        view->setData("ArenaScore", Value(record));
        Ref<PrizeElementRender> row;
        for (const auto& r : view->rows())
            if (r->data()["name"].toString() == c.name)
                row = r;
        ASSERT_TRUE(row) << c.name;
        const size_t before = gameRequests().size();
        auto told = [&] {
            auto shown = notices();
            return c.notice ? std::count(shown.begin(), shown.end(), std::string(c.notice)) : 0;
        };
        const auto toldBefore = told();
        row->onTouchHandler();
        if (c.act) {
            ASSERT_TRUE(waitFor([&] { return gameRequests().size() == before + 1; })) << c.name << " " << c.score << "/" << c.kuafuScore;
            EXPECT_EQ(JSON::stringify(lastData(13, c.act)), R"({"prizeId":1})") << c.name;
        } else {
            frames(3);
            EXPECT_EQ(gameRequests().size(), before) << c.name << " " << c.score << "/" << c.kuafuScore;
            EXPECT_EQ(told(), toldBefore + 1) << c.name;
        }
        Loading::hideLoading();
    }
}

// A prize's name and description stand on the list's light ground and read there.
TEST_F(PkPrizeListViewTest, NamesAndDescriptionsReadOnTheLightList)
{
    connect();
    auto view = prizes(R"({"score": 25, "kuafuScore": 20, "rank": 20, "gainedPrize": []})");
    ASSERT_TRUE(view && view->rows().size() >= 3);
    std::vector<std::string> texts;
    for (size_t i = 0; i < 3; ++i) {
        texts.push_back(view->rows()[i]->data()["name"].toString());
        texts.push_back(view->rows()[i]->data()["desc"].toString());
    }
    EXPECT_EQ(texts[1], "船员训练用的朱玉球");
    frames(2);
    EXPECT_EQ(faint_texts::faint(*engine, texts), std::vector<std::string>());
}

// Every prize of both tables gained: the list stays empty under the points, nothing undefined.
TEST_F(PkPrizeListViewTest, AllPrizesGainedLeaveAnEmptyList)
{
    auto record = runtime::make<lumo::net::data::arena::ArenaScore>();
    record->fromObject(JSON::parse(R"({"score": 480, "kuafuScore": 90, "rank": 20, "gainedPrize": [1, 2, 3, 4]})"));
    center()->saveClintData("ArenaScore", Value(record));
    auto view = viewOf<PkPrizeListView>(openArena(1), 1);
    ASSERT_TRUE(view && waitFor([&] { return view->nowScore() && !view->nowScore()->text().empty(); }));
    EXPECT_TRUE(view->rows().empty());
    EXPECT_EQ(view->nowScore()->text(), "竞技积分：480\n跨服积分：90");
    expectPicture("prize_empty");
}

// The result names the item by its record, or gold, silver or the bare id; exchanging again asks
// for the same prize.
TEST_F(PkPrizeListViewTest, TheResultPopUpNamesItsItemAndExchangesAgain)
{
    struct Case {
        int itemId;
        const char* name;
    };
    for (const Case& c : { Case { 25070001, "秘制朱玉球" }, Case { -1, "元宝" }, Case { -2, "苏兰" }, Case { 99999999, "99999999" } })
        EXPECT_EQ(PkPrizeGetResultPop::itemName(c.itemId), c.name) << c.itemId;

    connect();
    auto pop = runtime::make<PkPrizeGetResultPop>(JSON::parse(R"({"prizeId": 3, "itemId": -1, "itemCount": 25})"));
    ASSERT_TRUE(showPopUp(pop));
    EXPECT_EQ(pop->titleDesc()->text(), "恭喜船长！此次兑换获得25个秘制朱玉球！");
    EXPECT_EQ(pop->nameField()->text(), "元宝");
    EXPECT_EQ(pop->countField()->text(), "拥有数量:0");
    pop->goonButton()->dispatchEventWith("triggered");
    ASSERT_TRUE(waitFor([&] { return sent(13, 5) == 1; }));
    EXPECT_EQ(JSON::stringify(lastData(13, 5)), R"({"prizeId":3})");
    EXPECT_FALSE(toolkit::core::PopUpManager::isPopUp(pop.get()));
}

}
