// The continuous-login cell and its day rows: order, states, claims and reward taps.

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/huodong/ContinuousLoginPrizeResult.h"
#include "lumo/net/data/huodong/ContinuousLoginQueryResult.h"
#include "lumo/ui/components/ItemIcon2.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/qiyu/ContinuousLandingCell.h"
#include "lumo/ui/displays/qiyu/ContinuousLandingListRender.h"
#include "runtime/JSON.h"
#include "toolkit/data/ListCollection.h"

using lumo::game::dataCenter::ClientDataType;
using lumo::ui::displays::qiyu::ContinuousLandingCell;
using lumo::ui::displays::qiyu::ContinuousLandingListRender;

namespace {

// Builds a query reply from JSON text. The id is assigned after fromObject, so the caller's id
// stands whatever the JSON holds. Claims carry that id back, which is how "old1" turns up in
// "old1/3".
runtime::Value query(const std::string& id, const char* json)
{
    auto record = runtime::make<lumo::net::data::huodong::ContinuousLoginQueryResult>();
    record->fromObject(runtime::JSON::parse(json));
    record->huoDongId = id;
    return runtime::Value(record);
}

// Days keyed out of order; day "2" has no state.
const char* kThreeDays = R"({"loginDay": 3, "info": {"desc": "连续登录", "beginTime": "0", "endTime": "0"},
    "gainInfo": {"1": 2, "3": 1},
    "actions": {"10": {"1": {"type": "yuanBao", "count": 5}}, "2": {"1": {"type": "item", "id": 24010001, "count": 0}},
        "1": {"2": {"type": "yuanBao", "count": 7}, "1": {"type": "yinBi", "count": 5000}}}})";

class ContinuousLandingCellTest : public dialog_test::DialogTest {
protected:
    // Builds a cell on the stage and waits until it reports itself built. With no argument the
    // record stays undefined and setData is skipped, which gives a cell that has had no query
    // reply yet. A wait that runs out is only recorded as a failure: the cell is still returned,
    // so callers check what they need before using it.
    runtime::Ref<ContinuousLandingCell> shown(const runtime::Value& record = runtime::Value())
    {
        auto cell = runtime::make<ContinuousLandingCell>();
        if (!record.isUndefined())
            cell->setData(ClientDataType::CONTINUOUS_LANDING_RESULT.name, record);
        engine->stage()->addChild(cell);
        cell->createUIWidthData();
        EXPECT_TRUE(waitFor([&] { return cell->built(); }, 5000));
        frames(3);
        return cell;
    }
    // Looks the rows up in the display tree afresh on each call. The tree's order need not be the
    // days' order, so they are sorted by their "day" value, and index 0 is the first day shown.
    std::vector<runtime::Ref<ContinuousLandingListRender>> rows(ContinuousLandingCell& cell)
    {
        std::vector<runtime::Ref<ContinuousLandingListRender>> found;
        collect(*cell.list(), found);
        std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a->data()["day"].toInt32() < b->data()["day"].toInt32(); });
        return found;
    }
    // Walks the tree depth first. A row is tested for before a plain container and is not searched
    // inside; children that are neither are passed over.
    void collect(engine::display::DisplayObjectContainer& parent, std::vector<runtime::Ref<ContinuousLandingListRender>>& found)
    {
        for (int32_t i = 0; i < parent.numChildren(); ++i) {
            auto child = parent.getChildAt(i);
            if (auto row = std::dynamic_pointer_cast<ContinuousLandingListRender>(child))
                found.push_back(row);
            else if (auto container = std::dynamic_pointer_cast<engine::display::DisplayObjectContainer>(child))
                collect(*container, found);
        }
    }
    // Picks the claims out of the recorded requests by module 20 and action 12 and writes each as
    // "id/position", in the order of the log. One string thus checks both the activity and the day
    // claimed.
    std::vector<std::string> claims() const
    {
        std::vector<std::string> sent;
        for (auto& request : server.requestsTo("cmd.php")) {
            if (request.queryValue("moduleId") == "20" && request.queryValue("actId") == "12") {
                auto data = runtime::JSON::parse(request.formValue("data"));
                sent.push_back(data["huoDongId"].toString() + "/" + data["pos"].toString());
            }
        }
        return sent;
    }
};

