// The meal cell: the status of both meals by the reply's hour, and eating.

#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/huodong/ChiJiRes.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/entry/EntryGolden.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/qiyu/LaMianCell.h"
#include "runtime/Date.h"
#include "runtime/JSON.h"

using lumo::game::dataCenter::ClientDataType;
using lumo::ui::displays::qiyu::LaMianCell;

namespace {

// 2015-03-15 00:00 UTC; tests run with the device's zone pinned to UTC.
constexpr int32_t DAY = 1426377600;

// Makes a reply for a time on the fixed day: 12:30 is 12 * 3600 + 30 * 60 = 45000 seconds past its
// midnight. eatUp goes into the JSON as written, so it must be valid JSON itself; "[]" gives a
// reply without flags.
runtime::Ref<lumo::net::data::huodong::ChiJiRes> meals(int32_t hour, int32_t minute, const char* eatUp)
{
    auto res = runtime::make<lumo::net::data::huodong::ChiJiRes>();
    res->fromObject(runtime::JSON::parse(std::string(R"({"eatUp":)") + eatUp + "}"));
    res->nowTime = DAY + hour * 3600 + minute * 60;
    return res;
}

class LaMianCellTest : public dialog_test::DialogTest {
protected:
    // The cell is built with no reply set, so each test chooses the first one it draws.
    runtime::Ref<LaMianCell> shown()
    {
        auto cell = runtime::make<LaMianCell>();
        engine->stage()->addChild(cell);
        cell->createUIWidthData();
        EXPECT_TRUE(waitFor([&] { return cell->built(); }));
        return cell;
    }
    static std::string region(LaMianCell& cell, const char* name) { return cell.piece(name) ? name : ""; }
};

TEST(LaMianCellStatus, AMealIsBeforeOpenEatenOrMissedByTheHour)
{
    // 0 is before the meal, 1 open, 2 open and eaten, 3 over and missed, 4 over and eaten. The
    // closing hour is already outside: 13 gives 3 or 4. Before the opening the eaten flag is
    // ignored, so hour 0 with true is still 0.
    const std::tuple<int32_t, bool, int32_t> noon[] = { { 11, false, 0 }, { 12, false, 1 }, { 12, true, 2 }, { 13, false, 3 },
        { 13, true, 4 }, { 23, false, 3 }, { 0, true, 0 } };
    for (auto& [hour, eaten, status] : noon)
        EXPECT_EQ(LaMianCell::getTimeStatus(hour, 12, 13, eaten), status) << hour << " " << eaten;
    EXPECT_EQ(LaMianCell::statusText(3, LaMianCell::NOON.text), "正午\r(12点-13点)\r时间过了");
    EXPECT_EQ(LaMianCell::statusColor(1), 0x442E13u);
    EXPECT_EQ(LaMianCell::statusColor(4), 0x999999u);
}

TEST_F(LaMianCellTest, TheBoardTheCookAndTheButtonFollowTheRepliesHour)
{
    struct Case {
        int32_t hour, minute;
        const char* eatUp;
        int32_t noon, evening;
        bool button;
    };
    // The minutes do not move a status: 11:59 is still before noon's meal and 13:00 already after
    // it. Missing flags count as not eaten. The button is there only while one of the meals has
    // status 1, as at 18:30 with noon eaten and the evening open.
    const Case cases[] = {
        { 11, 59, "[false,false]", 0, 0, false },
        { 12, 30, "[false,false]", 1, 0, true },
        { 12, 30, "[]", 1, 0, true },
        { 13, 0, "[false,false]", 3, 0, false },
        { 18, 30, "[true,false]", 4, 1, true },
        { 19, 5, "[true,true]", 4, 4, false },
    };
    // One cell takes all the replies in turn, so pieces left over from an earlier case would show
    // up in a later one.
    auto cell = shown();
    ASSERT_TRUE(cell);
    int32_t children = -1;
    for (const auto& c : cases) {
        cell->setData(ClientDataType::LA_MIAN_DATA.name, runtime::Value(meals(c.hour, c.minute, c.eatUp)));
        EXPECT_EQ(cell->noonStatus(), c.noon) << c.hour << ":" << c.minute;
        EXPECT_EQ(cell->eveningStatus(), c.evening) << c.hour << ":" << c.minute;
        EXPECT_EQ(bool(cell->btn()), c.button) << c.hour;
        // The pieces come in two sets: the button with "figure" while a meal can be eaten,
        // "figure2" with "timing" otherwise.
        EXPECT_EQ(bool(cell->piece("figure")), c.button) << c.hour;
        EXPECT_EQ(bool(cell->piece("figure2")), !c.button) << c.hour;
        EXPECT_EQ(bool(cell->piece("timing")), !c.button) << c.hour;
        ASSERT_TRUE(cell->noonField());
        EXPECT_EQ(cell->noonField()->text(), LaMianCell::statusText(c.noon, LaMianCell::NOON.text));
        EXPECT_EQ(cell->eveningField()->color(), LaMianCell::statusColor(c.evening));
        // One redraw's pieces replace the last's: as many each time.
        if (children < 0)
            children = cell->numChildren();
        EXPECT_EQ(cell->numChildren(), children) << c.hour;
    }
    // Between the meals: noon missed, the evening not yet open.
    cell->setData(ClientDataType::LA_MIAN_DATA.name, runtime::Value(meals(13, 0, "[false,false]")));
    frames(2);
    // The comparison returns an empty string when the picture matches; any other text tells what
    // differs.
    EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "meal_closed", "lumo/golden/activities"), "");
}

TEST_F(LaMianCellTest, AReplyKeptWhileReleasedIsDrawnAgainWithoutAsking)
{
    connect();
    auto cell = shown();
    ASSERT_TRUE(cell);
    cell->setData(ClientDataType::LA_MIAN_DATA.name, runtime::Value(meals(12, 10, "[false,false]")));
    cell->removeDisExceptData();
    EXPECT_FALSE(cell->btn());
    EXPECT_EQ(cell->numChildren(), 0);
    // Counted after the release, so that a request made by the rebuild is the only thing that can
    // raise it. The frames run below leave time for one sent late.
    size_t asked = gameRequests().size();
    cell->createUIWidthData();
    EXPECT_TRUE(cell->btn());
    frames(3);
    EXPECT_EQ(gameRequests().size(), asked);
}

TEST_F(LaMianCellTest, EatingSendsTheRequestAndSaysSo)
{
    connect();
    auto cell = shown();
    ASSERT_TRUE(cell);
    // 18:00 is the first minute of the evening meal, and noon's flag must not keep the button
    // away.
    cell->setData(ClientDataType::LA_MIAN_DATA.name, runtime::Value(meals(18, 0, "[true,false]")));
    ASSERT_TRUE(cell->btn());
    tapOn(*cell->btn());
    ASSERT_TRUE(waitFor([&] {
        auto sent = gameRequests();
        return std::find(sent.begin(), sent.end(), std::pair { 18, 2 }) != sent.end();
    }));
    auto shownNotices = notices();
    EXPECT_NE(std::find(shownNotices.begin(), shownNotices.end(), "恢复10点体力~"), shownNotices.end());
}

}
