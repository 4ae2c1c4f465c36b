#include <gtest/gtest.h>

#include "../pk/ArenaTestSupport.h"
#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/arena/ArenaPanel.h"
#include "lumo/net/data/arena/ReportList.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQCell.h"
#include "lumo/ui/displays/FaintTexts.h"
#include "lumo/ui/displays/kuafu/KuaFuPkListRender.h"
#include "lumo/ui/displays/kuafu/KuaFuPkView.h"
#include "lumo/ui/displays/kuafu/ZhanBaoListRender.h"
#include "lumo/ui/displays/kuafu/ZhanBaoView.h"
#include "lumo/ui/displays/pk/ArenaRowBase.h"

using lumo::ui::components::listRender::ArenaRowBase;
using lumo::ui::displays::kuafu::KuaFuPkListRender;
using lumo::ui::displays::kuafu::KuaFuPkView;
using lumo::ui::displays::kuafu::ZhanBaoListRender;
using lumo::ui::displays::kuafu::ZhanBaoView;
using runtime::Ref;
using runtime::Value;

namespace {

std::string crossPanel(int rank, int open)
{
    return R"({"rank": )" + std::to_string(rank) + R"(, "score": 90, "challenge": 3, "level": 25, "open": )" + std::to_string(open)
        + R"(, "attrs": [2, 1, 0, 3],
  "showPlayers": [{"serverid": 2001, "playerid": 1, "name": "top", "level": 60, "rank": 1, "faces": [10010007], "attrs": [5, 5, 4, 5]}],
  "challengePlayers": [
    {"serverid": 1002, "playerid": 14, "name": "r14", "rank": 14, "faces": [10010005], "attrs": [1, 0, 0, 0]},
    {"serverid": 1002, "playerid": 15, "name": "r15", "rank": 15, "faces": [10010005], "attrs": [1, 0, 0, 0]},
    {"serverid": 1002, "playerid": 19, "name": "r19", "rank": 19, "faces": [10010005], "attrs": [1, 0, 0, 0]},
    {"serverid": 1002, "playerid": 96, "name": "r96", "rank": 96, "faces": [10010005], "attrs": [1, 0, 0, 0]},
    {"serverid": 1002, "playerid": 100, "name": "r100", "rank": 100, "faces": [10010005], "attrs": [1, 0, 0, 0]}],
  "weakPlayers": [{"serverid": 1005, "playerid": 21, "name": "w21", "rank": 21, "faces": [], "attrs": [0, 0, 0, 0]}]})";
}

class KuaFuPkViewTest : public arena_test::ArenaTest {
protected:
    Ref<KuaFuPkView> crossServer(const std::string& panel)
    {
        connect();
        server.replyAction(13, 21, panel);
        auto view = viewOf<KuaFuPkView>(openArena(2), 2);
        EXPECT_TRUE(rowsIn(view));
        return view;
    }

    // Whether each row of the view would show its button, by the rows' names.
    std::vector<std::pair<std::string, bool>> buttons(const Ref<KuaFuPkView>& view)
    {
        std::vector<std::pair<std::string, bool>> found;
        for (int i = 0; i < view->list()->dataProvider()->length(); ++i) {
            auto r = runtime::make<KuaFuPkListRender>();
            Value data = view->list()->dataProvider()->getItemAt(i);
            r->setData(data);
            found.emplace_back(data["type"].toString() == "me" ? "me" : data["name"].toString(), bool(r->button()));
            r->dispose();
        }
        return found;
    }
};

// "[zone区]name" for a zone other than 0 (server id mod 1000), cut to its first units.
TEST(ArenaZoneNames, TheZoneLeadsAndTheWholeIsCut)
{
    struct Case {
        int serverid;
        const char* name;
        int limit;
        const char* shown;
    };
    for (const Case& c : { Case { 1001, "江映雪", 13, "[1区]江映雪" }, Case { 1000, "江映雪", 13, "江映雪" },
             Case { 0, "深海巨兽", 10, "深海巨兽" }, Case { 3002, "名字特别长的一位跨服船长啊", 13, "[2区]名字特别长的一位跨" },
             Case { 1003, "abcdefghijkl", 10, "[3区]abcdef" } })
        EXPECT_EQ(ArenaRowBase::zoneName(c.serverid, c.name, c.limit), c.shown) << c.serverid << " " << c.name;
}

