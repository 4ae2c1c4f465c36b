// The friends page: held lists shown without asking, a list asked for once when none is held,
// the prompt of an empty list, the add-friend mode and its search, and the page atlas let go.

#include <gtest/gtest.h>

#include <malloc.h>

#include "FriendTest.h"
#include "lumo/ui/displays/friend/AddFriendItemRenderer.h"
#include "lumo/ui/displays/friend/EnemyItemRenderer.h"
#include "lumo/ui/displays/friend/FriendItemRenderer.h"
#include "runtime/gpu/textures/TextureBase.h"
#include "toolkit/core/PropertyProxy.h"

using lumo::ui::displays::friend_::AddFriendItemRenderer;
using lumo::ui::displays::friend_::EnemyItemRenderer;
using lumo::ui::displays::friend_::FriendItemRenderer;

namespace {

// This name hides the page class of the same name inside the tests, which is why they spell out
// the page's full namespace to reach its static atlas.
class EnYuanPage : public friend_test::FriendTest {};

// Ties a tab index to the key its list is stored and delivered under, the action of module 21 that
// asks for it, and the prompt of an empty list. Tab 1, for example, asks with (21, 2).
struct TabCase {
    int32_t tab;
    const char* key;
    int act;
    const char* prompt;
};
const TabCase kTabs[] = {
    { 0, "FriendData", 1, "点击加好友就可以查找其他战船" },
    { 1, "EnemyData", 2, "本战船暂时还没有仇敌" },
    { 2, "AttentionData", 3, "在仇敌内选择一个战船关注吧" },
};

}

// The lists hold two, no and one entries, so the row count alone tells which list is on screen.
TEST_F(EnYuanPage, HeldListsShowAtOnceAndAnEmptyOneShowsItsPrompt)
{
    hold("FriendData", { "1:5", "2:5" });
    hold("EnemyData", {});
    hold("AttentionData", { "1:7" });
    // Counted before the page opens, so that requests made by the opening are caught at the end as
    // well.
    size_t before = requestCount();
    auto friends = openFriends();
    ASSERT_TRUE(friends);
    for (const TabCase& c : kTabs) {
        SCOPED_TRACE(c.key);
        selectTab(*friends, c.tab);
        EXPECT_EQ(friends->prompt()->text(), c.prompt);
        // The prompt's text follows every tab, but it is visible only on the enemy tab, whose list
        // is empty.
        EXPECT_EQ(friends->prompt()->visible(), c.tab == 1);
        EXPECT_EQ(rows(*friends), c.tab == 0 ? 2u : c.tab == 1 ? 0u : 1u);
        if (c.tab == 1)
            expectScreen("friends_empty");
    }
    // The loop ends on the third tab, whose rows are of another class; going back to tab 0 must
    // bring friend rows again.
    EXPECT_TRUE(row<FriendItemRenderer>(*friends, 0) == nullptr);
    selectTab(*friends, 0);
    EXPECT_TRUE(row<FriendItemRenderer>(*friends, 0));
    // Both friends have player id 5 on different servers, so row 1 reads p5 whichever of them
    // comes first.
    EXPECT_EQ(row(*friends, 1)->nameField()->text(), "p5");
    // Touching the tab shown again asks nothing and keeps the list.
    auto provider = friends->list()->dataProvider();
    friends->tabBar_changeHandler();
    EXPECT_EQ(friends->list()->dataProvider(), provider);
    // One (10, 1) request is tolerated, but no request of module 21, since all three lists were
    // already held.
    EXPECT_TRUE(sentSince(before).empty() || sentSince(before) == (std::vector<std::pair<int, int>> { { 10, 1 } }));
}

