/*
 * Drives the crew ordering page: rows are selected and exchanged by taps, and confirming sends the
 * new order or just returns to page "02". The crew is saved in the hub before the page opens, and
 * later crews are handed to the page through setData, as an update would be. Results are read from
 * the shown order, the row states and the requests the test server recorded. Tests that confirm
 * call connect() first.
 */
#include <gtest/gtest.h>

#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/team/BuZhenCell.h"
#include "lumo/ui/displays/team/BuZhenPage.h"
#include "lumo/ui/displays/team/CrewTest.h"
#include "runtime/JSON.h"

namespace team = lumo::ui::displays::team;
using lumo::common::Constants;
using lumo::game::dataCenter::ClientDataType;
using lumo::net::data::player::TeamRes;

namespace {

// The index in the list becomes the member's position: two ids give "teamMember" 0 and 1, each
// role at level 10. An empty list gives an empty members array.
std::string crewOf(const std::vector<int32_t>& ids)
{
    std::string members;
    for (size_t i = 0; i < ids.size(); ++i)
        members += std::string(i ? "," : "") + R"({"teamMember": )" + std::to_string(i) + R"(, "role": {"role_id": )"
            + std::to_string(ids[i]) + R"(, "level": 10}})";
    return R"({"team": {"members": [)" + members + "]}}";
}

// Named like the page it tests, which is therefore written team::BuZhenPage.
class BuZhenPage : public crew_test::CrewTest {
protected:
    runtime::Ref<TeamRes> crew(const std::vector<int32_t>& ids)
    {
        auto res = runtime::make<TeamRes>();
        res->fromObject(runtime::JSON::parse(crewOf(ids)));
        return res;
    }
    runtime::Ref<team::BuZhenPage> open(const std::vector<int32_t>& ids)
    {
        // Saved before the page opens, so that it builds its rows from this crew.
        hub()->data()->saveClintData(ClientDataType::TEAM_RES, crew(ids));
        // Returns null when the page does not open, so tests assert the result before using it.
        if (!openPage("0201"))
            return nullptr;
        frames(2);
        return page<team::BuZhenPage>();
    }
    void tapRow(team::BuZhenCell& row)
    {
        frames(2);
        // 20 units in from the row's left edge, at half its height; the exchange button is tapped
        // separately through tapOn.
        auto at = row.localToGlobal(runtime::geom::Point(20, row.height() / 2));
        touch("began", at.x, at.y);
        touch("ended", at.x, at.y);
        frames(2);
    }
    size_t rearrangements()
    {
        size_t n = 0;
        // Adds 1 for each request with module 9 and action 7, the pair that carries a new order.
        for (const auto& [mod, act] : gameRequests())
            n += mod == 9 && act == 7;
        return n;
    }
    static const std::vector<int32_t> kFive;
};

const std::vector<int32_t> BuZhenPage::kFive { 10010001, 10010002, 10010003, 10010004, 10010005 };

}

TEST_F(BuZhenPage, RowsStandAroundTheMiddleAboveTheButtons)
{
    auto p = open(kFive);
    ASSERT_TRUE(p && p->okBtn());
    ASSERT_EQ(p->cells().size(), 5u);
    const double u = Constants::uiScale();
    // The rows are centred in the space that ends 20 units above the buttons. With five rows of
    // 106 units, the third starts 53 units above the middle and the first 265.
    const double middle = (p->okBtn()->y() - 20 * u) * 0.5;
    EXPECT_NEAR(p->cells()[2]->y(), middle - 0.5 * 106 * u, 0.01);
    EXPECT_NEAR(p->cells()[0]->y(), middle - 2.5 * 106 * u, 0.01);
    EXPECT_EQ(p->shownOrder(), kFive);
}

