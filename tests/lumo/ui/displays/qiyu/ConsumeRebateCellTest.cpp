// The consumption-rebate cell: its time line, tiers by spending, claims.

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/huodong/ConsumeHuodongGainRes.h"
#include "lumo/net/data/huodong/ConsumeHuodongQueryRes.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/entry/EntryGolden.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/qiyu/ConsumeRebateCell.h"
#include "lumo/ui/displays/qiyu/GiftsCell.h"
#include "runtime/JSON.h"

using lumo::game::dataCenter::ClientDataType;
using lumo::ui::displays::qiyu::ConsumeRebateCell;
using lumo::ui::displays::qiyu::GiftTier;

namespace {

// Turns JSON into the typed query record by the record's own fromObject, so the tests also cover
// how remain, consume and nodes are read.
runtime::Value rebate(const std::string& json)
{
    auto record = runtime::make<lumo::net::data::huodong::ConsumeHuodongQueryRes>();
    record->fromObject(runtime::JSON::parse(json));
    return runtime::Value(record);
}

class ConsumeRebateCellTest : public dialog_test::DialogTest {
protected:
    // The record is set before the cell is on the stage or built, so the cell has to keep it and
    // draw it once its parts exist.
    runtime::Ref<ConsumeRebateCell> shown(const runtime::Value& record)
    {
        auto cell = runtime::make<ConsumeRebateCell>();
        cell->setData(ClientDataType::CONSUME_REBATE_QUERY.name, record);
        engine->stage()->addChild(cell);
        cell->createUIWidthData();
        EXPECT_TRUE(waitFor([&] { return cell->built(); }, 5000));
        return cell;
    }
    // Lists the button states in tier order, which lets one comparison check each tier's state and
    // the number of tiers together.
    static std::vector<int32_t> states(const ConsumeRebateCell& cell)
    {
        std::vector<int32_t> found;
        for (const auto& tier : cell.tiers())
            found.push_back(tier->btnState());
        return found;
    }
};

// Spent 300: a tier of 100 claimed, 300 ready, 300 again ready, 500 locked, 200 with an odd state.
const char* kTiers = R"({"remain": 7200, "consume": 300, "nodes": [{"amount": 100, "fetched": 1}, {"amount": 300, "fetched": 0},
    {"amount": 300, "fetched": 0}, {"amount": 500, "fetched": 0}, {"amount": 200, "fetched": 2}]})";

TEST(ConsumeRebateTime, TheTimeLineByTheSecondsLeft)
{
    struct Case {
        int32_t remain;
        const char* text;
    };
    // 7325 seconds are 2 hours, 2 minutes and 5 seconds, and the seconds are dropped. Anything
    // below a minute has its own wording. A negative value means the activity is over but rewards
    // can still be claimed for that long: 90061 is 86400 + 3600 + 60 + 1, so 1 day, 1 hour and 1
    // minute.
    for (auto c : { Case { 7325, "活动剩余2小时2分钟" }, Case { 30, "活动将在1分钟之内结束" }, Case { 0, "活动已结束" },
             Case { -90061, "活动已结束，请在1天1小时1分钟内领取奖励~" } })
        EXPECT_EQ(ConsumeRebateCell::timeText(c.remain), c.text) << c.remain;
}

TEST_F(ConsumeRebateCellTest, TiersTakeTheirStateFromTheSpending)
{
    auto cell = shown(rebate(kTiers));
    // An unclaimed tier is ready when its amount is no more than the spending, so 300 against 300
    // is ready and 500 is locked. A fetched value other than 0 or 1 is passed through unchanged as
    // the state, here 2.
    EXPECT_EQ(states(*cell), (std::vector<int32_t> { GiftTier::CLAIMED, GiftTier::READY, GiftTier::READY, GiftTier::LOCKED, 2 }));
    // The odd state leaves a new tier as it was made: claimed mark shown, no button.
    const auto& odd = *cell->tiers()[4];
    EXPECT_FALSE(odd.btn()->visible());
    EXPECT_TRUE(odd.gettedImg()->visible());
    EXPECT_EQ(cell->tiers()[3]->thresholdTf()->text(), "500");
    EXPECT_EQ(cell->consumeAmountTf()->text(), "活动期间累计消费：300");
    EXPECT_GT(cell->goldIcon()->x(), cell->consumeAmountTf()->x());
    // 7200 seconds are exactly two hours with no minutes left over, and the line then closes with
    // 0 seconds instead.
    EXPECT_EQ(cell->timeTf()->text(), "活动剩余2小时0秒");
    // Over: no tier at all; fewer tiers drop the surplus.
    cell->setData(ClientDataType::CONSUME_REBATE_QUERY.name, rebate(R"({"remain": -60, "consume": 0, "nodes": [{"amount": 1}]})"));
    EXPECT_EQ(cell->tiers().size(), 1u);
    // A remain of exactly 0 leaves no claim time, so the tiers go even though the record still
    // carries a node.
    cell->setData(ClientDataType::CONSUME_REBATE_QUERY.name, rebate(R"({"remain": 0, "consume": 0, "nodes": [{"amount": 1}]})"));
    EXPECT_TRUE(cell->tiers().empty());
    EXPECT_EQ(cell->timeTf()->text(), "活动已结束");
    // Lets the changed cell be drawn before the stage is compared with the stored picture.
    frames(2);
    EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "rebate_over", "lumo/golden/activities"), "");
}

TEST_F(ConsumeRebateCellTest, AClaimGoesFromAReadyTierAndItsReplyMarksTheFirstMatch)
{
    connect();
    auto cell = shown(rebate(kTiers));
    // The locked tier is tapped before the ready one. If it sent a claim too, the count below
    // would be 2 and one of the amounts would be 500.
    tapOn(*cell->tiers()[3]->btn());
    tapOn(*cell->tiers()[1]->btn());
    ASSERT_TRUE(waitFor([&] {
        for (auto& request : server.requestsTo("cmd.php")) {
            if (request.queryValue("moduleId") == "28" && request.queryValue("actId") == "12")
                return true;
        }
        return false;
    }));
    // Counting starts after the wait has seen a claim, and each claim found must carry the amount
    // of the tapped tier.
    size_t claims = 0;
    for (auto& request : server.requestsTo("cmd.php")) {
        if (request.queryValue("moduleId") == "28" && request.queryValue("actId") == "12") {
            ++claims;
            EXPECT_EQ(runtime::JSON::parse(request.formValue("data"))["amount"].toInt32(), 300);
        }
    }
    EXPECT_EQ(claims, 1u);
    auto gain = runtime::make<lumo::net::data::huodong::ConsumeHuodongGainRes>();
    // Two ready tiers share the amount 300 and the reply names only the amount. The first match
    // turns to claimed and the second stays ready, so one reply never uses up both.
    gain->amount = 300;
    // The reply comes in through the same setData as the query record; the type name is what tells
    // the cell to mark a tier and show the notice instead of redrawing from a full record.
    cell->setData(ClientDataType::CONSUME_REBATE_GAIN.name, runtime::Value(gain));
    EXPECT_EQ(states(*cell), (std::vector<int32_t> { GiftTier::CLAIMED, GiftTier::CLAIMED, GiftTier::READY, GiftTier::LOCKED, 2 }));
    auto said = notices();
    EXPECT_NE(std::find(said.begin(), said.end(), "领取成功，请到背包查看！"), said.end());
}

}
