// The chat page: its tabs by guild membership and last tab, the back button, the horn record,
// the send cool-down across tab changes, and lines pushed by the store.

#include <gtest/gtest.h>

#include "ChatTest.h"
#include "lumo/net/data/message/MessageChatItem.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/displays/chat/SendMessageWindow.h"
#include "lumo/ui/displays/notice/BugLaBaPopWindow.h"
#include "toolkit/data/ListCollection.h"

using lumo::ui::displays::chat::ChatChannelView;
using lumo::ui::displays::chat::FamilyChatView;
using lumo::ui::displays::chat::SendMessageWindow;
using lumo::ui::displays::chat::SystemChatView;
using lumo::ui::displays::notice::BugLaBaPopWindow;

namespace {

class ChatPage : public chat_test::ChatTest {};

// One opening of the chat page and what it must show. The guild id and last tab are put in the
// data before the page opens; the other fields are what is checked afterwards. A null picture
// skips the screen comparison.
struct Tabs {
    int32_t familyId;
    int32_t chatIndex;
    size_t tabs;
    bool guildView;
    bool back;
    const char* picture;
};

}

// Opens the page afresh for each pair of guild id and last tab. Only a player in a guild whose
// last tab was 1 lands on the guild view with the back button.
TEST_F(ChatPage, TabsFollowTheGuildAndTheLastTab)
{
    const Tabs cases[] = {
        { 0, 0, 1, false, false, "chat_no_guild" },
        { 0, 1, 1, false, false, nullptr }, // no guild: the last tab does not count
        { 5, 0, 2, false, false, nullptr },
        { 5, 1, 2, true, true, "chat_guild_back" },
    };
    for (const Tabs& c : cases) {
        SCOPED_TRACE("guild " + std::to_string(c.familyId) + " tab " + std::to_string(c.chatIndex));
        auto chat = openChat(c.familyId, c.chatIndex);
        ASSERT_TRUE(chat);
        EXPECT_EQ(chat->tabBar()->dataProvider()->length(), c.tabs);
        EXPECT_EQ(bool(std::dynamic_pointer_cast<FamilyChatView>(chat->currentView())), c.guildView);
        // A page without a back button and one with a hidden button count the same here, so the
        // pointer is tested before its visibility.
        EXPECT_EQ(bool(chat->backButton()) && chat->backButton()->visible(), c.back);
        // Opening also settles the stored tab: with no guild a stored 1 must be back at 0, since
        // there is no second tab it could stand for.
        EXPECT_EQ(store()->chatIndex, c.guildView ? 1 : 0);
        if (c.picture)
            expectScreen(c.picture);
        // Leaving disposes the page, so the next case is built from its own guild id and tab and
        // not from a page already showing.
        ASSERT_TRUE(leave());
    }
}

// Whether the button exists at all is decided when the page opens; later tab changes only hide or
// show it. The first half opens on tab 0 and switches to the guild, which leaves the pointer null.
// The second half opens on tab 1, where the button goes away with the world tab and comes back
// with the guild tab.
TEST_F(ChatPage, APageOpenedOnTheWorldTabNeverGainsTheBackButton)
{
    auto chat = openChat(5, 0);
    ASSERT_TRUE(chat);
    chat->tabBar()->setSelectIndex(1);
    frames(3);
    EXPECT_TRUE(std::dynamic_pointer_cast<FamilyChatView>(chat->currentView()));
    EXPECT_FALSE(chat->backButton());
    EXPECT_EQ(store()->chatIndex, 1);

    ASSERT_TRUE(leave());
    chat = openChat(5, 1);
    ASSERT_TRUE(chat && chat->backButton());
    chat->tabBar()->setSelectIndex(0);
    frames(3);
    EXPECT_FALSE(chat->backButton()->visible());
    chat->tabBar()->setSelectIndex(1);
    frames(3);
    ASSERT_TRUE(chat->backButton()->visible());
    auto player = runtime::make<lumo::net::data::player::PlayerData>();
    player->level = 20;
    hub()->data()->player = player;
    chat->onclick();
    // The click moves on to page 0506, which comes up some time later, so the index is waited for.
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0506"; }));
}