TEST(ContinuousLandingRules, RewardIconsAndPeriods)
{
    struct Icon {
        const char* reward;
        int32_t id;
    };
    // The type decides before the id: silver with "id": 9 still gives -2, and gold without an id
    // gives -1. An item gives its own id, and an array with no type falls to 0.
    for (auto c : { Icon { R"({"type": "yinBi", "id": 9, "count": 1})", -2 }, Icon { R"({"type": "yuanBao", "count": 1})", -1 },
             Icon { R"({"type": "item", "id": 24010001})", 24010001 }, Icon { "[]", 0 } })
        EXPECT_EQ(ContinuousLandingListRender::iconIdOf(runtime::JSON::parse(c.reward)), c.id) << c.reward;
    struct Period {
        const char* info;
        const char* text;
    };
    // "0" for both times, no times and an array in place of an object all give an empty text, so a
    // line with blank dates does not appear.
    for (auto c : { Period { R"({"beginTime": "0", "endTime": "0"})", "" }, Period { R"({"desc": "x"})", "" }, Period { "[1]", "" },
             Period { R"({"beginTime": "3月1日", "endTime": "3月7日"})", "活动时间从3月1日到3月7日" } })
        EXPECT_EQ(ContinuousLandingCell::periodText(runtime::JSON::parse(c.info)), c.text) << c.info;
}

TEST_F(ContinuousLandingCellTest, DaysFollowTheirKeysAsNumbersWithTheServersStates)
{
    // The keys stand as "10", "2", "1" in the JSON. Sorted as strings "10" would come before "2";
    // as numbers it comes last and becomes the third day.
    auto cell = shown(query("new", kThreeDays));
    ASSERT_TRUE(cell && cell->list());
    EXPECT_EQ(cell->loginDays()->text(), "您已连续登录3天");
    EXPECT_EQ(cell->descTf()->text(), "连续登录");
    EXPECT_EQ(cell->timeTf()->text(), "");
    // The description and period stand on the hub's mid-tone backdrop: black, as the days line.
    EXPECT_EQ(cell->descTf()->color(), 0x000000u);
    EXPECT_EQ(cell->timeTf()->color(), 0x000000u);
    // Without a period the list starts under the description's text.
    EXPECT_NEAR(cell->list()->y(), cell->descTf()->y() + cell->descTf()->textBounds().height + 10 * lumo::common::Constants::uiScale(), 0.01);
    auto shownRows = rows(*cell);
    ASSERT_EQ(shownRows.size(), 3u);
    // States go by position: day 1 claimed, day 2 not reached, day 3 (key "10") ready.
    EXPECT_FALSE(shownRows[0]->btn()->visible());
    // gainInfo has 2 for "1" and 1 for "3". The third row's key is "10", so its state is found
    // only when the lookup uses the row's position, 3.
    EXPECT_TRUE(shownRows[0]->hasGetted()->visible());
    EXPECT_TRUE(shownRows[1]->btn()->visible());
    // A day with no entry in gainInfo keeps its button in sight but disabled, unlike a claimed
    // day, whose button is hidden.
    EXPECT_FALSE(shownRows[1]->btn()->isEnabled());
    EXPECT_TRUE(shownRows[2]->btn()->isEnabled());
    EXPECT_FALSE(shownRows[2]->hasGetted()->visible());
    // The label is the position too: 3, not the key 10.
    EXPECT_EQ(shownRows[2]->dayTf()->text(), "3");
    // Rewards by their keys as numbers; a count of 0 has no badge.
    ASSERT_EQ(shownRows[0]->items().size(), 2u);
    // The JSON lists reward "2" before "1"; in number order the silver (-2) comes first and the
    // gold (-1) second.
    EXPECT_EQ(shownRows[0]->items()[0]->itemId(), -2);
    EXPECT_EQ(shownRows[0]->items()[1]->itemId(), -1);
    ASSERT_EQ(shownRows[1]->items().size(), 1u);
    EXPECT_FALSE(shownRows[1]->items()[0]->numBg());
}

