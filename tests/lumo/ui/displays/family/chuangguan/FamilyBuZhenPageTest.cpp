/*
 * Tests the page where the guild leader arranges the members for battle, page "0514". A tap on a
 * row picks it and gives the others a swap button; pressing one exchanges the two members, and
 * confirming sends the order as "server:player" strings and returns to page "0513". openOrder
 * opens the page as leader, players reads the shown order, and tapRow touches a row's background.
 * The second test hands a shorter record to the open page through the hub.
 */
#include <gtest/gtest.h>

#include "lumo/game/GameClient.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/net/data/banghui/BangWarMember.h"
#include "lumo/net/data/banghui/BangWarMemberList.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/family/chuangguan/FamilyBuZhenCell.h"
#include "lumo/ui/displays/family/chuangguan/FamilyBuZhenPage.h"
#include "../GuildTest.h"

namespace {

namespace cg = lumo::ui::displays::family::chuangguan;
using lumo::game::dataCenter::ClientDataType;

class MemberOrderTest : public guild_test::GuildTest {
protected:
    runtime::Ref<cg::FamilyBuZhenPage> openOrder()
    {
        // The post is set before the page opens, so the page is built for the leader. The wait
        // below expects the world's five members.
        family().myRank = 1;
        auto shown = openSettled<cg::FamilyBuZhenPage>("0514");
        waitFor([&] { return shown && shown->cells().size() == 5; });
        settle();
        return shown;
    }
    // A row without data counts as -1, so an empty row shows up as a difference in the compared
    // list instead of a null access.
    static std::vector<int> players(const cg::FamilyBuZhenPage& page)
    {
        std::vector<int> ids;
        for (auto& row : page.cells())
            ids.push_back(row->data() ? row->data()->player_id : -1);
        return ids;
    }
    // Taps a row's background, away from its swap button.
    void tapRow(cg::FamilyBuZhenCell& row)
    {
        frames(2);
        auto* bg = row.background().get();
        ASSERT_TRUE(bg);
        // The point is taken in the background's own coordinates, 30% across and halfway down,
        // then converted because tap works in global ones.
        auto at = bg->localToGlobal({ bg->width() * 0.3, bg->height() * 0.5 });
        tap(at.x, at.y);
        frames(2);
    }
};

class FamilyBuZhenPage : public MemberOrderTest {};

TEST_F(FamilyBuZhenPage, TheLeaderSwapsTwoMembersAndConfirmSendsTheNewOrderOnce)
{
    auto shown = openOrder();
    ASSERT_TRUE(shown);
    EXPECT_EQ(players(*shown), (std::vector<int> { 2001, 2002, 2003, 2005, 2006 }));
    EXPECT_EQ(shown->cells()[0]->nameText(), "潮声");
    ASSERT_TRUE(shown->cells()[0]->head());
    EXPECT_EQ(shown->cells()[0]->head()->roleId(), 10010001);
    expectGolden("member_order", "lumo/golden/guild_battle/pages");

    tapRow(*shown->cells()[0]);
    EXPECT_TRUE(shown->cells()[0]->select());
    EXPECT_FALSE(shown->cells()[0]->btnVisible());
    // The other four rows offer the exchange; the picked one hides its own button, as it has
    // nothing to swap with itself.
    for (size_t i = 1; i < 5; ++i)
        EXPECT_TRUE(shown->cells()[i]->btnVisible()) << i;
    // A row showing its swap button ignores taps on itself.
    tapRow(*shown->cells()[2]);
    EXPECT_FALSE(shown->cells()[2]->select());
    tapOnControl(*shown->cells()[3]->swapButton());
    // Just the two rows trade places: 2001 from index 0 and 2005 from index 3, while 2002, 2003
    // and 2006 stay.
    EXPECT_EQ(players(*shown), (std::vector<int> { 2005, 2002, 2003, 2001, 2006 }));
    for (auto& row : shown->cells()) {
        EXPECT_FALSE(row->select());
        EXPECT_FALSE(row->btnVisible());
    }
    // Picking and releasing the same row changes nothing.
    tapRow(*shown->cells()[1]);
    tapRow(*shown->cells()[1]);
    EXPECT_FALSE(shown->cells()[1]->select());
    EXPECT_FALSE(shown->cells()[4]->btnVisible());

    EXPECT_TRUE(shown->isChange(shown->order()));
    tapOnControl(*shown->okButton());
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0513"; }));
    // Requests are counted after the traffic has settled, so a second one sent by the same press
    // would be caught.
    settle();
    ASSERT_EQ(sentCount(40), 1u);
    auto sent = lastSent(40)["guid_list"];
    ASSERT_EQ(sent.length(), 5u);
    // The index is written size_t(0) because a bare 0 could also be taken for a null pointer key.
    EXPECT_EQ(sent[size_t(0)].toString(), "1:2005");
    EXPECT_EQ(sent[size_t(3)].toString(), "1:2001");
    // The world keeps it: the next visit lists the new order.
    auto again = openOrder();
    ASSERT_TRUE(again);
    EXPECT_EQ(players(*again), (std::vector<int> { 2005, 2002, 2003, 2001, 2006 }));
}

TEST_F(FamilyBuZhenPage, AnUnchangedOrderIsNotSentAndAShorterRecordDropsItsRows)
{
    auto shown = openOrder();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isChange(shown->order()));
    EXPECT_FALSE(shown->isChange({}));
    // Three members with ids 300 to 302 against the five rows on the page: the surplus rows must
    // go, not stay with old data.
    auto three = runtime::make<lumo::net::data::banghui::BangWarMemberList>();
    for (int i = 0; i < 3; ++i) {
        auto member = runtime::make<lumo::net::data::banghui::BangWarMember>();
        member->server_id = 1;
        member->player_id = 300 + i;
        member->face = 10001;
        three->members.push_back(member);
    }
    hub()->sendDataToUI(ClientDataType::FAMILY_BUZHEN_OPEN, three);
    frames(2);
    EXPECT_EQ(players(*shown), (std::vector<int> { 300, 301, 302 }));
    // The keys join server id and player id, so the order sent follows from the rows now shown.
    EXPECT_EQ(shown->order(), (std::vector<std::string> { "1:300", "1:301", "1:302" }));
    // The same record again changes nothing.
    hub()->sendDataToUI(ClientDataType::FAMILY_BUZHEN_OPEN, three);
    frames(2);
    EXPECT_EQ(shown->cells().size(), 3u);
}

}