// Ranked 20, an attack row has its button only within the five places above (15 to 19); the
// top row offers the line-up; weaker rows nothing. The own row comes to the top.
TEST_F(KuaFuPkViewTest, OnlyTheFivePlacesAboveCanBeAttacked)
{
    auto view = crossServer(crossPanel(20, 1));
    ASSERT_TRUE(view);
    EXPECT_EQ(buttons(view), (std::vector<std::pair<std::string, bool>> { { "top", true }, { "r14", false }, { "r15", true },
                                 { "r19", true }, { "r96", false }, { "r100", false }, { "me", true }, { "w21", false } }));
    // The first row in view is whole, not the foot of a row mostly out of view, and the own
    // row is in view under it.
    const auto shown = rowsInView(view);
    EXPECT_NEAR(shown.firstTop, shown.listTop, 1) << shown.first;
    EXPECT_GE(shown.meTop, shown.listTop);
    EXPECT_LE(shown.meFoot, shown.listFoot);
    EXPECT_TRUE(view->jiliButton() && view->jiliButton()->visible());
}

// The five places above the player's own rank, at each end: ranked 1 nothing lies above, ranked
// 19 the place 5 above (14) is in and the own rank (19) is not, ranked 97 or 101 the unranked's
// window 96 to 100 shifts with it.
TEST_F(KuaFuPkViewTest, TheAttackWindowAtItsEnds)
{
    auto view = crossServer(crossPanel(20, 1));
    ASSERT_TRUE(view);
    struct Case {
        int rank;
        std::vector<bool> attack; // r14, r15, r19, r96, r100
    };
    const Case cases[] = {
        { 1, { false, false, false, false, false } },
        { 19, { true, true, false, false, false } },
        { 20, { false, true, true, false, false } },
        { 97, { false, false, false, true, false } },
        { 101, { false, false, false, true, true } },
        { 105, { false, false, false, false, true } },
    };
    for (const auto& c : cases) {
        auto panel = runtime::make<lumo::net::data::arena::ArenaPanel>();
        panel->fromObject(runtime::JSON::parse(crossPanel(c.rank, 1)));
        view->setData("kuaFuPkPlayer", Value(panel));
        std::vector<bool> attack;
        for (const auto& [name, button] : buttons(view)) {
            if (name.size() > 1 && name[0] == 'r')
                attack.push_back(button);
        }
        EXPECT_EQ(attack, c.attack) << "ranked " << c.rank;
    }
}

// Only another player's row takes a touch: not the own row, not an opponent of no server.
TEST_F(KuaFuPkViewTest, TheOwnRowAndAComputersRowTakeNoTouch)
{
    auto view = crossServer(crossPanel(20, 1));
    ASSERT_TRUE(view);
    std::string withComputer = crossPanel(20, 1);
    const std::string weak = R"({"serverid": 1005, "playerid": 21)";
    ASSERT_NE(withComputer.find(weak), std::string::npos);
    withComputer.replace(withComputer.find(weak), weak.size(), R"({"serverid": 0, "playerid": 21)");
    auto panel = runtime::make<lumo::net::data::arena::ArenaPanel>();
    panel->fromObject(runtime::JSON::parse(withComputer));
    view->setData("kuaFuPkPlayer", Value(panel));
    std::vector<std::pair<std::string, bool>> hot;
    for (int i = 0; i < view->list()->dataProvider()->length(); ++i) {
        auto r = runtime::make<KuaFuPkListRender>();
        Value data = view->list()->dataProvider()->getItemAt(i);
        r->setData(data);
        hot.emplace_back(data["type"].toString() == "me" ? "me" : data["name"].toString(), bool(r->hotArea()));
        r->dispose();
    }
    EXPECT_EQ(hot, (std::vector<std::pair<std::string, bool>> { { "top", true }, { "r14", true }, { "r15", true }, { "r19", true },
                       { "r96", true }, { "r100", true }, { "me", false }, { "w21", false } }));
}