// Follows one count through a tab change. The seconds run 5, 3 after two, 2 after three, 0 after
// five, and the label is empty after six. The button is therefore locked for six steps, not five:
// the step showing 0 still belongs to the wait.
TEST_F(ChatPage, TheCoolDownCountsFromFiveAndCarriesOverToTheNextTab)
{
    auto chat = openChat(5, 0);
    ASSERT_TRUE(chat);
    chat->timeGo();
    EXPECT_EQ(coolDown(*chat), "5");
    EXPECT_FALSE(chat->currentView()->sendButton()->isEnabled());
    seconds(2);
    EXPECT_EQ(coolDown(*chat), "3");

    // The tab change puts another view in place, with its own label and send button. The page has
    // to hand the running count on to it, or the player could skip the wait by changing tabs.
    chat->tabBar()->setSelectIndex(1);
    frames(3);
    ASSERT_TRUE(std::dynamic_pointer_cast<FamilyChatView>(chat->currentView()));
    EXPECT_EQ(coolDown(*chat), "3");
    EXPECT_FALSE(chat->currentView()->sendButton()->isEnabled());
    // The new view's tap does nothing while the count runs.
    tapOn(*chat->currentView()->sendButton());
    EXPECT_FALSE(popUp<SendMessageWindow>());
    seconds(1);
    EXPECT_EQ(coolDown(*chat), "2");
    seconds(2);
    EXPECT_EQ(coolDown(*chat), "0");
    // At 0 the button is still locked. It opens with the next step, the same one that empties the
    // label.
    EXPECT_FALSE(chat->currentView()->sendButton()->isEnabled());
    seconds(1);
    EXPECT_EQ(coolDown(*chat), "");
    EXPECT_TRUE(chat->currentView()->sendButton()->isEnabled());
    EXPECT_EQ(chat->timeLeft(), 0);
}

// The send button leads to the purchase only when a record says there are no horns. With no record
// yet, the send window opens just as it does with one horn.
TEST_F(ChatPage, TheHornRecordDecidesWhatTheSendButtonOpens)
{
    struct Case {
        const char* record; // null: not come yet
        bool sendWindow;
    };
    // The world's horn record never comes: each case gives its own.
    server.fault("10/1:hang");
    const Case cases[] = { { nullptr, true }, { R"({"itemid":24010001,"quantity":0})", false },
        { R"({"itemid":24010001,"quantity":1})", true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record ? c.record : "none");
        auto chat = openChat();
        ASSERT_TRUE(chat);
        if (c.record) {
            auto item = runtime::make<lumo::net::data::message::MessageChatItem>();
            item->fromObject(runtime::JSON::parse(c.record));
            // Hands the record to the page the way a reply's data would reach it, and the count
            // must show at once, without waiting for a frame.
            hub()->sendDataToUI("MessageChatItem", runtime::Value(item));
            EXPECT_EQ(chat->currentView()->hornCount()->text(), std::to_string(item->quantity));
            if (item->quantity == 0)
                expectScreen("chat_no_horn");
        }
        tapOn(*chat->currentView()->sendButton());
        frames(2);
        EXPECT_EQ(bool(popUp<SendMessageWindow>()), c.sendWindow);
        EXPECT_EQ(bool(popUp<BugLaBaPopWindow>()), !c.sendWindow);
        // Clears the windows between the two taps. In the case of no horns the first tap has
        // already opened the purchase, and that window would otherwise satisfy the check on the
        // horn button.
        toolkit::core::PopUpManager::removeAllPopup();
        // The horn button opens the purchase only with a record to build it from.
        tapOn(*chat->currentView()->hornButton());
        frames(2);
        // Unlike the send button, this one does not look at the quantity: a record with one horn
        // opens the purchase too.
        EXPECT_EQ(bool(popUp<BugLaBaPopWindow>()), c.record != nullptr);
        toolkit::core::PopUpManager::removeAllPopup();
        ASSERT_TRUE(leave());
    }
}

// The count of horns stands right of the horn button, under its label, not on the button.
TEST_F(ChatPage, TheHornCountStandsBesideTheHornButton)
{
    auto chat = openChat();
    ASSERT_TRUE(chat);
    auto item = runtime::make<lumo::net::data::message::MessageChatItem>();
    item->fromObject(runtime::JSON::parse(R"({"itemid":24010001,"quantity":2})"));
    hub()->sendDataToUI("MessageChatItem", runtime::Value(item));
    frames(1);
    const auto& count = chat->currentView()->hornCount();
    const auto& horn = chat->currentView()->hornButton();
    ASSERT_TRUE(count && horn);
    ASSERT_EQ(count->text(), "2");
    // The text's bounds are relative to its field, so the field's place is added. What is compared
    // is the figure itself, not the left edge of the field's box.
    const double textLeft = count->x() + count->textBounds().x;
    EXPECT_GE(textLeft, horn->x() + horn->width()) << "the count's figure lies on the horn button";
    EXPECT_GT(count->y(), horn->y());
    EXPECT_LT(count->y(), horn->y() + horn->height());
}

