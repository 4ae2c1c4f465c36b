/*
 * Drives the guild join page and its rows through simulated touches and through records handed to
 * the hub, then checks the rows, the text shown and the numbered commands sent. A test starts with
 * openJoin(), which returns once rows have arrived or its wait has ended. After that it either
 * replaces the rows with a record from list() or works on the rows that came with the page.
 * Touches and hub data take effect over frames, so frames() or waitFor() stands between an action
 * and its check.
 */
#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/banghui/BangApplyRes.h"
#include "lumo/net/data/banghui/Banghui.h"
#include "lumo/net/data/banghui/BanghuiList.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/family/FamilyJoinCell.h"
#include "lumo/ui/displays/family/FamilyJoinPage.h"
#include "lumo/ui/displays/family/FamilyRowList.h"
#include "toolkit/controls/TextInput.h"
#include "GuildTest.h"

namespace {

namespace family = lumo::ui::displays::family;
using lumo::game::dataCenter::ClientDataType;
using lumo::net::data::banghui::Banghui;
using lumo::net::data::banghui::BanghuiList;

class JoinTest : public guild_test::GuildTest {
protected:
    // Gives null when the page does not open, so callers assert the result before use. The wait
    // for rows is not checked here: a test that needs rows asserts their number itself.
    runtime::Ref<family::FamilyJoinPage> openJoin()
    {
        if (!openPage("0507"))
            return nullptr;
        auto shown = page<family::FamilyJoinPage>();
        waitFor([&] { return shown && !shown->cells().empty(); });
        settle();
        return shown;
    }
    // Ids count up from 500 and names from 盟0, so list(2) holds 500 盟0 and 501 盟1. With n = 0 the
    // record is empty, not null.
    static runtime::Ref<BanghuiList> list(int n)
    {
        auto record = runtime::make<BanghuiList>();
        for (int i = 0; i < n; ++i) {
            auto guild = runtime::make<Banghui>();
            guild->banghui_id = 500 + i;
            guild->name = "盟" + std::to_string(i);
            record->banghuis.push_back(guild);
        }
        return record;
    }
    // Touches the row's first child at its centre. The single move already covers the full
    // distance and the touch ends at the same point, so (dx, dy) is the whole displacement the row
    // judges.
    void press(family::FamilyJoinCell& cell, double dx, double dy)
    {
        auto c = centreOf(*cell.getChildAt(0));
        touch("began", c.x, c.y);
        touch("moved", c.x + dx, c.y + dy);
        touch("ended", c.x + dx, c.y + dy);
        frames(2);
    }
};

class FamilyJoinPage : public JoinTest {};
class FamilyJoinCell : public JoinTest {};

TEST_F(FamilyJoinPage, ListsTheGuildsWithoutTheOwnRowAndSearchesReplaceThem)
{
    auto shown = openJoin();
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->cells().size(), 12u);
    EXPECT_EQ(shown->cells()[0]->columns(), (std::vector<std::string> { "2", "破浪", "海王", "5", "30" }));
    EXPECT_EQ(shown->cells()[1]->columns()[2], "风语者");
    expectGolden("join_list", "lumo/golden/guild/pages");
    // A rank list shows one row fewer than it holds, because its first entry gets no row: 3 guilds
    // give 2 rows and 1 gives none. The n > 0 test keeps the empty case at 0 instead of turning -1
    // into a huge size_t.
    for (int n : { 0, 1, 3 }) {
        hub()->sendDataToUI(ClientDataType::FAMILY_RANK_LIST, list(n));
        frames(2);
        EXPECT_EQ(shown->cells().size(), size_t(n > 0 ? n - 1 : 0)) << n;
    }
    // A search answer keeps its first entry, unlike the rank list: 3 guilds give 3 rows.
    hub()->sendDataToUI(ClientDataType::FAMILY_JOIN_SEARCH_RES, list(3));
    frames(2);
    EXPECT_EQ(shown->cells().size(), 3u);
    hub()->sendDataToUI(ClientDataType::FAMILY_JOIN_SEARCH_RES, runtime::make<BanghuiList>());
    frames(2);
    EXPECT_TRUE(shown->cells().empty());
    // A second answer leaves no row of the first in the list.
    EXPECT_EQ(shown->searchResult()->numChildren(), 0);
}

