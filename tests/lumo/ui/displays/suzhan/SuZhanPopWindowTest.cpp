/*
 * Checks how a kept sweep result becomes a list of runs, and how one run is laid out as a row with
 * its gains, crew lines and found item. The window's test writes the result straight into the war
 * data and lets the window read it while building. The row tests skip the window: they make a run
 * record by hand, give it to a row on the stage and compare positions in scaled units. Item names
 * are checked through a static lookup that needs no row.
 */
#include <gtest/gtest.h>

#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/SweepMissionRes.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/displays/suzhan/SuZhanListRender.h"
#include "lumo/ui/displays/suzhan/SuZhanPopWindow.h"
#include "lumo/ui/displays/suzhan/SuZhanResultInfo.h"
#include "runtime/JSON.h"
#include "toolkit/data/ListCollection.h"
#include "../pop/DialogTest.h"

// The quick battle's result window and its rows, on the pack's tables.

using lumo::ui::displays::suzhan::SuZhanListRender;
using lumo::ui::displays::suzhan::SuZhanPopWindow;
using lumo::ui::displays::suzhan::SuZhanResultInfo;
using runtime::Value;

namespace {

// Two ways in: sweep() fills the manager for the whole window, while run() and row() make a single
// row without it.
class SuZhanPopWindowTest : public dialog_test::DialogTest {
protected:
    lumo::ui::data::WarDataManager& war() { return *hub()->data()->warData; }

    // A kept sweep of mission `mission` of chapter 1: `runs` runs, each with `members` crew gains
    // and, every second run, an extra item.
    void sweep(int mission, int runs, int members = 2)
    {
        // With two members each run carries {"role": 10010001, "exp": 10},{"role": 10010002,
        // "exp": 20}.
        std::string gains;
        for (int i = 0; i < runs; ++i) {
            std::string exp;
            for (int m = 0; m < members; ++m)
                exp += (m ? "," : "") + std::string(R"({"role": )") + std::to_string(10010001 + m) + R"(, "exp": )"
                    + std::to_string(10 * (m + 1)) + "}";
            // Runs count from 0, so those with an odd index get item 22010002. The others send
            // item 0, which means no find although the quantity is still 1.
            gains += (i ? "," : "") + std::string(R"({"weiwang": 5, "yinbi": 120, "itemid": )") + (i % 2 ? "22010002" : "0")
                + R"(, "quantity": 1, "expGains": [)" + exp + "]}";
        }
        auto res = runtime::make<lumo::net::data::player::SweepMissionRes>();
        res->fromObject(runtime::JSON::parse(R"({"chapter": 1, "mission": )" + std::to_string(mission)
            + R"(, "cd": 60, "challenge": 3, "gains": [)" + gains + "]}"));
        // Set without any request to the server; a later call replaces the earlier result, which
        // the window's test relies on.
        war()._suzhanResData = res;
    }

    // The row stays on the stage after this returns; a test that makes several takes each one off
    // itself.
    runtime::Ref<SuZhanListRender> row(const Value& run)
    {
        auto render = runtime::make<SuZhanListRender>();
        engine->stage()->addChild(render);
        render->setData(run);
        return render;
    }

