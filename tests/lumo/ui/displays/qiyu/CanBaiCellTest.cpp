// The ship-care cell: its count and flag row by the record, and the care button.

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/huodong/CanBaiQueryResult.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/qiyu/CanBaiCell.h"

using lumo::game::dataCenter::ClientDataType;
using lumo::ui::displays::qiyu::CanBaiCell;

namespace {

// Makes the record that the cell receives through setData. The id selects the activity whose cycle
// length is looked up, days is the care count so far, and can says whether care is open now.
runtime::Ref<lumo::net::data::huodong::CanBaiQueryResult> care(int32_t id, int32_t days, bool can)
{
    auto res = runtime::make<lumo::net::data::huodong::CanBaiQueryResult>();
    res->id = id;
    res->days = days;
    res->can = can;
    return res;
}

class CanBaiCellTest : public dialog_test::DialogTest {
protected:
    // Puts the cell on the stage, starts its build and waits for it to finish. A timeout is
    // recorded as a failure but the cell is still returned, since a function with a return value
    // cannot use ASSERT; callers therefore check what they need themselves.
    runtime::Ref<CanBaiCell> shown()
    {
        auto cell = runtime::make<CanBaiCell>();
        engine->stage()->addChild(cell);
        cell->createUIWidthData();
        EXPECT_TRUE(waitFor([&] { return cell->built(); }));
        return cell;
    }
    // The flag row's pictures, bottom first, by the regions' sizes: the backgrounds lie
    // beneath, then flags and lines in stage order.
    static int32_t visibleFlags(CanBaiCell& cell)
    {
        // Counts every visible child of the row, backgrounds and lines included, so one hidden
        // flag shows up as the total minus one.
        int32_t n = 0;
        for (int32_t i = 0; i < cell.progressSprite()->numChildren(); ++i)
            n += cell.progressSprite()->getChildAt(i)->visible() ? 1 : 0;
        return n;
    }
};

TEST(CanBaiCellStages, EachStageShowsItsFlagAndBackground)
{
    struct Case {
        int32_t stage, days, cycle;
        const char* flag;
        const char* bg;
        bool visible;
    };
    // Stages count from 0, so with 3 days done stages 0 to 2 are lit and stage 3 is the first one
    // down. Stage 6 is the last of a 7-day cycle and takes the "_end" pictures; its flag stays
    // hidden until days reach the cycle. A count past the cycle, 9 of 7, looks the same as a full
    // one.
    const Case cases[] = {
        { 0, 3, 7, "flag_light", "flag_bg", true },
        { 2, 3, 7, "flag_light", "flag_bg", true },
        { 3, 3, 7, "flag_down", "flag_bg_down", true },
        { 6, 3, 7, "flag_down_end", "flag_bg_end", false },
        { 6, 7, 7, "flag_light_end", "flag_bg_end", true },
        { 6, 9, 7, "flag_light_end", "flag_bg_end", true },
    };
    for (const auto& c : cases) {
        auto look = CanBaiCell::stageOf(c.stage, c.days, c.cycle);
        EXPECT_EQ(look.flag, c.flag) << c.stage << "/" << c.days;
        EXPECT_EQ(look.bg, c.bg) << c.stage << "/" << c.days;
        EXPECT_EQ(look.visible, c.visible) << c.stage << "/" << c.days;
    }
    EXPECT_EQ(CanBaiCell::countText(3, 7), "已养护3/7次");
}

TEST_F(CanBaiCellTest, ARecordDrawsTheCountTheCycleAndTheFlagRow)
{
    // The cycle length comes from a table by activity id, and an id the table lacks gives 0
    // instead of failing. The later redraw with id 99 depends on that.
    EXPECT_EQ(CanBaiCell::cycleDays(1), 7);
    EXPECT_EQ(CanBaiCell::cycleDays(99), 0);
    auto cell = shown();
    ASSERT_TRUE(cell);
    // With no record yet, both the days and the cycle read 0.
    EXPECT_EQ(cell->desc()->text(), "已养护0/0次");
    cell->setData(ClientDataType::CANBAI_QUERY_RESULT.name, runtime::Value(care(1, 3, true)));
    EXPECT_EQ(cell->desc()->text(), "已养护3/7次");
    ASSERT_TRUE(cell->num());
    // Seven backgrounds, seven flags (the last one hidden) and six lines.
    EXPECT_EQ(cell->progressSprite()->numChildren(), 20);
    // With 3 of 7 days done, only the flag of the last stage is hidden, which leaves 19 of the 20
    // children visible.
    EXPECT_EQ(visibleFlags(*cell), 19);
    // A redraw replaces the row; an activity missing from the table draws none.
    cell->setData(ClientDataType::CANBAI_QUERY_RESULT.name, runtime::Value(care(99, 2, true)));
    // The days still come from the record while the cycle falls to 0, so the row has no stages to
    // draw and the num picture is gone as well.
    EXPECT_EQ(cell->desc()->text(), "已养护2/0次");
    EXPECT_EQ(cell->progressSprite()->numChildren(), 0);
    EXPECT_FALSE(cell->num());
}

TEST_F(CanBaiCellTest, TheButtonCaresOnlyWhileCareIsOpen)
{
    connect();
    auto cell = shown();
    ASSERT_TRUE(cell);
    // Before any record the cell takes the day as cared for.
    tapOn(*cell->btn());
    auto said = notices();
    EXPECT_NE(std::find(said.begin(), said.end(), "您今天已经对船只进行了养护，请明天再来"), said.end());
    cell->setData(ClientDataType::CANBAI_QUERY_RESULT.name, runtime::Value(care(1, 3, true)));
    tapOn(*cell->btn());
    // The request is looked for anywhere in the list and waited for, because it does not have to
    // be there as soon as the tap returns.
    ASSERT_TRUE(waitFor([&] {
        auto sent = gameRequests();
        return std::find(sent.begin(), sent.end(), std::pair { 22, 2 }) != sent.end();
    }));
}

TEST_F(CanBaiCellTest, AnItemWhileReleasedIsKeptAndDrawnOnTheNextBuild)
{
    auto cell = shown();
    ASSERT_TRUE(cell);
    // Releasing drops the display children, desc among them, but not the cell. The setData that
    // follows therefore arrives with no text field to write to and must only store the record.
    cell->removeDisExceptData();
    EXPECT_FALSE(cell->desc());
    cell->setData(ClientDataType::CANBAI_QUERY_RESULT.name, runtime::Value(care(1, 5, false)));
    // The second build is checked at once, without a wait: the kept record has to be drawn by the
    // time this call returns.
    cell->createUIWidthData();
    ASSERT_TRUE(cell->desc());
    EXPECT_EQ(cell->desc()->text(), "已养护5/7次");
    EXPECT_FALSE(cell->can());
}

}

// The count is one line in its field (30 units wider than the care button), up to the longest
// cycle's count.
TEST_F(CanBaiCellTest, TheCountStaysOneLineInsideItsField)
{
    auto cell = shown();
    ASSERT_TRUE(cell && cell->desc());
    auto& field = *cell->desc();
    // The height of a single character in this same field serves as the measure of one line, so
    // the check holds whatever the font size is. Text that wrapped would come out taller.
    const double oneLine = [&] {
        field.setText("已");
        return field.textBounds().height;
    }();
    // A usual count, then 15/15, which has two digits on both sides and so needs the most width.
    for (auto [days, cycle] : { std::pair { 3, 7 }, std::pair { 15, 15 } }) {
        field.setText(CanBaiCell::countText(days, cycle));
        // The bounds of the drawn text are compared with the field's own size, so glyphs running
        // past the left, right or bottom edge fail even when the text is still one line.
        auto glyphs = field.textBounds();
        EXPECT_LE(glyphs.height, oneLine) << field.text();
        EXPECT_GE(glyphs.x, 0) << field.text();
        EXPECT_LE(glyphs.x + glyphs.width, field.width()) << field.text();
        EXPECT_LE(glyphs.y + glyphs.height, field.height()) << field.text();
    }
}
