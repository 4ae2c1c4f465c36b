/*
 * Exercises the war book page in a running arena fixture: which roles and equipment its cells
 * show, how its tabs build and swap grids, and how touches are told apart. History records for
 * kinds 0, 1 and 2 go into the data center before a test opens the page, and the page's cells take
 * their state from them. The tests then read the grids back through the page, tap or drag on them,
 * or hand the page a reply directly through setData. The layout and picture-name rules are checked
 * without a page, as plain static calls.
 */
#include <gtest/gtest.h>

#include "../pk/ArenaTestSupport.h"
#include "engine/display/Image.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/player/HistoryRes.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/displays/equip/EquipInfoPanel.h"
#include "lumo/ui/displays/skill/SkillInfoPanel.h"
#include "lumo/ui/displays/team/RoleInfoPanel.h"
#include "lumo/ui/displays/warbook/WarBookItemRender.h"
#include "lumo/ui/displays/warbook/WarBookPage.h"
#include "runtime/Errors.h"

using lumo::game::dataCenter::ClientDataType;
using lumo::ui::displays::warbook::WarBookItemRender;
using lumo::ui::displays::warbook::WarBookPage;
using runtime::JSON;
using runtime::Ref;
using runtime::Value;

namespace {

class WarBookPageTest : public arena_test::ArenaTest {
protected:
    // The base goes first because store() writes through center(). Role 10010001 is in both lists
    // on purpose, 10010002 only in "others", and 10010004 in neither, which gives the three cell
    // states; the skills' "others" is empty.
    void SetUp() override
    {
        ArenaTest::SetUp();
        store(0, R"({"id": 0, "self": [10010001, 10010003], "others": [10010001, 10010002]})");
        store(1, R"({"id": 1, "self": [22010001], "others": [22010002]})");
        store(2, R"({"id": 2, "self": [21010001], "others": []})");
    }

    // The kind is an index into kKeys, with no range check, so it must be 0 (roles), 1 (equipment)
    // or 2 (skills).
    void store(int kind, const char* json)
    {
        auto record = runtime::make<lumo::net::data::player::HistoryRes>();
        record->fromObject(JSON::parse(json));
        static constexpr lumo::game::dataCenter::DataKey<Value> kKeys[] = { ClientDataType::HISTORY_RES_ROLE,
            ClientDataType::HISTORY_RES_EQUIP, ClientDataType::HISTORY_RES_SKILL };
        center()->saveClintData(kKeys[kind], Value(record));
    }

    // Null when the page does not open, which is why callers assert the page before its grid. The
    // two frames let it run on before the cells are read.
    Ref<WarBookPage> book()
    {
        if (!openPage("0106"))
            return nullptr;
        auto shown = page<WarBookPage>();
        frames(2);
        return shown;
    }