TEST_F(BuZhenPage, AnExchangeSwapsTwoRowsAndConfirmSendsTheNewOrder)
{
    connect();
    auto p = open(kFive);
    ASSERT_TRUE(p);
    // Refers to the row object, so the checks below stay on it whatever its place in the list.
    auto& first = *p->cells()[1];
    tapRow(first);
    ASSERT_TRUE(waitFor([&] { return first.select(); }, 5000));
    // The selected row offers no exchange with itself; the others do.
    EXPECT_FALSE(first.btnVisible());
    EXPECT_TRUE(p->cells()[3]->btnVisible());
    tapOn(*p->cells()[3]->exchangeBtn());
    // The selection is dropped when the exchange is done, so the new order is read only after
    // that.
    ASSERT_TRUE(waitFor([&] { return !first.select(); }, 5000));
    EXPECT_EQ(p->shownOrder(), (std::vector<int32_t> { 10010001, 10010004, 10010003, 10010002, 10010005 }));
    for (const auto& row : p->cells())
        EXPECT_FALSE(row->select() || row->btnVisible());

    tapOn(*p->okBtn());
    ASSERT_TRUE(waitFor([&] { return rearrangements() == 1; }));
    // The request names the members in the order shown, by role id.
    runtime::Value sentOrder;
    // Exactly one such request was counted above, so the loop finds a single match.
    for (const auto& request : server.requestsTo("cmd.php")) {
        if (request.queryValue("moduleId") == "9" && request.queryValue("actId") == "7")
            sentOrder = runtime::JSON::parse(request.formValue("data"))["role_list"];
    }
    // Stops here if no request matched, before the elements are read.
    ASSERT_TRUE(sentOrder.isArray());
    std::vector<int32_t> ids;
    for (size_t i = 0; i < sentOrder.length(); ++i)
        ids.push_back(sentOrder[i].toInt32());
    EXPECT_EQ(ids, (std::vector<int32_t> { 10010001, 10010004, 10010003, 10010002, 10010005 }));
}

TEST_F(BuZhenPage, AnOrderExchangedBackSendsNothingAndReturns)
{
    connect();
    auto p = open(kFive);
    ASSERT_TRUE(p);
    // The first round swaps rows 1 and 2, the second swaps them back.
    for (int round = 0; round < 2; ++round) {
        tapRow(*p->cells()[1]);
        tapOn(*p->cells()[2]->exchangeBtn());
    }
    EXPECT_EQ(p->shownOrder(), kFive);
    // Tapping the selected row again takes the selection and every exchange button away.
    tapRow(*p->cells()[4]);
    tapRow(*p->cells()[4]);
    for (const auto& row : p->cells())
        EXPECT_FALSE(row->select() || row->btnVisible());

    tapOn(*p->okBtn());
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "02"; }, 20000));
    // Counted after the page has changed, when confirming has run its course.
    EXPECT_EQ(rearrangements(), 0u);
}

TEST_F(BuZhenPage, AShorterCrewTakesTheSurplusRowsAway)
{
    connect();
    auto p = open(kFive);
    ASSERT_TRUE(p);
    p->setData(ClientDataType::TEAM_RES.name, runtime::Value(crew({ 10010003, 10010001 })));
    EXPECT_EQ(p->shownOrder(), (std::vector<int32_t> { 10010003, 10010001 }));
    tapOn(*p->okBtn());
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "02"; }, 20000));
    // The order that came with the update is now the one compared against, so confirming it
    // unchanged sends nothing, though it differs from the crew the page opened with.
    EXPECT_EQ(rearrangements(), 0u);
}

// The selected row leaves with a shorter crew: an exchange offered by a row that stays swaps
// with nothing.
TEST_F(BuZhenPage, ASelectedRowThatLeftExchangesWithNothing)
{
    auto p = open(kFive);
    ASSERT_TRUE(p);
    // Read only up to the setData below, which removes this row.
    auto& leaving = *p->cells()[4];
    tapRow(leaving);
    ASSERT_TRUE(waitFor([&] { return leaving.select(); }, 5000));
    p->setData(ClientDataType::TEAM_RES.name, runtime::Value(crew({ 10010003, 10010001 })));
    ASSERT_EQ(p->cells().size(), 2u);
    // The buttons offered for the old selection are still there after the update, so this tap can
    // really happen.
    ASSERT_TRUE(p->cells()[0]->btnVisible());
    tapOn(*p->cells()[0]->exchangeBtn());
    EXPECT_EQ(p->shownOrder(), (std::vector<int32_t> { 10010003, 10010001 }));
}

TEST_F(BuZhenPage, ALongCrewPushesTheButtonsIntoTheSpaceLeftBelow)
{
    auto p = open({ 10010001, 10010002, 10010003, 10010004, 10010005, 10010006, 10010007, 10010008, 10010009, 10010010 });
    ASSERT_TRUE(p);
    auto& last = *p->cells().back();
    const double H = Constants::StageHeight;
    // The buttons go halfway into what is left below this edge. With a stage of 960, an edge at
    // 800 and buttons 60 high, 100 units are left and the buttons end 50 above the bottom; with an
    // edge at 950 the rest is negative and counts as 0, so they end at 960.
    const double bottom = last.y() + last.height();
    ASSERT_GT(bottom, (p->okBtn()->y() - 20 * Constants::uiScale()) * 0.5);
    // The middle of what is left below the last row, or the very bottom when nothing is left.
    EXPECT_NEAR(p->okBtn()->y() + p->okBtn()->height(), H - std::max(0, int32_t(H - bottom - p->okBtn()->height()) >> 1), 1);
    EXPECT_EQ(p->cancelBtn()->y(), p->okBtn()->y());
}
