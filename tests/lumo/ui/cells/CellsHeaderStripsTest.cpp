/*
 * Checks the two header strips, one for activities and one for rewards, as a page uses them: it
 * sets a provider, then selects by index, arrow or touch. The fixture records every index a strip
 * reports through pageChangedFun, and most checks compare that record with the changes that should
 * have been reported. Selecting an activity may also switch the music, which is read back from the
 * player. Setting a provider already selects a cell, so tests about later changes either clear the
 * record or count that first entry.
 */
#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/mp3/MP3Player.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/ActivityHeaderList.h"
#include "lumo/ui/components/QiYuCell.h"
#include "lumo/ui/components/RewardHeaderCell.h"
#include "lumo/ui/components/RewardHeaderList.h"
#include "lumo/ui/components/VQButton.h"
#include "runtime/JSON.h"
#include "CellPageTest.h"

using lumo::common::Constants;
using runtime::Value;
using namespace lumo::ui::components;

namespace {

class CellsHeaderStrips : public cells_test::CellPageTest {
protected:
    // The callback is set before any provider, so the selection a provider causes is recorded too.
    // The wait is checked with EXPECT because a fatal assertion cannot be used in a function that
    // returns a value.
    template <class T>
    runtime::Ref<T> strip(double y)
    {
        auto made = runtime::make<T>();
        made->setY(y);
        made->pageChangedFun = [this](int32_t index) { changes.push_back(index); };
        board->addChild(made);
        EXPECT_TRUE(waitFor([&] { return made->atlasLoadComplete(); }));
        return made;
    }
    // Makes the first n of six rows, so n must lie between 0 and 6. Colours run from 0 to 4 and
    // start again, which gives the sixth row colour 0.
    static Value activities(int n)
    {
        const char* rows[][3] = { { "laMian", "qiyu_lamian_icon", "qiyu_lamian_text" },
            { "zhaocaiQuery", "qiyu_zhaocai_icon", "qiyu_zhaocai_text" }, { "tanBaoOpen", "qiyu_tanbao_icon", "qiyu_tanbao_text" },
            { "caiQuan", "qiyu_consume_icon", "qiyu_consume_text" }, { "xuYuan", "qiyu_xunbao_icon", "qiyu_xunbao_text" },
            { "LevelPrizeData", "qiyu_lvprize_icon", "qiyu_huodong_text" } };
        Value list = Value::newArray();
        for (int i = 0; i < n; ++i) {
            Value row = Value::newObject();
            row.set("type", Value(rows[i][0]));
            row.set("icon", Value(rows[i][1]));
            row.set("text", Value(rows[i][2]));
            row.set("color", Value(i % 5));
            list.push(row);
        }
        return list;
    }
    // The name held by the shared player, whichever strip set it.
    std::string music() const { return lumo::common::mp3::MP3Player::getInstance().mp3Name(); }
    // The centre of a cell's frame on the stage.
    runtime::geom::Point centreOf(HeaderCellBase& cell)
    {
        // The bounds are taken relative to the stage because touch() is given stage coordinates,
        // while the cell itself sits inside a scrolling list.
        auto bounds = cell.frame()->getBounds(engine->stage().get());
        return runtime::geom::Point(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }

    // Indexes reported by the strips, oldest first. Strips in the same test share this record.
    std::vector<int32_t> changes;
    // Passed straight to nextPage() and prePage(), to step without going through the arrow
    // buttons.
    engine::events::Event triggered { "triggered" };
};

// With no rows no list is made, so paging and selecting must cope without one and report nothing.
// The strip still keeps its height of 130 units, and a null provider ends up as an array.
TEST_F(CellsHeaderStrips, EmptyProviderLeavesBandAndArrowsOnly)
{
    auto activity = strip<ActivityHeaderList>(0);
    activity->setDataProvider(Value::newArray());
    EXPECT_FALSE(activity->list());
    activity->nextPage(triggered);
    activity->prePage(triggered);
    activity->setSelectedItemIndex(1);
    EXPECT_TRUE(changes.empty());
    EXPECT_DOUBLE_EQ(activity->height(), 130 * Constants::uiScale());
    activity->setDataProvider(Value::null());
    EXPECT_TRUE(activity->dataProvider().isArray());
}

TEST_F(CellsHeaderStrips, SelectionByIndexArrowsAndMusic)
{
    auto activity = strip<ActivityHeaderList>(0);
    activity->setDataProvider(activities(5));
    ASSERT_EQ(activity->items().size(), 5u);
    // Setting the provider selects the first cell and reports it once.
    EXPECT_EQ(changes, std::vector<int32_t> { 0 });
    EXPECT_EQ(music(), "huodong");
    auto& first = *activity->items()[0];
    // The selected cell's frame grows by a fixed 0.05 added to the interface scale, not by a
    // factor.
    EXPECT_DOUBLE_EQ(first.frame()->scaleX(), Constants::uiScale() + 0.05);

    activity->leftArrow()->dispatchEventWith("triggered");
    // The cell already selected, one below the range and one past the end of five cells: none of
    // them may be reported. The left arrow above is likewise at its end.
    for (int32_t ignored : { 0, -1, 5 })
        activity->setSelectedItemIndex(ignored);
    EXPECT_EQ(changes, std::vector<int32_t> { 0 });

    activity->setSelectedItemIndex(2);
    EXPECT_EQ(music(), "huodong");
    // The cell that loses the selection goes back to its normal size.
    EXPECT_DOUBLE_EQ(first.frame()->scaleX(), Constants::uiScale());
    activity->rightArrow()->dispatchEventWith("triggered");
    // The music follows the row's type: indexes 0 and 2 play huodong, index 3 (caiQuan) plays bg
    // and index 4 (xuYuan) plays xuyuan.
    EXPECT_EQ(music(), "bg");
    activity->nextPage(triggered);
    EXPECT_EQ(music(), "xuyuan");
    // Index 4 is the last of five, so this step goes nowhere and adds no entry to the record.
    activity->nextPage(triggered);
    EXPECT_EQ(changes, (std::vector<int32_t> { 0, 2, 3, 4 }));
    EXPECT_EQ(activity->selectedItemIndex(), 4);
    // The last cell was scrolled into view.
    auto& last = *activity->items()[4];
    EXPECT_LE(last.x() + last.renderWidth(), activity->list()->horizontalScrollPosition() + activity->list()->width() + 1e-9);

    // A provider too short for the remembered index selects nothing; a long one re-selects it.
    changes.clear();
    // Index 4 is still remembered from above. Three rows have no such cell, six rows do, and then
    // it is selected and reported again.
    activity->setDataProvider(activities(3));
    EXPECT_EQ(activity->selectedItem(), nullptr);
    EXPECT_TRUE(changes.empty());
    activity->setDataProvider(activities(6));
    EXPECT_EQ(changes, std::vector<int32_t> { 4 });
    EXPECT_EQ(activity->selectedItem(), activity->items()[4].get());
}

TEST_F(CellsHeaderStrips, TapsCountOnlyShortSidewaysTravel)
{
    auto activity = strip<ActivityHeaderList>(100);
    activity->setDataProvider(activities(3));
    // Drops the 0 reported by setting the provider, so the record holds only what the touches
    // cause.
    changes.clear();
    // The second cell is used because the first is already selected, and a tap on it would report
    // nothing.
    auto target = centreOf(*activity->items()[1]);
    // Ten pixels or more sideways is a drag of the row.
    touch("began", target.x, target.y);
    touch("moved", target.x + 6, target.y);
    // 12 px from the start is beyond the limit of 10. The second touch ends 3 px sideways and 40
    // px down, and counts.
    touch("ended", target.x + 12, target.y);
    EXPECT_TRUE(changes.empty());
    // Downwards travel alone never cancels a tap.
    touch("began", target.x, target.y);
    touch("moved", target.x + 3, target.y + 20);
    touch("ended", target.x + 3, target.y + 40);
    EXPECT_EQ(changes, std::vector<int32_t> { 1 });
}

TEST_F(CellsHeaderStrips, CellWithoutFrameTakesNoTouch)
{
    // Colour 7 lies outside the 0 to 4 used by activities() and yields neither frame nor plate.
    // The icon does not depend on the colour and is still made.
    Value row = runtime::JSON::parse(R"({"type":"laMian","icon":"qiyu_lamian_icon","text":"qiyu_lamian_text","color":7})");
    // The strip is made here to have the header atlas loaded, from which the single cell is then
    // built.
    auto cell = runtime::make<QiYuCell>(row, board->numChildren() ? strip<ActivityHeaderList>(0)->getAtlas("ui_qiyu_header") : nullptr, 0);
    EXPECT_FALSE(cell->frame());
    EXPECT_FALSE(cell->plate());
    EXPECT_TRUE(cell->icon());
    // The width comes from the frame, so without one the cell takes up no room.
    EXPECT_DOUBLE_EQ(cell->renderWidth(), 0);
    cell->dispose();
}

TEST_F(CellsHeaderStrips, RewardCellsBadgesTitlesAndTheProviderStaysThePages)
{
    double u = Constants::uiScale();
    auto reward = strip<RewardHeaderList>(0);
    // The counts cover the badge's cases: 0 and -2 give none, 7 and 42 use different pictures, 123
    // and 1234 widen it to 60 and 80 units. The third row has no title at all.
    Value rows = runtime::JSON::parse(R"([{"title":"首充","prizeNum":0},{"title":"累充","prizeNum":7},{"prizeNum":42},
        {"title":"消费","prizeNum":123},{"title":"登录","prizeNum":1234},{"title":"负数","prizeNum":-2}])");
    reward->setDataProvider(rows);
    ASSERT_EQ(reward->items().size(), 6u);
    auto cell = [&](size_t i) { return std::static_pointer_cast<RewardHeaderCell>(reward->items()[i]); };
    // The picture is the first child of the tip. The helper gives null when the cell has no tip,
    // which is how a missing badge is told.
    auto badge = [&](size_t i) { return cell(i)->messegeTip() ? cell(i)->messegeTip()->getChildAt(0) : nullptr; };
    EXPECT_FALSE(badge(0));
    EXPECT_FALSE(badge(5));
    EXPECT_EQ(regionOf(badge(1)), "bg_point");
    EXPECT_EQ(regionOf(badge(2)), "bg_point2");
    EXPECT_NEAR(badge(3)->width(), 60 * u, 1e-6);
    EXPECT_NEAR(badge(4)->width(), 80 * u, 1e-6);
    EXPECT_NEAR(badge(1)->height(), 30 * u, 1e-6);
    // A missing title becomes a single space, not an empty text.
    EXPECT_EQ(cell(2)->title()->text(), " ");
    EXPECT_EQ(cell(1)->title()->text(), "累充");
    // Only the selected cell is lit, and that is the first one after setting the provider.
    EXPECT_TRUE(cell(0)->light()->visible());
    EXPECT_FALSE(cell(1)->light()->visible());
    // Cells stand 115 apart, scaled by the screen's width ratio and not by the interface scale:
    // the fourth begins at 3 * 115 = 345.
    EXPECT_DOUBLE_EQ(reward->items()[3]->x(), 3 * 115 * Constants::RationScreenWidth);