TEST_F(EnYuanPage, AListNotHeldIsAskedForOnceAndShownWhenItComes)
{
    for (const TabCase& c : kTabs) {
        SCOPED_TRACE(c.key);
        // Lists kept from the case before would be shown at once, and nothing would be asked for.
        hub()->data()->clearClientData();
        // The page opens on the friend tab. Without a held friend list it would also send (21, 1)
        // and spoil the exact comparison below.
        if (c.tab != 0)
            hold("FriendData", { "1:5" });
        size_t before = requestCount();
        auto friends = openFriends();
        ASSERT_TRUE(friends);
        selectTab(*friends, c.tab);
        EXPECT_EQ(rows(*friends), 0u);
        EXPECT_EQ(sentSince(before), (std::vector<std::pair<int, int>> { { 21, c.act } }));
        // Holding only stores the list; the page learns of it through sendDataToUI on the next
        // line.
        hold(c.key, { "3:9:2" });
        hub()->sendDataToUI(c.key, hub()->data()->getDataByType(c.key));
        EXPECT_FALSE(Loading::isLoading());
        EXPECT_EQ(rows(*friends), 1u);
        EXPECT_FALSE(friends->prompt()->visible());
        // A list of another tab is held, not shown.
        hub()->sendDataToUI(c.tab == 1 ? "AttentionData" : "EnemyData", runtime::Value(runtime::make<lumo::net::data::player::FriendInfoRes>()));
        // The list just sent belongs to a tab that is not selected and has no entries, so showing
        // it by mistake would drop the count to 0.
        EXPECT_EQ(rows(*friends), 1u);
        ASSERT_TRUE(leave());
    }
}

TEST_F(EnYuanPage, TheSearchSendsTheNameAsTypedAndShowsItsResultInAddFriendMode)
{
    hold("FriendData", { "1:5" });
    auto friends = openFriends();
    ASSERT_TRUE(friends);
    tapOn(*friends->addFriendButton());
    EXPECT_TRUE(friends->addFriendMode());
    // No tab is current in this mode, and the bar shrinks from three entries to one.
    EXPECT_EQ(friends->currentIndex(), -1);
    EXPECT_EQ(friends->tabBar()->dataProvider()->length(), 1u);
    EXPECT_FALSE(friends->prompt()->visible());
    EXPECT_EQ(rows(*friends), 0u);
    EXPECT_EQ(friends->searchField()->textEditorProperties()->getProperty("maxChars").toInt32(), 10);

    size_t before = requestCount();
    friends->searchField()->setText("");
    friends->okHandler();
    EXPECT_EQ(requestCount(), before);
    friends->searchField()->setText(" ");
    friends->okHandler();
    // The count still dates from before the first search, so exactly one new request here also
    // means that the first one sent nothing.
    ASSERT_TRUE(waitForRequests("cmd.php", before + 1));
    auto sent = server.requestsTo("cmd.php").back();
    EXPECT_EQ(sent.queryValue("actId"), "4");
    // The typed space arrives as it is, which shows that the name is not trimmed on its way to the
    // server.
    EXPECT_EQ(runtime::JSON::parse(sent.formValue("data"))["s"].asString(), " ");

    // Lists of the tabs are not shown in this mode; the search result is.
    hold("EnemyData", { "1:6" });
    hub()->sendDataToUI("EnemyData", hub()->data()->getDataByType("EnemyData"));
    // The enemy list holds one entry, so a count of 0 proves it was not put on screen.
    EXPECT_EQ(rows(*friends), 0u);
    hub()->sendDataToUI("AddFriendData", runtime::Value(runtime::make<lumo::net::data::player::FriendInfoRes>()));
    EXPECT_EQ(rows(*friends), 0u);
    // Unlike an empty tab, an empty search result brings up no prompt.
    EXPECT_FALSE(friends->prompt()->visible());
    expectScreen("search_empty");
    hold("AddFriendData", { "4:40", "4:41" });
    hub()->sendDataToUI("AddFriendData", hub()->data()->getDataByType("AddFriendData"));
    EXPECT_EQ(rows(*friends), 2u);
    EXPECT_TRUE(row<AddFriendItemRenderer>(*friends, 0));

    tapOn(*friends->returnButton());
    frames(3);
    EXPECT_FALSE(friends->addFriendMode());
    EXPECT_EQ(friends->tabBar()->dataProvider()->length(), 3u);
    // One row is the held friend list again; the search result had two.
    EXPECT_EQ(rows(*friends), 1u);
    // The typed name survives the return although its field is hidden.
    EXPECT_EQ(friends->searchField()->text(), " ");
    EXPECT_FALSE(friends->searchField()->visible());
}

