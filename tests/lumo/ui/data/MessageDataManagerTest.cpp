// The chat store on the real hub: twelve lines a channel, record and line entry together, the
// guild prefix only while the home screen shows, and the horn record passed on untouched.

#include <gtest/gtest.h>

#include "ManagerChecks.h"
#include "lumo/net/data/message/MessageChat.h"
#include "lumo/net/data/message/MessageChatItem.h"
#include "lumo/ui/data/MessageDataManager.h"
#include "lumo/ui/displays/index/FirstPage.h"
#include "support/ManagerTest.h"
#include "support/PageTestSamplePage.h"

using lumo::net::data::message::MessageChat;
using lumo::net::data::message::MessageChatItem;
using manager_test::record;
using runtime::Value;

namespace {

class MessageDataManager : public testing_support::ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        if (HasFatalFailure())
            return;
        store = center()->msgData;
        // The login leaves the home screen showing; the store's plain road is away from it.
        registerPage<testing_support::SamplePage>("77");
        ASSERT_TRUE(openPage("77"));
        listen("ChatListData");
        listen("MessageChatItem");
    }
    static std::string line(int position, const std::string& name)
    {
        return R"({"position":)" + std::to_string(position) + R"(,"name":")" + name + R"(","vip":1,"message":"m"})";
    }
    // The names of a channel's line entries, read through their "content" records.
    static std::string names(const Value& lines)
    {
        std::string text;
        for (auto& entry : lines.asArray())
            text += (text.empty() ? "" : " ") + entry["content"].as<MessageChat>()->name.value_or("");
        return text;
    }

    runtime::Ref<lumo::ui::data::MessageDataManager> store;
};

}

TEST_F(MessageDataManager, EachChannelKeepsItsNewestTwelveLinesWithTheirRecords)
{
    for (int i = 0; i < 13; ++i)
        store->onMessageChat(Value(record<MessageChat>(line(2, "w" + std::to_string(i)))));
    store->onMessageFamilyChat(Value(record<MessageChat>(line(3, "g"))));
    ASSERT_EQ(store->chatList.size(), 12u);
    ASSERT_EQ(store->chatListAndTime.length(), 12u);
    EXPECT_EQ(names(store->chatListAndTime), "w1 w2 w3 w4 w5 w6 w7 w8 w9 w10 w11 w12");
    for (size_t i = 0; i < 12; ++i)
        EXPECT_EQ(store->chatListAndTime[i]["content"].as<MessageChat>(), store->chatList[i]);
    EXPECT_EQ(names(store->familyChatListAndTime), "g");
    auto pushed = pushes("ChatListData");
    ASSERT_EQ(pushed.size(), 14u);
    EXPECT_EQ(pushed.back().data.asArray().size(), 1u);
    // Nothing that is no chat record joins a channel.
    store->onMessageChat(Value());
    store->onMessageChat(Value(record<MessageChatItem>("{}")));
    EXPECT_EQ(store->chatList.size(), 12u);
}

TEST_F(MessageDataManager, GuildNamesGainThePrefixWhileTheHomeScreenShows)
{
    store->onMessageFamilyChat(Value(record<MessageChat>(line(3, "A"))));
    ASSERT_TRUE(openPage("01"));
    ASSERT_TRUE(page<lumo::ui::displays::index::FirstPage>());
    store->onMessageFamilyChat(Value(record<MessageChat>(line(3, "B"))));
    store->onMessageChat(Value(record<MessageChat>(line(2, "C"))));
    EXPECT_EQ(names(store->familyChatListAndTime), "A [联盟]B");
    EXPECT_EQ(names(store->chatListAndTime), "C");
}

TEST_F(MessageDataManager, LinesFromRepliesAndTheHornRecordArriveThroughTheListener)
{
    serverPush(10, 0, line(2, "world"));
    serverPush(10, 0, line(3, "guild"));
    serverPush(10, 0, line(4, "hint"));
    serverPush(10, 1, R"({"itemid":24010001,"quantity":0})");
    EXPECT_EQ(names(store->chatListAndTime), "world");
    EXPECT_EQ(names(store->familyChatListAndTime), "guild");
    auto horn = pushes("MessageChatItem");
    ASSERT_EQ(horn.size(), 1u);
    auto item = horn[0].data.as<MessageChatItem>();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->quantity, 0);
    EXPECT_EQ(item->itemid, 24010001);
}
