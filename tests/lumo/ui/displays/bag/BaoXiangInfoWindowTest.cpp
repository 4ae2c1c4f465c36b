// The box-opening result window: the congratulation line of each result form, one row per item
// received, and rows whose item has no record.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/net/data/player/LibaoData.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/common/layerScrollController/LayerElementBase.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/data/ManagerChecks.h"
#include "lumo/ui/displays/bag/BaoXiangInfoWindow.h"
#include "support/ManagerTest.h"
#include "toolkit/core/PopUpManager.h"

using lumo::net::data::player::LibaoData;
using lumo::ui::displays::bag::BaoXiangInfoWindow;
using runtime::Value;

namespace {

class BaoXiangInfoWindowTest : public testing_support::ManagerTest {
protected:
    // A test that stops at an ASSERT leaves its window up, so all popups are removed here, before
    // the base fixture's own teardown runs.
    void TearDown() override
    {
        toolkit::core::PopUpManager::removeAllPopup();
        ManagerTest::TearDown();
    }
    // The items text is spliced unescaped into the record, so it must be a complete JSON array.
    // The wait covers the atlas load and the three frames after it let the layout settle before a
    // test reads sizes or positions.
    runtime::Ref<BaoXiangInfoWindow> show(const std::string& items, bool ten)
    {
        Value data(manager_test::record<LibaoData>(R"({"itemid": 23030001, "items": )" + items + "}"));
        auto window = runtime::make<BaoXiangInfoWindow>(data, ten);
        lumo::ui::common::VQPopUpManager::addPopUp(window, true);
        waitFor([&] { return window->atlasLoadComplete(); });
        frames(3);
        return window;
    }
};

// Without the ten flag the line takes quantity and name from the first item alone: two items, the
// first with quantity 3, still give "3个灵木", while both get a row. Ids -1 and -2 name currencies.
// The flag replaces the line whatever the items are, and an empty list leaves a bare line with no
// rows.
TEST_F(BaoXiangInfoWindowTest, TheLineNamesTheFirstItemAndEveryItemGetsARow)
{
    struct Case {
        const char* items;
        bool ten;
        const char* line;
        int32_t rows;
    } cases[] = {
        { R"([{"itemid": 25080001, "quantity": 3}, {"itemid": 24010001, "quantity": 1}])", false, "恭喜船长，获得3个灵木！", 2 },
        { R"([{"itemid": -1, "quantity": 500}])", false, "恭喜船长，获得500个元宝！", 1 },
        { R"([{"itemid": -2, "quantity": 20}])", false, "恭喜船长，获得20个苏兰！", 1 },
        { R"([{"itemid": 25080001, "quantity": 1}])", true, "恭喜船长，成功开启10次宝箱!", 1 },
        { "[]", false, "恭喜您获得", 0 },
    };
    for (const auto& c : cases) {
        auto window = show(c.items, c.ten);
        EXPECT_EQ(window->label()->text(), c.line) << c.items;
        EXPECT_EQ(window->content()->numElements(), c.rows) << c.items;
        window->closeWindow();
        frames(2);
    }
}

TEST_F(BaoXiangInfoWindowTest, ARowWithoutARecordIsAsTallAsItsTextsAndNamesNothing)
{
    auto window = show(R"([{"itemid": 25089999, "quantity": 2}, {"itemid": 25080001, "quantity": 1}])", false);
    // Only the name drops out of the line; the quantity 2 is still printed.
    EXPECT_EQ(window->label()->text(), "恭喜船长，获得2个！");
    ASSERT_EQ(window->content()->numElements(), 2);
    using Row = lumo::ui::common::layerScrollController::LayerElementBase;
    auto first = std::dynamic_pointer_cast<Row>(window->content()->getElementAt(0));
    auto second = std::dynamic_pointer_cast<Row>(window->content()->getElementAt(1));
    ASSERT_TRUE(first && second);
    // The second row is placed below the first, so a zero or NaN height here would show up in its
    // y as well.
    EXPECT_GT(first->renderHeight(), 0);
    EXPECT_FALSE(std::isnan(second->y()));
    EXPECT_GT(second->y(), 0);
}

}