TEST_F(EnYuanPage, LeavingLetsGoOfThePageAtlasWithoutDisposingIt)
{
    hold("FriendData", {});
    auto friends = openFriends();
    ASSERT_TRUE(friends);
    // This reference is a second owner, so the atlas outlives the page's static one, which is
    // cleared on leaving.
    runtime::Ref<engine::textures::TextureAtlas> atlas = lumo::ui::displays::friend_::EnYuanPage::atlas;
    ASSERT_TRUE(atlas);
    auto region = atlas->getTexture("friend_item_cellSkin");
    ASSERT_TRUE(leave());
    EXPECT_FALSE(lumo::ui::displays::friend_::EnYuanPage::atlas);
    // Opened again, the page gets its atlas whole.
    friends = openFriends();
    ASSERT_TRUE(friends);
    ASSERT_TRUE(lumo::ui::displays::friend_::EnYuanPage::atlas);
    // The same region has to be found again while the atlas of the first visit is still referenced
    // here.
    EXPECT_TRUE(lumo::ui::displays::friend_::EnYuanPage::atlas->getTexture("friend_item_cellSkin"));
    (void)region;
}

// A friend list pushed a thousand times in one frame (each a reply's own records) leaves the
// page as one list does: the rows' textures, the C library's heap and the page's held timers
// stay where they were, and the list is back at its top a second after the last.
TEST_F(EnYuanPage, AThousandListsInOneFrameHoldWhatOneDoes)
{
    auto list = [](int n) {
        auto res = runtime::make<lumo::net::data::player::FriendInfoRes>();
        for (int i = 0; i < 8; ++i) {
            auto info = runtime::make<lumo::net::data::player::FriendInfo>();
            info->server_id = 1;
            // With eight rows to a list, n * 10 + i never repeats an id between lists: list 1 has
            // 10 to 17, list 2 has 20 to 27.
            info->player_id = n * 10 + i;
            info->type = 1;
            info->level = 12;
            info->name = "p" + std::to_string(n * 10 + i);
            res->result.push_back(info);
        }
        return runtime::Value(res);
    };
    hub()->data()->saveClintData("FriendData", list(0));
    auto friends = openFriends();
    ASSERT_TRUE(friends);
    // One list is pushed and drawn before measuring, so the baseline already includes what a
    // single update costs.
    hub()->sendDataToUI("FriendData", list(1));
    frames(3);
    const size_t textures = runtime::gpu::textures::TextureBase::liveBytes();
    // Adds the heap's arena to its separately mapped blocks, so it measures memory taken from the
    // system rather than bytes in use.
    const size_t heap = mallinfo2().arena + mallinfo2().hblkhd;
    const size_t held = friends->bag().size();
    // Runs from 2 to 1001, a thousand lists with no frame between them.
    for (int n = 2; n < 1002; ++n)
        hub()->sendDataToUI("FriendData", list(n));
    frames(3);
    EXPECT_EQ(rows(*friends), 8u);
    // The last list wins: 1001 * 10 + 0 is 10010.
    EXPECT_EQ(row(*friends, 0)->nameField()->text(), "p10010");
    EXPECT_LE(runtime::gpu::textures::TextureBase::liveBytes(), textures + textures / 4);
    // The allowance is 16 MiB, roughly 16 KB for each list pushed, so holding on to much more than
    // that per list fails.
    EXPECT_LT(mallinfo2().arena + mallinfo2().hblkhd, heap + (16u << 20));
    // At most one timer may be added, so a new list must not leave the timers of earlier ones
    // behind.
    EXPECT_LE(friends->bag().size(), held + 1);
    // The list is moved off its top by hand, since one that had never scrolled would read 0
    // anyway.
    friends->list()->setVerticalScrollPosition(50);
    seconds(1.1);
    EXPECT_EQ(friends->list()->verticalScrollPosition(), 0);
}