// Unranked, the player counts as 101: ranks 96 to 100 can be attacked and the list does not
// scroll. While the arena is closed no row but the own one has a button and encouragement hides.
TEST_F(KuaFuPkViewTest, UnrankedAndClosedArenas)
{
    auto view = crossServer(crossPanel(0, 1));
    ASSERT_TRUE(view);
    EXPECT_EQ(buttons(view), (std::vector<std::pair<std::string, bool>> { { "top", true }, { "r14", false }, { "r15", false },
                                 { "r19", false }, { "r96", true }, { "r100", true }, { "me", true }, { "w21", false } }));
    EXPECT_DOUBLE_EQ(view->list()->verticalScrollPosition(), 0);
    expectPicture("kuafu_unranked");

    auto closed = runtime::make<lumo::net::data::arena::ArenaPanel>();
    closed->fromObject(runtime::JSON::parse(crossPanel(20, 0)));
    view->setData("kuaFuPkPlayer", Value(closed));
    EXPECT_EQ(buttons(view), (std::vector<std::pair<std::string, bool>> { { "top", false }, { "r14", false }, { "r15", false },
                                 { "r19", false }, { "r96", false }, { "r100", false }, { "me", true }, { "w21", false } }));
    EXPECT_FALSE(view->jiliButton()->visible());
    expectPicture("kuafu_closed");
}

// The better (smaller, non-zero) rank wins; with both unranked the challenger.
TEST(ZhanBaoWinBadge, TheBetterRankWins)
{
    struct Case {
        int rank1, rank2, side;
    };
    for (const Case& c : { Case { 3, 7, 1 }, Case { 7, 3, 2 }, Case { 0, 5, 2 }, Case { 5, 0, 1 }, Case { 0, 0, 1 }, Case { 4, 4, 2 } })
        EXPECT_EQ(ZhanBaoListRender::winnerSide(c.rank1, c.rank2), c.side) << c.rank1 << " vs " << c.rank2;
}

// A report of the player's own fight takes the own background and the own badge on the player's
// side only; a side of no server shows its face framed.
TEST_F(KuaFuPkViewTest, ReportRowsMarkThePlayerAndComputers)
{
    center()->playerId = 10001;
    connect();
    server.replyAction(13, 22, R"({"reports": [
      {"challenger": {"sid": 2001, "pid": 30001, "name": "far", "level": 60, "faces": "10010007,10010008"},
       "defender": {"sid": 1, "pid": 10001, "name": "me", "level": 25, "faces": "10010001"}, "rank1": 3, "rank2": 7, "reportId": 9101},
      {"challenger": {"sid": 1002, "pid": 30014, "name": "x", "level": 28, "faces": "10010005"},
       "defender": {"sid": 0, "pid": 0, "name": "beast", "level": 55, "faces": "1005"}, "rank1": 7, "rank2": 3, "reportId": 9102},
      {"challenger": {"sid": 1002, "pid": 30014, "name": "x", "level": 28, "faces": "10010005"}, "defender": null, "reportId": 9103},
      {"challenger": {"sid": 1003, "pid": 30015, "name": "abcdefghijkl", "level": 28, "faces": "10010005"},
       "defender": {"sid": 1000, "pid": 30016, "name": "江映雪", "level": 30, "faces": "10010006"}, "rank1": 4, "rank2": 6, "reportId": 9104}]})");
    auto view = viewOf<ZhanBaoView>(openArena(3), 3);
    ASSERT_TRUE(rowsIn(view));
    auto rowOf = [&](int i) {
        auto r = runtime::make<ZhanBaoListRender>();
        r->setData(view->list()->dataProvider()->getItemAt(i));
        return r;
    };
    auto own = rowOf(0);
    EXPECT_TRUE(own->ownReport());
    EXPECT_FALSE(own->isOwn(1));
    EXPECT_TRUE(own->isOwn(2));
    EXPECT_FALSE(own->piece("hot")) << "the own report takes no touch area";
    auto other = rowOf(1);
    EXPECT_FALSE(other->ownReport());
    EXPECT_TRUE(other->piece("hot"));
    EXPECT_TRUE(std::dynamic_pointer_cast<lumo::ui::components::RoleHeadCell>(other->piece("cell1")));
    EXPECT_TRUE(std::dynamic_pointer_cast<lumo::ui::components::VQCell>(other->piece("cell2")));
    EXPECT_EQ(other->piece("win")->x(), other->piece("rankBg2")->x() + 20 * lumo::common::Constants::uiScale());
    auto broken = rowOf(2);
    EXPECT_TRUE(broken->piece("name1")) << "a report missing a side still shows the side it has";
    // A side's zone and name are cut to ten characters together; zone 0 gives the name alone.
    auto named = rowOf(3);
    auto text = [&](const char* piece) {
        auto field = std::dynamic_pointer_cast<engine::text::TextField>(named->piece(piece));
        return field ? field->text() : std::string("(none)");
    };
    EXPECT_EQ(text("name1"), "[3区]abcdef");
    EXPECT_EQ(text("name2"), "江映雪");

    // The watch button asks for the report.
    other->piece("watch")->dispatchEventWith("triggered");
    ASSERT_TRUE(waitFor([&] { return sent(13, 23) == 1; }));
    EXPECT_EQ(runtime::JSON::stringify(lastData(13, 23)), R"({"reportId":9102})");
}

}