    // Its arrows step nothing; an index without a cell is kept and selects nothing.
    reward->rightArrow()->dispatchEventWith("triggered");
    EXPECT_EQ(changes, std::vector<int32_t> { 0 });
    // Unlike the activity strip, which ignores an index outside its range, this one keeps it but
    // reports no change.
    reward->setSelectedItemIndex(9);
    EXPECT_EQ(reward->selectedItemIndex(), 9);
    EXPECT_EQ(changes, std::vector<int32_t> { 0 });

    reward->dispose();
    // The rows belong to the page. The strip may drop its own hold on them when disposed but must
    // not empty them.
    EXPECT_EQ(rows.length(), 6u);
}



}
namespace {

TEST_F(CellsHeaderStrips, HeaderStripsGolden)
{
    auto activity = strip<ActivityHeaderList>(40);
    activity->setDataProvider(activities(6));
    // The second cell is selected, so the picture shows enlarged and normal cells side by side.
    activity->setSelectedItemIndex(1);
    auto reward = strip<RewardHeaderList>(320);
    // Four rows give badges for one, two and four digits, one cell without a badge and one without
    // a title.
    reward->setDataProvider(runtime::JSON::parse(
        R"([{"title":"首充","prizeNum":3},{"title":"累充","prizeNum":0},{"prizeNum":42},{"title":"消费","prizeNum":1234}])"));
    expectGolden("header_strips");
}

}
