// The invitation cell: the code line, the tiers' states and places, claims and rebuilds.

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/huodong/ConsumeHuodongGainRes.h"
#include "lumo/net/data/huodong/InvPrizeQueryRes.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/qiyu/GiftsCell2.h"
#include "lumo/ui/displays/qiyu/InvPrizeCell.h"
#include "runtime/JSON.h"

using lumo::game::dataCenter::ClientDataType;
using lumo::ui::displays::qiyu::GiftsCell2;
using lumo::ui::displays::qiyu::GiftTier;
using lumo::ui::displays::qiyu::InvPrizeCell;

namespace {

// Parses the JSON through the record's own fromObject, so missing or malformed fields take the
// same path as in a reply.
runtime::Value invitations(const char* json)
{
    auto record = runtime::make<lumo::net::data::huodong::InvPrizeQueryRes>();
    record->fromObject(runtime::JSON::parse(json));
    return runtime::Value(record);
}

const char* kThreeTiers = R"({"invid": "K7Q2", "nodes": [
    {"tasknum": 3, "complete": 1, "fetched": 0, "prizes": [{"itemid": 24010001, "quantity": 2}]},
    {"tasknum": 5, "complete": 5, "fetched": 0, "prizes": []},
    {"tasknum": 8, "complete": 9, "fetched": 1, "prizes": []}]})";

// Tests of the cell with its record given before it is built. Replies given afterwards go through
// setData on the same cell and must update the tiers in place.
class InvPrizeCellTest : public dialog_test::DialogTest {
protected:
    runtime::Ref<InvPrizeCell> shown(const runtime::Value& record)
    {
        auto cell = runtime::make<InvPrizeCell>();
        cell->setData(ClientDataType::INVITATION_CODE_QUERY.name, record);
        engine->stage()->addChild(cell);
        cell->createUIWidthData();
        EXPECT_TRUE(waitFor([&] { return cell->built(); }, 5000));
        return cell;
    }
    // Counts the module 28 requests with the given action. Action "32" is the claim and "31" the
    // query, so the same count shows that a claim went out once and that a rebuild asked nothing.
    size_t sent(const char* act) const
    {
        size_t n = 0;
        for (auto& request : server.requestsTo("cmd.php"))
            n += request.queryValue("moduleId") == "28" && request.queryValue("actId") == act ? 1 : 0;
        return n;
    }
};

TEST_F(InvPrizeCellTest, TiersShareTheStageWidthInEqualSlots)
{
    double u = lumo::common::Constants::uiScale(), w = lumo::common::Constants::StageWidth();
    ASSERT_EQ(w, 640 * u);
    // At scale 1 the stage is 640 wide: 640 / 3 - 100 is 113.33, cut to 113. Slots then step by
    // 113 + 100 = 213 from half a slot in, so the third starts at 56.5 + 2 * 213 = 482.5.
    EXPECT_EQ(GiftTier::slotWidth(3), std::trunc(w / 3 - 100 * u));
    if (u == 1) {
        EXPECT_EQ(GiftTier::slotWidth(3), 113);
        EXPECT_EQ(GiftTier::slotX(0, 113), 56.5);
        EXPECT_EQ(GiftTier::slotX(2, 113), 482.5);
    }
    auto cell = shown(invitations(kThreeTiers));
    ASSERT_EQ(cell->tiers().size(), 3u);
    double slot = GiftTier::slotWidth(3);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(cell->tiers()[static_cast<size_t>(i)]->x(), GiftTier::slotX(i, slot)) << i;
    EXPECT_EQ(cell->codeLine()->text(), "邀请码：K7Q2");
}