TEST_F(ContinuousLandingCellTest, AClaimNamesTheDayByPositionAndTheRecordRedrawsTheRows)
{
    connect();
    auto cell = shown(query("old1", kThreeDays));
    ASSERT_TRUE(cell);
    auto shownRows = rows(*cell);
    ASSERT_EQ(shownRows.size(), 3u);
    // The disabled day is tapped first. Had that tap sent anything, the list of claims below would
    // hold "old1/2" as well and the comparison would fail.
    tapOn(*shownRows[1]->btn());
    tapOn(*shownRows[2]->btn());
    ASSERT_TRUE(waitFor([&] { return !claims().empty(); }));
    EXPECT_EQ(claims(), (std::vector<std::string> { "old1/3" }));
    auto prize = runtime::make<lumo::net::data::huodong::ContinuousLoginPrizeResult>();
    // The prize reply carries only the new states, with "3" moved from 1 to 2. The days and
    // rewards must come from the query record the cell already has.
    prize->gainInfo = runtime::JSON::parse(R"({"1": 2, "3": 2})");
    cell->setData(ClientDataType::CONTINUOUS_PRIZE_RESULT.name, runtime::Value(prize));
    frames(3);
    // The rows are collected again because the redraw may have replaced the ones held from before.
    shownRows = rows(*cell);
    ASSERT_EQ(shownRows.size(), 3u);
    EXPECT_TRUE(shownRows[2]->hasGetted()->visible());
}

TEST_F(ContinuousLandingCellTest, APrizeBeforeAnyQueryAndAMalformedInfoDrawNothingFalse)
{
    auto cell = shown();
    ASSERT_TRUE(cell);
    auto prize = runtime::make<lumo::net::data::huodong::ContinuousLoginPrizeResult>();
    prize->gainInfo = runtime::JSON::parse(R"({"1": 2})");
    cell->setData(ClientDataType::CONTINUOUS_PRIZE_RESULT.name, runtime::Value(prize));
    // A prize reply has states but no days, so it must not make a record by itself or draw any
    // rows.
    EXPECT_FALSE(cell->record());
    EXPECT_TRUE(rows(*cell).empty());
    // Here info is a string and actions an array where objects are expected; both must read as
    // empty, leaving blank texts and no rows.
    cell->setData(ClientDataType::CONTINUOUS_LANDING_RESULT.name, query("new", R"({"loginDay": 1, "info": "broken", "actions": []})"));
    EXPECT_EQ(cell->descTf()->text(), "");
    EXPECT_EQ(cell->timeTf()->text(), "");
    EXPECT_TRUE(rows(*cell).empty());
}

TEST_F(ContinuousLandingCellTest, TappingSilverShowsItsAmountWithoutAWindow)
{
    auto cell = shown(query("new", kThreeDays));
    ASSERT_TRUE(cell);
    auto shownRows = rows(*cell);
    ASSERT_FALSE(shownRows.empty());
    ASSERT_FALSE(shownRows[0]->items().empty());
    // Day 1's first reward is the silver, 5000 of it, by the key order checked above. Its tap
    // answers with a notice; the pop-up count makes sure no item window opens besides.
    tapOn(*shownRows[0]->items()[0]);
    auto said = notices();
    EXPECT_NE(std::find(said.begin(), said.end(), "5000苏兰"), said.end());
    EXPECT_EQ(popUpCount(), 0u);
}

}