// The reports are asked for each time the tab comes back on the stage, also from the page cache.
TEST_F(KuaFuPkViewTest, ComingBackToTheReportsAsksForThemAgain)
{
    connect();
    server.replyAction(13, 22, R"({"reports": []})");
    auto arena = openArena(3);
    auto view = viewOf<ZhanBaoView>(arena, 3);
    ASSERT_TRUE(view);
    ASSERT_TRUE(waitFor([&] { return sent(13, 22) == 1; }));
    auto* parent = view->parent();
    ASSERT_TRUE(parent);
    view->removeFromParent(false);
    frames(2);
    EXPECT_EQ(sent(13, 22), 1u) << "leaving asks for nothing";
    parent->addChild(view);
    ASSERT_TRUE(waitFor([&] { return sent(13, 22) == 2; })) << "back on the stage it asks again";
    frames(2);
    EXPECT_EQ(sent(13, 22), 2u);
}

// An empty report list, or one that is no list: the tab shows its notice over no rows.
TEST_F(KuaFuPkViewTest, NoReportsLeaveTheListEmpty)
{
    connect();
    for (const char* reply : { R"({"reports": "none"})", R"({"reports": []})" }) {
        server.replyAction(13, 22, reply);
        auto view = viewOf<ZhanBaoView>(openArena(3), 3);
        ASSERT_TRUE(view && view->list());
        frames(5);
        EXPECT_TRUE(!view->list()->dataProvider() || view->list()->dataProvider()->length() == 0) << reply;
    }
    expectPicture("reports_empty");
}

// The ranking's hint and state line and the reports' notice stand on the tab's light content
// and read there.
TEST_F(KuaFuPkViewTest, HeaderLinesReadOnTheLightContent)
{
    auto ranking = crossServer(crossPanel(20, 1));
    ASSERT_TRUE(ranking && ranking->stateField());
    EXPECT_EQ(ranking->stateField()->text(), "当前排名：20         当前剩余挑战次数：3");
    EXPECT_EQ(faint_texts::faint(*engine, { "排名越高，积分奖励越多", "当前排名：" }), std::vector<std::string>());
}

TEST_F(KuaFuPkViewTest, TheReportsNoticeReadsOnTheLightContent)
{
    connect();
    server.replyAction(13, 22, R"({"reports": []})");
    auto reports = viewOf<ZhanBaoView>(openArena(3), 3);
    ASSERT_TRUE(reports && reports->list());
    frames(5);
    EXPECT_EQ(faint_texts::faint(*engine, { "可观看跨服竞技前10名的战斗情况" }), std::vector<std::string>());
}

