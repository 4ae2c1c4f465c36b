#include <gtest/gtest.h>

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

class BugLaBaPopWindow : public entry_test::EntryPageTest {
protected:
    void TearDown() override
    {
        toolkit::core::PopUpManager::removeAllPopup();
        EntryPageTest::TearDown();
    }
    runtime::Ref<Window> open(int32_t itemId, int32_t quantity)
    {
        auto horns = runtime::make<MessageChatItem>();
        horns->itemid = itemId;
        horns->quantity = quantity;
        auto window = runtime::make<Window>(horns);
        EXPECT_TRUE(showPopUp(window));
        frames(2);
        return window;
    }
};

TEST_F(BugLaBaPopWindow, NamesTheItemSaysWhatItDoesAndShowsTheCountOwned)
{
    auto window = open(HORN, 0);
    EXPECT_EQ(window->titleField()->text(), "购买辅助0");
    EXPECT_EQ(window->titleDescField()->text(), "报告船长！使用辅助0可以让世界里其他船长都听到您的发言");
    EXPECT_EQ(window->nameField()->text(), "辅助0");
    EXPECT_EQ(window->descField()->text(), "世界频道发言一次消耗一个");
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
    EXPECT_FALSE(VQPopUpManager::getPopUpByClassName<Window>());
    auto buy = VQPopUpManager::getPopUpByClassName<lumo::ui::displays::pop::BuyItemPop>();
    ASSERT_TRUE(buy);
    ASSERT_TRUE(waitFor([&] { return buy->atlasLoadComplete() && !Loading::isLoading(); }));
    EXPECT_EQ(buy->descField()->text(), "您购买\"辅助0\"的数量");
}

TEST_F(BugLaBaPopWindow, WithoutARecordTheItemIsNamedByItsIdAndWithoutAnOfferThereIsNoBuyButton)
{
    auto unknown = open(UNKNOWN, 2);
    EXPECT_EQ(unknown->nameField()->text(), std::to_string(UNKNOWN));
    EXPECT_EQ(unknown->titleField()->text(), "购买" + std::to_string(UNKNOWN));
    EXPECT_EQ(unknown->descField()->text(), "");
    EXPECT_FALSE(unknown->buyButton());
    unknown->closeWindow();

    auto notSold = open(NOT_SOLD, 1);
    EXPECT_NE(notSold->nameField()->text(), std::to_string(NOT_SOLD));
    EXPECT_FALSE(notSold->buyButton());
    tapOn(*notSold->cancelButton());
    EXPECT_TRUE(toolkit::core::PopUpManager::popUps().empty());
}

}