TEST_F(FamilyJoinPage, SearchesByTheTypedNameButNeverTheHint)
{
    auto shown = openJoin();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->searchField()->text(), family::FamilyJoinPage::DEFAULT_TXT);
    // The field still holds the hint, so the tap must send no command 15; otherwise the hint
    // itself would be searched for as a name.
    tapOn(*shown->searchButton());
    frames(2);
    EXPECT_EQ(sentCount(15), 0u);
    shown->searchField()->dispatchEventWith("focusIn");
    EXPECT_EQ(shown->searchField()->text(), "");
    // Nothing was typed between the two focus events, so leaving the field brings the hint back.
    shown->searchField()->dispatchEventWith("focusOut");
    EXPECT_EQ(shown->searchField()->text(), family::FamilyJoinPage::DEFAULT_TXT);
    shown->searchField()->dispatchEventWith("focusIn");
    shown->searchField()->setText("风帆");
    tapOn(*shown->searchButton());
    ASSERT_TRUE(waitFor([&] { return shown->cells().size() == 1; }));
    EXPECT_EQ(lastSent(15)["bangName"].toString(), "风帆");
    EXPECT_EQ(shown->cells()[0]->columns()[1], "风帆会");
    expectGolden("join_search", "lumo/golden/guild/pages");
}

TEST_F(FamilyJoinCell, OneRowOpensItsPanelAndJoiningWaitsForTheAnswer)
{
    auto shown = openJoin();
    ASSERT_TRUE(shown);
    auto first = shown->cells()[0], fourth = shown->cells()[3];
    // A sideways move of 11 counts as a swipe and leaves the row closed, while the 90 downwards
    // that follows still opens it.
    press(*first, 11, 0);
    EXPECT_FALSE(first->expanded());
    press(*first, 0, 90);
    EXPECT_TRUE(first->expanded());
    // Rows are 115 high: the fourth comes into the view once the list is scrolled.
    drag(320, 800, 320, 560, 8);
    settle();
    press(*fourth, 0, 0);
    EXPECT_FALSE(first->expanded());
    EXPECT_TRUE(fourth->expanded());

    // The leader of this guild plays on server 0: no line-up.
    tapOn(*fourth->duixingButton());
    frames(2);
    EXPECT_EQ(lastNotice(), "该队伍无法查看阵容");
    // The same button works both ways: the first tap applies with command 5 and sets the status,
    // the second withdraws with command 28 and empties it. Both must name the guild of this row,
    // 204.
    tapOn(*fourth->joinButton());
    ASSERT_TRUE(waitFor([&] { return fourth->status() == "已申请"; }));
    EXPECT_EQ(lastSent(5)["banghuiId"].toInt32(), 204);
    expectGolden("join_applied", "lumo/golden/guild/pages");
    tapOn(*fourth->joinButton());
    ASSERT_TRUE(waitFor([&] { return fourth->status().empty(); }));
    EXPECT_EQ(lastSent(28)["banghuiId"].toInt32(), 204);

    // This answer says "applied" for guild 999, not for the 204 used above. A row that took it
    // without comparing ids would show a status.
    auto elsewhere = runtime::make<lumo::net::data::banghui::BangApplyRes>();
    elsewhere->banghuiId = 999;
    elsewhere->applied = 1;
    hub()->sendDataToUI(ClientDataType::FAMILY_APPLY_RES, elsewhere);
    frames(2);
    for (auto& cell : shown->cells())
        EXPECT_EQ(cell->status(), "");
}

TEST_F(FamilyJoinCell, ALongLeaderNameEndsInAnEllipsisWithinThreeCharacters)
{
    auto shown = openJoin();
    ASSERT_TRUE(shown);
    // Two guilds are needed for one row, since the first entry of a rank list is dropped; the
    // values under test therefore go into index 1.
    auto record = list(2);
    record->banghuis[1]->leader_name = "abc\xF0\x9F\x8C\x8A";
    record->banghuis[1]->applied = 1;
    hub()->sendDataToUI(ClientDataType::FAMILY_RANK_LIST, record);
    frames(2);
    ASSERT_EQ(shown->cells().size(), 1u);
    EXPECT_EQ(shown->cells()[0]->columns()[2], "ab…");
    EXPECT_EQ(shown->cells()[0]->status(), "已申请");
    // The emoji takes two UTF-16 units, so this name has three characters but four units. It is
    // still cut to "ab…", which shows that the limit of 3 counts units, not characters.
    record->banghuis[1]->leader_name = "ab\xF0\x9F\x8C\x8A";
    hub()->sendDataToUI(ClientDataType::FAMILY_RANK_LIST, record);
    frames(2);
    EXPECT_EQ(shown->cells()[0]->columns()[2], "ab…");
}

}
