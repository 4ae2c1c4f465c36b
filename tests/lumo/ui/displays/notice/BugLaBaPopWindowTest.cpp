/*
 * Opens the purchase window for a chat item and checks its texts, its buttons and where its parts
 * stand. Each test goes through open(), which wraps an item id and an owned count in a
 * MessageChatItem and shows the window as a pop-up. Three ids cover an item on sale, one with a
 * record but no offer, and one with neither. The layout test compares rectangles on the stage,
 * taking the letters of a text instead of its whole field.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/net/data/message/MessageChatItem.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/ItemCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/notice/BugLaBaPopWindow.h"
#include "lumo/ui/displays/pop/BuyItemPop.h"
#include "toolkit/core/PopUpManager.h"
#include "../entry/EntryPageTest.h"

namespace {

using lumo::net::data::message::MessageChatItem;
using lumo::ui::common::VQPopUpManager;
using Window = lumo::ui::displays::notice::BugLaBaPopWindow;

// The pack's tables: 24010001 is in the item shop, 25010005 has a record but no offer,
// 24019999 neither.
constexpr int32_t HORN = 24010001;
constexpr int32_t NOT_SOLD = 25010005;
constexpr int32_t UNKNOWN = 24019999;

// The fixture has the name of the class under test and hides it inside this namespace, so the
// tests refer to the real window by the alias Window.
class BugLaBaPopWindow : public entry_test::EntryPageTest {
protected:
    void TearDown() override
    {
        // The pop-up manager is static and would carry an open window into the next test, so it is
        // emptied before the base class takes its world down.
        toolkit::core::PopUpManager::removeAllPopup();
        EntryPageTest::TearDown();
    }
    runtime::Ref<Window> open(int32_t itemId, int32_t quantity)
    {
        auto horns = runtime::make<MessageChatItem>();
        horns->itemid = itemId;
        horns->quantity = quantity;
        auto window = runtime::make<Window>(horns);
        // EXPECT is used because a gtest ASSERT returns without a value, which a function
        // returning a Ref cannot do.
        EXPECT_TRUE(showPopUp(window));
        frames(2);
        return window;
    }
};

TEST_F(BugLaBaPopWindow, NamesTheItemSaysWhatItDoesAndShowsTheCountOwned)
{
    auto window = open(HORN, 0);
    EXPECT_EQ(window->titleField()->text(), "购买喇叭");
    EXPECT_EQ(window->titleDescField()->text(), "报告船长！使用喇叭可以让世界里其他船长都听到您的发言");
    EXPECT_EQ(window->nameField()->text(), "喇叭");
    EXPECT_EQ(window->descField()->text(), "世界频道发言一次消耗一个");
    // Owning none is written out as 0, not left blank.
    EXPECT_EQ(window->countField()->text(), "已经拥有数量：0");
    ASSERT_TRUE(window->itemCell());
    EXPECT_TRUE(window->buyButton());
}

TEST_F(BugLaBaPopWindow, CloseJustClosesAndBuyHandsTheShopOfferToTheQuantityDialog)
{
    auto window = open(HORN, 3);
    tapOn(*window->cancelButton());
    EXPECT_TRUE(toolkit::core::PopUpManager::popUps().empty());

    window = open(HORN, 3);
    tapOn(*window->buyButton());
    // The window has to be gone once the quantity dialog is up, so that the two are not stacked.
    EXPECT_FALSE(VQPopUpManager::getPopUpByClassName<Window>());
    auto buy = VQPopUpManager::getPopUpByClassName<lumo::ui::displays::pop::BuyItemPop>();
    ASSERT_TRUE(buy);
    // The dialog loads its atlas first; its texts are read when that is done and the loading cover
    // is gone.
    ASSERT_TRUE(waitFor([&] { return buy->atlasLoadComplete() && !Loading::isLoading(); }));
    EXPECT_EQ(buy->descField()->text(), "您购买\"喇叭\"的数量");
}

TEST_F(BugLaBaPopWindow, WithoutARecordTheItemIsNamedByItsIdAndWithoutAnOfferThereIsNoBuyButton)
{
    auto unknown = open(UNKNOWN, 2);
    // The id stands in for the name in the title too, giving "购买24019999".
    EXPECT_EQ(unknown->nameField()->text(), std::to_string(UNKNOWN));
    EXPECT_EQ(unknown->titleField()->text(), "购买" + std::to_string(UNKNOWN));
    EXPECT_EQ(unknown->descField()->text(), "");
    EXPECT_FALSE(unknown->buyButton());
    // Closed here so that the empty pop-up list at the end speaks for the second window alone.
    unknown->closeWindow();

    auto notSold = open(NOT_SOLD, 1);
    // The name comes from the record and the button from the offer: this item has a real name but
    // still no button.
    EXPECT_NE(notSold->nameField()->text(), std::to_string(NOT_SOLD));
    EXPECT_FALSE(notSold->buyButton());
    tapOn(*notSold->cancelButton());
    EXPECT_TRUE(toolkit::core::PopUpManager::popUps().empty());
}

}

namespace {

// Moves the letters' box from the field to the stage by adding the field's corner: a field at
// (100, 200) with letters at (4, 6) gives (104, 206). The letters' width and height are added
// unscaled, so the result holds for a field drawn at the stage's scale.
runtime::geom::Rectangle lettersOf(engine::text::TextField& field, engine::display::DisplayObject* stage)
{
    auto box = field.getBounds(stage);
    auto ink = field.textBounds();
    return { box.x + ink.x, box.y + ink.y, ink.width, ink.height };
}

// The comparisons are strict, so boxes that share just an edge do not meet: one from 0 to 10 and
// one from 10 to 20 are apart. A box of zero size lying inside another does meet it.
bool meet(const runtime::geom::Rectangle& a, const runtime::geom::Rectangle& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}

// The title stands above the panel, the item's cell under the two lines saying what it does,
// and no text runs into another or into the cell.
TEST_F(BugLaBaPopWindow, TitleLinesCellAndTextsEachKeepTheirOwnPlace)
{
    auto window = open(HORN, 2);
    // Everything here is dereferenced below, so a missing part must end the test now.
    ASSERT_TRUE(window->titleField() && window->titleDescField() && window->nameField() && window->descField()
        && window->countField() && window->itemCell());
    auto* stage = engine->stage().get();
    const auto cell = window->itemCell()->getBounds(stage);
    const auto title = lettersOf(*window->titleField(), stage);

    // The panel is the least picture behind the cell (the window's own ground holds it too).
    std::optional<runtime::geom::Rectangle> panel;
    // Looks through the window's direct children; a picture nested deeper is not considered.
    for (int32_t i = 0; i < window->numChildren(); ++i) {
        auto picture = std::dynamic_pointer_cast<engine::display::Image>(window->getChildAt(i));
        if (!picture)
            continue;
        auto box = picture->getBounds(stage);
        const bool holds = box.x <= cell.x && box.y <= cell.y && cell.x + cell.width <= box.x + box.width
            && cell.y + cell.height <= box.y + box.height;
        // Of the pictures that enclose the cell, the one with the smallest area is kept. On equal
        // areas the earlier child stays.
        if (holds && (!panel || box.width * box.height < panel->width * panel->height))
            panel = box;
    }
    ASSERT_TRUE(panel);
    EXPECT_LE(title.y + title.height, panel->y) << "the panel is drawn over the title";

    const std::pair<const char*, runtime::geom::Rectangle> parts[] = {
        { "title", title },
        { "what it does", lettersOf(*window->titleDescField(), stage) },
        { "name", lettersOf(*window->nameField(), stage) },
        { "description", lettersOf(*window->descField(), stage) },
        { "count", lettersOf(*window->countField(), stage) },
        { "cell", cell },
    };
    // k starts after i, so each pair is compared once and no part with itself: six parts make 15
    // pairs.
    for (size_t i = 0; i < std::size(parts); ++i)
        for (size_t k = i + 1; k < std::size(parts); ++k)
            EXPECT_FALSE(meet(parts[i].second, parts[k].second)) << parts[i].first << " meets " << parts[k].first;
}