    // The index counts from 0 and the row's title from 1. Members get consecutive role ids from
    // 10010001, with 3 experience each.
    static Value run(int index, int members, int itemid, int quantity = 1)
    {
        auto info = runtime::make<SuZhanResultInfo>();
        info->index = index;
        info->exp = 7;
        info->yinbi = 90;
        info->itemid = itemid;
        info->quantity = quantity;
        for (int m = 0; m < members; ++m) {
            auto gain = runtime::make<lumo::net::data::player::RoleExpGain>();
            gain->role = 10010001 + m;
            gain->exp = 3;
            info->duiYuanExp.push(Value(gain));
        }
        return Value(info);
    }
};

TEST_F(SuZhanPopWindowTest, TheWindowListsEveryRunOfTheKeptSweepUnderTheMissionsName)
{
    sweep(0, 10);
    auto window = runtime::make<SuZhanPopWindow>();
    sweep(1, 10); // read when it builds, not when it is made
    lumo::ui::common::VQPopUpManager::addPopUp(window, true);
    // The list exists only once the window has built its content, so it serves as the signal that
    // the name and rows can be read.
    ASSERT_TRUE(waitFor([&] { return window->list() != nullptr; }));
    // Both sweeps have ten runs, so it is the name, that of mission 1, that tells which one was
    // read.
    EXPECT_EQ(window->chapterName(), "礁石伏击");
    auto rows = window->list()->dataProvider();
    ASSERT_EQ(rows->length(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(rows->getItemAt(i).as<SuZhanResultInfo>()->index, i);
    window->closeWindow();
    EXPECT_FALSE(window->list());

    // Without a kept result the window must still build, with an empty name and an empty list
    // rather than no list.
    war()._suzhanResData = nullptr;
    auto empty = runtime::make<SuZhanPopWindow>();
    lumo::ui::common::VQPopUpManager::addPopUp(empty, true);
    ASSERT_TRUE(waitFor([&] { return empty->list() != nullptr; }));
    EXPECT_EQ(empty->chapterName(), "");
    EXPECT_EQ(empty->list()->dataProvider()->length(), 0);
}

TEST_F(SuZhanPopWindowTest, ARowPairsTheCrewLinesInTheMiddleAndPutsTheFindBelowThem)
{
    const double u = lumo::common::Constants::uiScale();
    const double W = lumo::common::Constants::StageWidth();
    auto render = row(run(0, 5, 22010002, 2));
    EXPECT_EQ(render->titleText()->text(), "第1次");
    EXPECT_EQ(render->expLabel()->text(), "+7");
    EXPECT_EQ(render->silverLabel()->text(), "+90");
    const auto& lines = render->memberLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]->text(), "林风 +3");
    EXPECT_DOUBLE_EQ(lines[0]->x(), 20 * u);
    // The right column's x is cut to a whole number, the left one's is not: at width 641 and scale
    // 1, 320.5 + 20 = 340.5 becomes 340.
    EXPECT_EQ(lines[1]->x(), double(int(W * 0.5 + 20 * u)));
    EXPECT_DOUBLE_EQ(lines[4]->y(), lines[0]->y() + 2 * 35 * u) << "five members: three lines, the last on the left";
    ASSERT_TRUE(render->extraItem());
    EXPECT_EQ(render->extraItem()->text(), "2个布面甲");
    // The first crew line stands 35 units under the heading, so taking 35 off gives the heading
    // itself. Five members make three pairs, which puts the find 3 * 45 = 135 units below it.
    EXPECT_DOUBLE_EQ(render->extraLabel()->y(), lines[0]->y() - 35 * u + 3 * 45 * u);
    EXPECT_DOUBLE_EQ(render->extraLabel()->x() + render->extraLabel()->width(), W * 0.5);
    EXPECT_DOUBLE_EQ(render->height(), 300 * u) << "fixed, whatever the lines";

    // The same row is filled again, so the earlier find and four of the five crew lines have to
    // go.
    render->setData(run(9, 1, 0));
    EXPECT_EQ(render->titleText()->text(), "第10次");
    EXPECT_FALSE(render->extraLabel()) << "no find, no line for it";
    EXPECT_EQ(render->memberLines().size(), 1u);
    render->setData(Value());
    EXPECT_EQ(render->titleText()->text(), "第10次") << "no run leaves the row as it was";
}

// The find's line stands a 45-unit line under the crew heading for each pair of crew lines,
// a lone last one counting as a pair; the row keeps its 300 units however far the lines go,
// and no item (0 or less) gives no find line.
TEST_F(SuZhanPopWindowTest, TheFindFollowsTheCrewPairsAndTheRowKeepsItsHeight)
{
    const double u = lumo::common::Constants::uiScale();
    struct Case {
        int members;
        int itemid;
        int pairs; // rows of crew lines above the find; -1: no find line
    };
    // Pairs are members / 2 rounded up, and any item id above 0 counts as a find, even 1.
    const Case cases[] = {
        { 0, 22010002, 0 },
        { 1, 22010002, 1 },
        { 4, 22010002, 2 },
        { 5, 22010002, 3 },
        { 12, 22010002, 6 }, // lines reach past the row's 300 units
        { 3, 0, -1 },
        { 3, -1, -1 },
        { 3, 1, 2 },
    };
    for (const auto& c : cases) {
        auto render = row(run(0, c.members, c.itemid));
        // The crew heading is two 45-unit lines below the title. With 12 members the find stands
        // 90 + 6 * 45 = 360 units below the title, more than the row's whole height.
        const double heading = render->titleText()->y() + 2 * 45 * u;
        EXPECT_EQ(render->memberLines().size(), size_t(c.members)) << c.members;
        // back() needs at least one line, and for 0 members the formula below would still give one
        // pair.
        if (!render->memberLines().empty()) {
            // Whole-number division gives the pair of the last line: 4 members make 3 / 2 + 1 = 2,
            // so 70 units under the heading.
            EXPECT_DOUBLE_EQ(render->memberLines().back()->y(), heading + 35 * u * ((c.members - 1) / 2 + 1)) << c.members;
        }
        EXPECT_DOUBLE_EQ(render->height(), 300 * u) << c.members << " members";
        if (c.pairs < 0) {
            EXPECT_FALSE(render->extraLabel()) << "item " << c.itemid;
            EXPECT_FALSE(render->extraItem()) << "item " << c.itemid;
        } else {
            ASSERT_TRUE(render->extraLabel()) << c.members;
            ASSERT_TRUE(render->extraItem()) << c.members;
            EXPECT_DOUBLE_EQ(render->extraLabel()->y(), heading + c.pairs * 45 * u) << c.members << " members";
            EXPECT_DOUBLE_EQ(render->extraItem()->y(), render->extraLabel()->y()) << c.members;
            // Measured by the drawn text, since the label's own box can be wider than its words.
            EXPECT_DOUBLE_EQ(render->extraItem()->x(), render->extraLabel()->x() + render->extraLabel()->textBounds().width)
                << "the item follows the label's text";
        }
        // Clears the stage of this case's row before the next case adds its own.
        render->removeFromParent(true);
    }
}

// A crew member the role table does not know (or a gain that is no gain record) still gets
// his line, unnamed, and the lines after it and the find keep their places.
TEST_F(SuZhanPopWindowTest, ACrewMemberWithoutARecordKeepsAnUnnamedLine)
{
    const double u = lumo::common::Constants::uiScale();
    auto value = run(0, 0, 22010002);
    // The same record the value wraps, not a copy: the gains pushed below reach the row through
    // value.
    auto info = value.as<SuZhanResultInfo>();
    for (int32_t role : { 10010001, 99999999, 0 }) {
        auto gain = runtime::make<lumo::net::data::player::RoleExpGain>();
        gain->role = role;
        gain->exp = 4;
        info->duiYuanExp.push(Value(gain));
    }
    // An empty value in place of a gain: the line then shows 0 experience.
    info->duiYuanExp.push(Value());
    auto render = row(value);
    const auto& lines = render->memberLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]->text(), "林风 +4");
    EXPECT_EQ(lines[1]->text(), " +4") << "no record, no name";
    EXPECT_EQ(lines[2]->text(), " +4");
    EXPECT_EQ(lines[3]->text(), " +0") << "no gain record";
    EXPECT_EQ(lines[1]->hAlign(), "left");
    // Four lines make two pairs: the last one is in the second, 35 units lower, and the find is 2
    // * 45 units under the heading.
    EXPECT_DOUBLE_EQ(lines[3]->y(), lines[0]->y() + 35 * u);
    ASSERT_TRUE(render->extraLabel());
    EXPECT_DOUBLE_EQ(render->extraLabel()->y(), lines[0]->y() - 35 * u + 2 * 45 * u);
    EXPECT_EQ(render->extraItem()->text(), "1个布面甲");
}

TEST_F(SuZhanPopWindowTest, ItemNamesFollowTheirKind)
{
    struct Case {
        int id;
        const char* name;
    };
    // Some names are built from another record's: 11010001 adds a suffix to the name of role
    // 10010001, and 13010002 one to the name of item 22010002. An id of no known kind gives an
    // empty name.
    const Case cases[] = {
        { 12310001, "技能碎片3" },
        { 11010001, "林风的魂魄" },
        { 13010002, "布面甲碎片" },
        { 21010001, "破浪斩" },
        { 22010002, "布面甲" },
        { 24010001, "喇叭" },
        { 99, "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(SuZhanListRender::getItemNameByItemId(c.id), c.name) << c.id;
}

}