TEST_F(InvPrizeCellTest, EachTierShowsItsStateAndWhatIsMissing)
{
    auto cell = shown(invitations(kThreeTiers));
    ASSERT_EQ(cell->tiers().size(), 3u);
    const auto& locked = *cell->tiers()[0];
    // 1 of 3 done is short of the goal, so the tier is locked: its button stays in sight but
    // disabled, and the tip and number pictures tell what is missing.
    EXPECT_EQ(locked.btnState(), GiftTier::LOCKED);
    EXPECT_TRUE(locked.btn()->visible());
    EXPECT_FALSE(locked.btn()->isEnabled());
    EXPECT_TRUE(locked.tipImg());
    EXPECT_TRUE(locked.numImg());
    const auto& ready = *cell->tiers()[1];
    // 5 of 5: reaching the goal exactly is enough.
    EXPECT_EQ(ready.btnState(), GiftTier::READY);
    EXPECT_TRUE(ready.btn()->isEnabled());
    EXPECT_FALSE(ready.tipImg());
    // 9 of 8 done would be ready, but fetched is 1 and that decides first.
    const auto& claimed = *cell->tiers()[2];
    EXPECT_FALSE(claimed.btn()->visible());
    EXPECT_TRUE(claimed.gettedImg()->visible());
    // Fewer tiers drop the surplus; none leaves the code line alone.
    cell->setData(ClientDataType::INVITATION_CODE_QUERY.name, invitations(R"({"invid": "K7Q2", "nodes": [{"tasknum": 1}]})"));
    EXPECT_EQ(cell->tiers().size(), 1u);
    // nodes is a string and invid is absent: no tiers remain from the reply before, and the code
    // line keeps its label with nothing after it.
    cell->setData(ClientDataType::INVITATION_CODE_QUERY.name, invitations(R"({"nodes": "broken"})"));
    EXPECT_TRUE(cell->tiers().empty());
    EXPECT_EQ(cell->codeLine()->text(), "邀请码：");
}

TEST_F(InvPrizeCellTest, AReadyTierClaimsByPositionAndTheReplyMarksIt)
{
    connect();
    auto cell = shown(invitations(kThreeTiers));
    ASSERT_EQ(cell->tiers().size(), 3u);
    // The locked tier is tapped before the ready one; only the second tap may send a claim.
    tapOn(*cell->tiers()[0]->btn());
    tapOn(*cell->tiers()[1]->btn());
    ASSERT_TRUE(waitFor([&] { return sent("32") == 1; }));
    for (auto& request : server.requestsTo("cmd.php")) {
        if (request.queryValue("actId") == "32") {
            // The index counts from 0, so the second tier sends 1, not its tasknum of 5.
            EXPECT_EQ(runtime::JSON::parse(request.formValue("data"))["index"].toInt32(), 1);
        }
    }
    auto gain = runtime::make<lumo::net::data::huodong::ConsumeHuodongGainRes>();
    // The reply names a tier by its tasknum. 42 matches none of 3, 5 and 8, so no tier changes and
    // no notice is given; 5 matches the second tier. The single notice counted below covers both
    // replies.
    gain->amount = 42;
    cell->setData(ClientDataType::INVITATION_CODE_GAIN.name, runtime::Value(gain));
    EXPECT_EQ(cell->tiers()[1]->btnState(), GiftTier::READY);
    gain->amount = 5;
    cell->setData(ClientDataType::INVITATION_CODE_GAIN.name, runtime::Value(gain));
    EXPECT_EQ(cell->tiers()[1]->btnState(), GiftTier::CLAIMED);
    auto said = notices();
    EXPECT_EQ(std::count(said.begin(), said.end(), "领取成功，请到背包查看！"), 1);
    // A rebuild shows the kept record again without asking, and repeats no claim.
    size_t asked = sent("31");
    cell->removeDisExceptData();
    // The release takes the tiers down but keeps the record, from which createUIWidthData builds
    // all three again.
    EXPECT_TRUE(cell->tiers().empty());
    cell->createUIWidthData();
    EXPECT_EQ(cell->tiers().size(), 3u);
    frames(5);
    EXPECT_EQ(sent("31"), asked);
    said = notices();
    EXPECT_EQ(std::count(said.begin(), said.end(), "领取成功，请到背包查看！"), 1);
}

TEST_F(InvPrizeCellTest, APackPictureTapPreviewsThePack)
{
    auto cell = shown(invitations(kThreeTiers));
    ASSERT_FALSE(cell->tiers().empty());
    auto& tier = *cell->tiers()[0];
    // A finger that travels sideways is a swipe of the hub: no preview, no claim.
    frames(2);
    // Bounds are taken in the stage's space because the touches are given in stage coordinates.
    auto bounds = tier.getChildAt(0)->getBounds(engine->stage().get());
    double x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
    touch("began", x, y);
    // The finger goes 15 sideways but lifts only 2 from where it began. Judged by its end point
    // alone this would pass for a tap, so the travel in between has to count.
    touch("moved", x + 15, y);
    touch("ended", x + 2, y);
    frames(1);
    EXPECT_EQ(popUpCount(), 0u);
    // A plain tap on the same picture opens one window, which shows that the swipe was turned down
    // for its movement and not for its target.
    tapOn(*tier.getChildAt(0));
    EXPECT_EQ(popUpCount(), 1u);
}

}
