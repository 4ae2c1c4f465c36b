// The item window: the action its kind offers (none when only shown), where close goes, what
// the action does, and the name centred on its banner.

#include <gtest/gtest.h>

#include "BagTestBase.h"
#include "engine/text/TextField.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/bag/ItemInfoWindow.h"
#include "lumo/ui/displays/bag/ItemKinds.h"
#include "lumo/ui/displays/entry/EntryGolden.h"
#include "toolkit/controls/ScrollContainer.h"

using lumo::ui::displays::bag::ItemInfoWindow;
using runtime::Value;
using namespace bag_test;

namespace {

// The pack's own records, whose pictures the pack holds.
constexpr int32_t PACK_BOX = 25010008;
constexpr int32_t PACK_PRACTICE = 25010004;
constexpr int32_t PACK_RENAME = 25010005;
constexpr int32_t PACK_MEAL = 25010002;
constexpr int32_t PACK_GIFT = 23010001;
constexpr int32_t PACK_AID = 24010001;

class ItemInfoWindowTest : public BagTestBase {
protected:
    // The tests supply no table of their own, so the ids above resolve to the pack's records.
    Value tables() const override { return Value::newObject(); }
    // The window reads its item from the "itemData" key, so the record is wrapped in an object
    // first. With isShow set the window only displays the item and offers no action.
    runtime::Ref<ItemInfoWindow> show(int32_t itemid, bool isShow = false)
    {
        Value data = Value::newObject();
        data.set("itemData", runtime::JSON::parse(item(itemid)));
        auto window = runtime::make<ItemInfoWindow>(data, "物品信息", isShow);
        lumo::ui::common::VQPopUpManager::addPopUp(window, true);
        waitFor([&] { return window->atlasLoadComplete(); });
        frames(3);
        return window;
    }
};

// The box appears twice, with and without isShow, so the pair shows that the flag alone takes the
// action away. The aid item has a record but still gets no action.
TEST_F(ItemInfoWindowTest, TheKindDecidesTheActionAndCloseSitsAloneWithoutOne)
{
    struct Case {
        int32_t itemid;
        bool isShow;
        bool action;
    } cases[] = {
        { PACK_GIFT, false, true },
        { PACK_BOX, false, true },
        { PACK_PRACTICE, false, true },
        { PACK_RENAME, false, true },
        { PACK_BOX, true, false },
        { PACK_AID, false, false },
        // An item of no kind or record: the frame and close only, no picture.
        { 0, false, false },
    };
    for (const auto& c : cases) {
        auto window = show(c.itemid, c.isShow);
        auto close = window->closeWindowButton();
        ASSERT_TRUE(close) << c.itemid;
        EXPECT_EQ(window->actionButton() != nullptr, c.action) << c.itemid;
        frames(2);
        ASSERT_TRUE(window->scrollArea());
        const double width = window->scrollArea()->width();
        if (auto action = window->actionButton()) {
            EXPECT_DOUBLE_EQ(action->y(), close->y()) << c.itemid;
            // The two buttons mirror each other about the middle of the scroll area: in an area
            // 500 wide, a close button ending at 200 needs an action button starting at 300.
            EXPECT_NEAR(close->x() + close->width(), width - action->x(), 0.01) << "mirrored " << c.itemid;
        } else {
            EXPECT_NEAR(close->x(), (width - close->width()) / 2, 0.01) << "centred " << c.itemid;
        }
        // The tap both tests the close button and clears the stage, so that the next case finds no
        // earlier window.
        tapOn(*close);
        EXPECT_FALSE(popUpOf<ItemInfoWindow>()) << c.itemid;
    }
}

// Using a meal sends a request and keeps the window, while the practice item sends nothing, closes
// the window and moves to page 0101.
TEST_F(ItemInfoWindowTest, TheActionUsesStaysOpenOrLeavesForCultivation)
{
    auto box = show(PACK_MEAL);
    EXPECT_EQ(box->description()->text(), "恢复8点精力");
    ASSERT_TRUE(box->actionButton());
    tapOn(*box->actionButton());
    tapOn(*box->actionButton());
    // Two presses must give exactly two requests, each for one piece of the item.
    auto used = sentOf(7, 2);
    ASSERT_EQ(used.size(), 2u) << "each press asks once";
    EXPECT_EQ(used[0]["itemid"].toInt32(), PACK_MEAL);
    EXPECT_EQ(used[0]["data"].toInt32(), 1);
    EXPECT_TRUE(popUpOf<ItemInfoWindow>()) << "the opening result closes it";
    // The use left this window open, and it has to go before the check below that no item window
    // remains.
    box->closeWindow();
    frames(2);

    auto scroll = show(PACK_PRACTICE);
    tapOn(*scroll->actionButton());
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0101"; }));
    EXPECT_FALSE(popUpOf<ItemInfoWindow>());
    // The count covers the whole test, so it stays at the two requests of the meal when the
    // practice item sends none.
    EXPECT_EQ(sentOf(7, 2).size(), 2u);
}

TEST_F(ItemInfoWindowTest, TheNameSitsInTheMiddleOfItsBanner)
{
    auto window = show(PACK_BOX);
    ASSERT_TRUE(window->nameBanner() && window->itemName());
    // Comparing centres rather than left edges keeps the check valid for a name of any width; half
    // a pixel is left for rounding.
    const double middle = window->nameBanner()->x() + window->nameBanner()->width() / 2;
    EXPECT_NEAR(window->itemName()->x() + window->itemName()->width() / 2, middle, 0.5);
    // The first window is closed so that the picture below holds only the second.
    window->closeWindow();
    frames(2);

    auto shown = show(PACK_MEAL, true);
    frames(3);
    // An empty result means that the stage matches the stored picture.
    EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "item_info_display", "lumo/golden/bag"), "");
}

}