// Data that reaches a tab before its atlas is kept and draws nothing; once the atlas is in the
// kept data fills the list (and the ranking's state line and encouragement button). Data that
// reaches a tab off the stage changes nothing shown; the tab asks again when it comes back.
TEST_F(KuaFuPkViewTest, DataBeforeTheAtlasWaitsForItAndDataOffTheStageShowsNothing)
{
    using lumo::game::dataCenter::ClientDataType;
    connect();
    server.replyAction(13, 21, crossPanel(20, 1));
    server.replyAction(13, 22, R"({"reports": []})");
    auto panelOf = [](int rank, int open) {
        auto panel = lumo::net::data::makeRecord<lumo::net::data::arena::ArenaPanel>();
        panel->fromObject(runtime::JSON::parse(crossPanel(rank, open)));
        return Value(panel);
    };
    auto reportsOf = [](int count) {
        std::string rows;
        for (int i = 0; i < count; ++i)
            rows += std::string(i ? "," : "") + R"({"challenger": {"sid": 1002, "pid": 3, "name": "x", "level": 28, "faces": "10010005"},
                "defender": {"sid": 1003, "pid": 4, "name": "y", "level": 30, "faces": "10010006"}, "rank1": 4, "rank2": 6, "reportId": )"
                + std::to_string(9000 + i) + "}";
        auto list = lumo::net::data::makeRecord<lumo::net::data::arena::ReportList>();
        list->fromObject(runtime::JSON::parse(R"({"reports": [)" + rows + "]}"));
        return Value(list);
    };
    struct Case {
        const char* tab;
        std::function<Ref<lumo::ui::displays::pk::ArenaListView>()> make;
        const char* key;
        Value early, late;
        int earlyRows;
    };
    const Case cases[] = {
        { "ranking", [] { return Ref<lumo::ui::displays::pk::ArenaListView>(runtime::make<KuaFuPkView>()); },
            ClientDataType::KUAFU_PK_PLAYER.name, panelOf(30, 1), panelOf(40, 0), 8 },
        { "reports", [] { return Ref<lumo::ui::displays::pk::ArenaListView>(runtime::make<ZhanBaoView>()); },
            ClientDataType::KUAFU_PK_ZHANBAO.name, reportsOf(3), reportsOf(5), 3 },
    };
    for (const auto& c : cases) {
        auto view = c.make();
        engine->stage()->addChild(view);
        view->receiveData(c.key, c.early);
        EXPECT_FALSE(view->atlasLoadComplete()) << c.tab;
        EXPECT_FALSE(view->list()) << c.tab << ": nothing is drawn before the atlas";
        ASSERT_TRUE(rowsIn(view)) << c.tab << ": the kept data shows once the atlas is in";
        EXPECT_EQ(view->list()->dataProvider()->length(), c.earlyRows) << c.tab;
        if (auto ranking = std::dynamic_pointer_cast<KuaFuPkView>(view)) {
            EXPECT_EQ(ranking->stateField()->text(), "当前排名：30         当前剩余挑战次数：3");
            ASSERT_TRUE(ranking->jiliButton());
            EXPECT_TRUE(ranking->jiliButton()->visible());
        }
        frames(5);
        const auto shown = view->list()->dataProvider();
        const size_t asked = sent(13, std::string(c.tab) == "ranking" ? 21 : 22);
        view->removeFromParent(false);
        view->receiveData(c.key, c.late);
        frames(2);
        EXPECT_EQ(view->list()->dataProvider(), shown) << c.tab << ": off the stage the list stays";
        if (auto ranking = std::dynamic_pointer_cast<KuaFuPkView>(view))
            EXPECT_EQ(ranking->stateField()->text(), "当前排名：30         当前剩余挑战次数：3");
        engine->stage()->addChild(view);
        EXPECT_TRUE(waitFor([&] { return sent(13, std::string(c.tab) == "ranking" ? 21 : 22) == asked + 1; })) << c.tab;
        view->removeFromParent(true);
    }
}

