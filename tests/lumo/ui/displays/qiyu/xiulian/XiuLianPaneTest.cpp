// The training pane: the time text and bar, a step of whole seconds, one countdown, the
// finished view and a dispose mid-countdown; and the result window's panels.

#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "lumo/common/TimerManager.h"
#include "lumo/net/data/player/RoleBiguanRes.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/qiyu/xiulian/XiuLianPane.h"
#include "lumo/ui/displays/qiyu/xiulian/XiuLianResultPopWindow.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/displays/qiyu/xiulian/XiuLianCell.h"
#include "lumo/net/data/player/RoleBagData.h"
#include "lumo/ui/displays/entry/EntryGolden.h"
#include "runtime/JSON.h"

using lumo::game::dataCenter::ClientDataType;
using lumo::net::data::player::RoleBiguanRes;
using namespace lumo::ui::displays::qiyu::xiulian;

namespace {

// Returns the typed record, since updateView takes it as it is; setData needs it wrapped in a
// Value.
runtime::Ref<RoleBiguanRes> trainingRecord(int32_t roleId, int32_t delay)
{
    auto r = runtime::make<RoleBiguanRes>();
    r->roleId = roleId;
    r->delay = delay;
    return r;
}

}

TEST(XiuLianPaneSteps, AStepTakesOffWholeSecondsOnly)
{
    // Start and end are in milliseconds and the fraction is dropped: 500 to 3600 is 3100 ms and
    // gives 3, 0 to 999 gives 0. A clock that runs backwards (1000 to 0) and a NaN also give 0, so
    // the time left can't grow or take on a meaningless number.
    const std::tuple<double, double, int32_t> cases[] = { { 0, 1900, 1 }, { 0, 999, 0 }, { 500, 3600, 3 }, { 1000, 0, 0 },
        { 0, std::nan(""), 0 } };
    for (auto [from, to, seconds] : cases)
        EXPECT_EQ(XiuLianPane::elapsedSeconds(from, to), seconds) << from << " " << to;
}

TEST(XiuLianResultLines, AttributesAndSkillBonusesByTheirTables)
{
    EXPECT_STREQ(XiuLianResultPopWindow::attrIcon("AVD"), "shanbi");
    EXPECT_STREQ(XiuLianResultPopWindow::attrIcon("BSK"), "baoji");
    // An attribute missing from the table falls back to the hp icon instead of a null name.
    EXPECT_STREQ(XiuLianResultPopWindow::attrIcon("SOMETHING"), "hp");
    auto biguan = runtime::JSON::parse(R"({"attrType": "AVD", "base": 100, "inc": 25})");
    // The value is the base plus inc for each level above the first: 100, then 125, then 100 + 2 *
    // 25 = 150.
    EXPECT_EQ(XiuLianResultPopWindow::attrValue(biguan, 1), 100);
    EXPECT_EQ(XiuLianResultPopWindow::attrValue(biguan, 2), 125);
    EXPECT_EQ(XiuLianResultPopWindow::attrValue(biguan, 3), 150);
    // Without a row the value is 0, whatever the level.
    EXPECT_EQ(XiuLianResultPopWindow::attrValue(runtime::Value(), 3), 0);
    struct Case {
        const char* skill;
        int32_t level;
        const char* icon;
        const char* text;
    };
    // The figure grows like the attributes: base 10 and add 1 at level 3 make 10 + 2 * 1 = 12. The
    // 2.5 row shows that fractions are kept, and the WEI row that a type may have no icon. The two
    // attack types share an icon and differ in their closing words.
    const Case cases[] = {
        { R"({"skillType": "ADD_ALL", "type": "ATK", "base": 10, "add": 1})", 3, "attack+", "(全体)12 %" },
        { R"({"skillType": "ADD_ATTR", "type": "WEI", "base": 2.5, "add": 0})", 1, "", "2.5 %" },
        { R"({"skillType": "ATTACK_ALL", "base": 300, "add": 5})", 1, "qiang", "300 群体攻击" },
        { R"({"skillType": "ATTACK", "base": 300, "add": 5})", 1, "qiang", "300 单体攻击" },
        // A skill without its figures names no number it does not have.
        { R"({"skillType": "ATTACK"})", 1, "qiang", "0 单体攻击" },
    };
    for (const auto& c : cases) {
        auto line = XiuLianResultPopWindow::skillLine(runtime::JSON::parse(c.skill), c.level);
        EXPECT_EQ(line.icon, c.icon) << c.skill;
        EXPECT_EQ(line.text, c.text) << c.skill;
    }
    // No skill at all gives an empty line, unlike a skill without figures, which still prints its
    // kind with a 0.
    EXPECT_EQ(XiuLianResultPopWindow::skillLine(runtime::Value(), 1).text, "");
}