    // A grid not yet built gives an empty vector, and elements that are not war book cells are
    // skipped, so positions here need not match the grid's.
    static std::vector<Ref<WarBookItemRender>> cells(const Ref<WarBookPage>& page, int kind)
    {
        std::vector<Ref<WarBookItemRender>> found;
        if (auto grid = page->grid(kind)) {
            for (int32_t i = 0; i < grid->numElements(); ++i)
                if (auto cell = std::dynamic_pointer_cast<WarBookItemRender>(grid->getElementAt(i)))
                    found.push_back(cell);
        }
        return found;
    }
};

TEST(WarBookGrid, ColumnsFitTheWidthAndShareTheRest)
{
    struct Case {
        double grid, cell;
        int columns;
        double gap;
    };
    // The width left over is split into one gap more than there are columns: 480 - 4 * 100 = 80,
    // over 5 gaps, is 16. A cell wider than the grid still gets one column, and its gap goes
    // negative: (480 - 500) / 2 = -10. A cell width of 0 must give one column and no gap instead
    // of dividing by zero.
    for (const Case& c : { Case { 480, 100, 4, 16 }, Case { 480, 120, 4, 0 }, Case { 480, 500, 1, -10 }, Case { 480, 0, 1, 0 } }) {
        auto [columns, gap] = WarBookPage::columns(c.grid, c.cell);
        EXPECT_EQ(columns, c.columns) << c.cell;
        EXPECT_DOUBLE_EQ(gap, c.gap) << c.cell;
    }
    EXPECT_EQ(WarBookItemRender::equipFront(Value(3), 22010002), "equip_3_1");
    EXPECT_EQ(WarBookItemRender::equipFront(Value(3), 22010001), "equip_3_2");
    EXPECT_THROW(WarBookItemRender(4, 1, 0, 0), runtime::ArgumentError);
}

// Owned (even when also met) shows the plain icon, met the icon under the mask, never met an
// empty frame that takes no touch; a met cell opens the role's information like an owned one.
TEST_F(WarBookPageTest, CellsShowWhatThePlayerMetAndOwned)
{
    auto page = book();
    ASSERT_TRUE(page && page->grid(0));
    auto roles = cells(page, 0);
    ASSERT_GE(roles.size(), 3u);
    struct Case {
        int id, show;
        bool icon, mask;
    };
    for (const Case& c : { Case { 10010001, 2, true, false }, Case { 10010002, 1, true, true }, Case { 10010004, 0, false, false } }) {
        auto it = std::find_if(roles.begin(), roles.end(), [&](const auto& cell) { return cell->id() == c.id; });
        ASSERT_NE(it, roles.end()) << c.id;
        EXPECT_EQ((*it)->show(), c.show) << c.id;
        EXPECT_EQ(!(*it)->piecesOf("layerBgApi").empty(), c.icon) << c.id;
        EXPECT_EQ(!(*it)->piecesOf("layerBgMask").empty(), c.mask) << c.id;
        EXPECT_EQ((*it)->piecesOf("layerBg").at(0)->hasEventListener("touch"), c.show != 0) << c.id;
    }
    // The loop has already asserted that this id is present, so the iterator can be dereferenced
    // without another check.
    auto met = *std::find_if(roles.begin(), roles.end(), [](const auto& cell) { return cell->id() == 10010002; });
    EXPECT_TRUE(std::dynamic_pointer_cast<lumo::ui::displays::team::RoleInfoPanel>(met->makePopUp()));
}

// The equipment grid is built the first time its tab is chosen and kept; a history reply for a
// tab not shown leaves the shown grid on top; one that comes while the page is away is ignored.
TEST_F(WarBookPageTest, GridsAreBuiltOnceAndStayBehindTheirTabs)
{
    auto page = book();
    ASSERT_TRUE(page && page->grid(0));
    EXPECT_FALSE(page->grid(1));
    page->tabBar()->setSelectIndex(1);
    // Being built is not enough: the chosen grid must also be a child of the page, while the one
    // left behind loses its parent but is kept.
    ASSERT_TRUE(waitFor([&] { return page->grid(1) && page->grid(1)->parent() == page.get(); }));
    EXPECT_FALSE(page->grid(0)->parent());
    page->tabBar()->setSelectIndex(0);
    frames(2);
    page->tabBar()->setSelectIndex(1);
    frames(2);
    EXPECT_EQ(page->builds(1), 1);
    EXPECT_EQ(page->builds(0), 1);
    auto equip = cells(page, 1);
    auto worn = std::find_if(equip.begin(), equip.end(), [](const auto& cell) { return cell->id() == 22010001; });
    ASSERT_NE(worn, equip.end());
    EXPECT_TRUE(std::dynamic_pointer_cast<lumo::ui::displays::equip::EquipInfoPanel>((*worn)->makePopUp()));

    // Delivers the skills' reply by hand while the equipment tab is chosen, so grid 2 gets built
    // without being attached.
    page->setData(ClientDataType::HISTORY_RES_SKILL.name, page->storedValue(ClientDataType::HISTORY_RES_SKILL));
    ASSERT_TRUE(page->grid(2));
    EXPECT_FALSE(page->grid(2)->parent()) << "the skills' grid waits behind its tab";
    EXPECT_EQ(page->grid(1)->parent(), page.get());

    // Equipment has a stored record and a grid by now, so the unchanged build count shows that the
    // reply did not rebuild it.
    page->inStage = false;
    page->setData(ClientDataType::HISTORY_RES_EQUIP.name, page->storedValue(ClientDataType::HISTORY_RES_EQUIP));
    EXPECT_EQ(page->builds(1), 1);
}

// A touch that travels sideways opens nothing at its release; a tap (a small wobble too) opens
// the pop-up.
TEST_F(WarBookPageTest, ADragIsNoTap)
{
    auto page = book();
    ASSERT_TRUE(page && page->grid(0));
    auto roles = cells(page, 0);
    auto owned = *std::find_if(roles.begin(), roles.end(), [](const auto& cell) { return cell->show() == 2; });
    // Touches are given in global coordinates, so a point 20 by 20 inside the cell's background is
    // converted first.
    const auto at = owned->piecesOf("layerBg").at(0)->localToGlobal({ 20, 20 });
    // The drag has to come before the tap, as a pop-up already open would spoil the check that
    // none appears. It moves 40 sideways; the later wobble moves 4 across and 3 down, 5 in all,
    // and still counts as a tap.
    drag(at.x, at.y, at.x + 40, at.y, 6);
    frames(5);
    EXPECT_FALSE(popUp<lumo::ui::displays::team::RoleInfoPanel>());
    drag(at.x, at.y, at.x + 4, at.y + 3, 2);
    EXPECT_TRUE(waitForPopUp<lumo::ui::displays::team::RoleInfoPanel>());
}

}