TEST_F(ChatPage, EveryOpeningAsksForTheHornRecordOnce)
{
    ASSERT_TRUE(openChat());
    ASSERT_TRUE(leave());
    ASSERT_TRUE(openChat());
    // Waits for three requests in total, one more than the two counted below, so that both
    // openings have had time to ask.
    ASSERT_TRUE(waitForRequests("cmd.php", 3));
    size_t asked = 0;
    for (auto& sent : gameRequests())
        asked += sent == std::pair<int, int> { 10, 1 };
    // Two openings must give exactly two requests of module 10, act 1: a second opening may not
    // rely on the first one's record, and no opening may ask twice.
    EXPECT_EQ(asked, 2u);
}

// Position 2 goes to the world's list and position 3 to the guild's. The page shows the list of
// the channel in view, whichever of the two was added to.
TEST_F(ChatPage, PushedLinesRebuildTheShownChannelFromTheStore)
{
    auto chat = openChat(5, 0);
    ASSERT_TRUE(chat);
    line(2, "w");
    frames(1);
    EXPECT_EQ(chat->currentView()->list()->numElements(), 1);
    auto shown = chat->currentView()->list()->getElementAt(0);
    // A guild line rebuilds the world view with the world's lines, and the row it had.
    line(3, "g");
    frames(1);
    EXPECT_EQ(chat->currentView()->list()->numElements(), 1);
    // Compares the pointers: a rebuild must keep the row object for a line already shown and not
    // make an equal one.
    EXPECT_EQ(chat->currentView()->list()->getElementAt(0), shown);
    chat->tabBar()->setSelectIndex(1);
    frames(3);
    EXPECT_EQ(chat->currentView()->list()->numElements(), 1);
    auto row = std::dynamic_pointer_cast<lumo::ui::displays::chat::ChatElementRender>(chat->currentView()->list()->getElementAt(0));
    ASSERT_TRUE(row);
    // The guild tab holds only its own line. With VIP level 0 the sender line is the name and the
    // colon alone.
    EXPECT_EQ(row->nameField()->text(), "g：");
}

// Data may reach a page that has no view yet. The page made here is never opened, so the push
// finds no current view and must pass without harm; a line in the store is then shown by the next
// page that opens.
TEST_F(ChatPage, ALineBeforeTheFirstViewWaitsInTheStore)
{
    hub()->data()->familyId = 0;
    auto chat = runtime::make<lumo::ui::displays::chat::ChatPage>();
    chat->inStage = true;
    chat->setData("ChatListData", runtime::Value::newArray());
    EXPECT_FALSE(chat->currentView());
    chat->dispose();
    line(2, "early");
    auto opened = openChat();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->currentView()->list()->numElements(), 1);
}

// From five lines on, a list is moved by its number of lines times a fixed step, 110 units for the
// world and 90 for the guild. Twelve guild lines ask for 12 * 90 = 1080 units, scaled, and stop at
// the list's end if that is nearer.
TEST_F(ChatPage, ListsScrollToTheNewestLineFromFiveLinesOn)
{
    struct Case {
        int lines;
        bool guild;
        double position; // in units
    };
    const Case cases[] = { { 5, false, 5 * 110 }, { 12, false, 12 * 110 }, { 5, true, 5 * 90 }, { 12, true, 12 * 90 } };
    const double u = lumo::common::Constants::uiScale();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lines) + (c.guild ? " guild" : " world"));
        // Lines stay in the store when the page goes, so both channels are emptied, each with its
        // timed list, before a case adds its own.
        store()->chatList.clear();
        store()->chatListAndTime = runtime::Value::newArray();
        store()->familyChatList.clear();
        store()->familyChatListAndTime = runtime::Value::newArray();
        for (int i = 0; i < c.lines; ++i)
            line(c.guild ? 3 : 2, "p" + std::to_string(i));
        auto chat = openChat(5, c.guild ? 1 : 0);
        ASSERT_TRUE(chat);
        // The list stops at its end: a step past it shows the newest line at the bottom.
        auto& list = *chat->currentView()->list();
        EXPECT_GT(list.maxVerticalScrollPosition(), 0);
        EXPECT_DOUBLE_EQ(list.verticalScrollPosition(), std::min(c.position * u, list.maxVerticalScrollPosition()));
        ASSERT_TRUE(leave());
    }
    // Below five lines a rebuild keeps where the player scrolled to.
    store()->chatList.clear();
    store()->chatListAndTime = runtime::Value::newArray();
    for (int i = 0; i < 3; ++i)
        line(2, "q" + std::to_string(i));
    auto chat = openChat();
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->currentView()->list()->verticalScrollPosition(), 0);
    chat->currentView()->list()->setVerticalScrollPosition(7);
    // The fourth line is still below the limit of five, so the rebuild must leave the position at
    // 7.
    line(2, "q3");
    frames(1);
    EXPECT_EQ(chat->currentView()->list()->numElements(), 4);
    EXPECT_EQ(chat->currentView()->list()->verticalScrollPosition(), 7);
}