// Keeps the cell beside the pane it returns, so that a test can dispose of the pane through its
// owner.
class XiuLianPaneTest : public dialog_test::DialogTest {
protected:
    // The pane as its cell shows it for a record.
    runtime::Ref<XiuLianPane> shown(int32_t roleId, int32_t delay)
    {
        // A second call puts a new cell into the member and does not take the earlier one off the
        // stage.
        cell = runtime::make<XiuLianCell>();
        engine->stage()->addChild(cell);
        cell->createUIWidthData();
        EXPECT_TRUE(waitFor([&] { return cell->built(); }));
        cell->setData(ClientDataType::XIULIAN_OPEN.name, runtime::Value(trainingRecord(roleId, delay)));
        // Null if the record led to another pane, which is why the tests assert the result before
        // using it.
        return std::dynamic_pointer_cast<XiuLianPane>(cell->currentPage());
    }
    runtime::Ref<XiuLianCell> cell;
};

TEST_F(XiuLianPaneTest, TheCountdownShowsTheTimeLeftAndEndsInTheFinishedView)
{
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The bar counts the time spent out of 7200
    // seconds, so it starts at 3475.
    auto pane = shown(10010002, 3725);
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->timeText()->text(), "01:02:05");
    EXPECT_DOUBLE_EQ(pane->barValue(), 7200 - 3725);
    // Told the same state again: still one countdown.
    pane->updateView(XiuLianPane::XIULIAN_ZHONG, trainingRecord(10010002, 2));
    EXPECT_TRUE(pane->counting());
    // One second takes the 2 down to 1. Two countdowns running side by side would have reached
    // zero here.
    loop().advance(1000);
    frames(2);
    EXPECT_EQ(pane->timeText()->text(), "00:00:01");
    // The last second ends in the finished view by the countdown alone, with no new record from
    // the server.
    loop().advance(1000);
    frames(2);
    EXPECT_FALSE(pane->running());
    EXPECT_FALSE(pane->counting());
    ASSERT_TRUE(pane->finishButton());
    EXPECT_FALSE(pane->leftEffect().playing());
    // A record with time left brings the running view back.
    pane->updateView(XiuLianPane::XIULIAN_ZHONG, trainingRecord(10010002, 30));
    EXPECT_TRUE(pane->running());
    EXPECT_FALSE(pane->finishButton());
    EXPECT_TRUE(pane->counting());
}

TEST_F(XiuLianPaneTest, ThePaneDisposedMidCountdownStopsItAndTheFinishAsksTheEnd)
{
    connect();
    auto pane = shown(10010002, 100);
    ASSERT_TRUE(pane);
    // The finished state needs no record, and it replaces the running view although 100 seconds
    // were left.
    pane->updateView(XiuLianPane::XIULIAN_COMPLETE, nullptr);
    ASSERT_TRUE(pane->finishButton());
    // In the finished view the button's handler asks the server to end the training.
    pane->onlistener();
    ASSERT_TRUE(waitFor([&] {
        for (auto& request : server.requestsTo("cmd.php"))
            if (request.queryValue("moduleId") == "3" && request.queryValue("actId") == "22")
                return true;
        return false;
    }));
    auto again = shown(10010002, 100);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->counting());
    // Disposes of the cell together with its pane. The test still holds the pane, so it can be
    // asked about its countdown afterwards.
    cell->removeFromParent(true);
    EXPECT_FALSE(again->counting());
    // Time goes on after the dispose; a countdown left registered would now tick on a pane that is
    // gone.
    loop().advance(2000);
    frames(2);
}

TEST_F(XiuLianPaneTest, AResultForAMemberTheCrewLacksShowsNoAttributeButTheSkillLine)
{
    // The member's record names its own skill; without the crew's entry its level is 0.
    auto window = runtime::make<XiuLianResultPopWindow>(trainingRecord(10010002, 0));
    ASSERT_TRUE(showPopUp(window));
    EXPECT_EQ(window->attrText(false), "");
    EXPECT_EQ(window->attrText(true), "");
    EXPECT_EQ(window->skillText(false), "80 群体攻击");
    EXPECT_EQ(window->skillText(true), "80 群体攻击");
    // The back key must close the window.
    backKey();
    EXPECT_EQ(popUpCount(), 0u);
}

TEST_F(XiuLianPaneTest, AFirstTrainingShowsTheAttributeOnlyOnTheRightAndTheLevelOneBadge)
{
    auto bag = runtime::make<lumo::net::data::player::RoleBagData>();
    bag->fromObject(runtime::JSON::parse(R"({"roles": [{"role_id": 10010002, "level": 45, "skill_level": 1, "biguan_level": 1}]})"));
    // Saved before the window is made, so that the window finds the member at seclusion level 1.
    hub()->data()->saveClintData(ClientDataType::ROLE_BAG_DATA, bag);
    auto window = runtime::make<XiuLianResultPopWindow>(trainingRecord(10010002, 0));
    ASSERT_TRUE(showPopUp(window));
    // Level 1 has no earlier level to compare with, so the left side stays empty and the right
    // side shows the 100 reached now.
    EXPECT_EQ(window->attrText(false), "");
    EXPECT_EQ(window->attrText(true), "100");
    EXPECT_EQ(window->skillText(false), window->skillText(true));
    frames(2);
    // The comparison returns an empty string on a match, so a failure prints its description.
    EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "seclusion_first_result", "lumo/golden/qiyu_games"), "");
}
