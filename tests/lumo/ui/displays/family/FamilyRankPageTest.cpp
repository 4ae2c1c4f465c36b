/*
 * Drives the guild ranking page, its expandable rows and the guild card pop-up through the real
 * UI, with the fixture server answering. A test opens page "0509" with openRank and waits for its
 * rows; later records are handed straight to the hub with sendDataToUI, so edge cases need no
 * server data. The helpers list and detail build those records, press plays a touch with a chosen
 * drift, and showCard opens the card from a record. Notices and the server's request log show what
 * a tap led to.
 */
#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/banghui/Banghui.h"
#include "lumo/net/data/banghui/BanghuiDetail.h"
#include "lumo/net/data/banghui/BanghuiList.h"
#include "lumo/net/data/banghui/BangMemberSimpleInfo.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/displays/family/FamilyCurLevelInfo.h"
#include "lumo/ui/displays/family/FamilyInfoPopWindow.h"
#include "lumo/ui/displays/family/FamilyInfoRender.h"
#include "lumo/ui/displays/family/FamilyJoinCell.h"
#include "lumo/ui/displays/family/FamilyRankPage.h"
#include "lumo/ui/displays/family/FamilyRankRender.h"
#include "lumo/ui/displays/family/FamilyRowList.h"
#include "toolkit/data/ListCollection.h"
#include "GuildTest.h"

namespace {

namespace family = lumo::ui::displays::family;
using lumo::game::dataCenter::ClientDataType;
using lumo::net::data::banghui::Banghui;
using lumo::net::data::banghui::BanghuiDetail;
using lumo::net::data::banghui::BanghuiList;
using lumo::net::data::banghui::BangMemberSimpleInfo;

class RankTest : public guild_test::GuildTest {
protected:
    // Returns null when the switch to the page fails, so callers assert the result first. The wait
    // for rows comes before settle because the page can stand before its answer has arrived.
    runtime::Ref<family::FamilyRankPage> openRank()
    {
        if (!openPage("0509"))
            return nullptr;
        auto shown = page<family::FamilyRankPage>();
        waitFor([&] { return shown && !shown->cells().empty(); });
        settle();
        return shown;
    }
    // Builds n guilds with ranks 1 to n and ids from 500. Level and member count keep their
    // defaults, which is why the expected rows end in "0", "0".
    static runtime::Ref<BanghuiList> list(int n)
    {
        auto record = runtime::make<BanghuiList>();
        for (int i = 0; i < n; ++i) {
            auto guild = runtime::make<Banghui>();
            guild->banghui_id = 500 + i;
            guild->rank = i + 1;
            guild->name = "盟" + std::to_string(i);
            guild->leader_name = "首领之" + std::to_string(i);
            record->banghuis.push_back(guild);
        }
        return record;
    }
    // Plays one touch from the centre of the row's background. The offset is applied once: the
    // touch moves by (dx, dy) and ends at that same point, so the arguments are the whole distance
    // travelled.
    void press(family::FamilyGuildRow& row, double dx, double dy)
    {
        auto c = centreOf(*row.background());
        touch("began", c.x, c.y);
        touch("moved", c.x + dx, c.y + dy);
        touch("ended", c.x + dx, c.y + dy);
        frames(2);
    }
    // Member 0 gets a seven-character name and post 1; the rest get a short name and post 9, so
    // one record covers both the cut name and the unnamed post. Levels fall from 30 and arena
    // ranks rise from 100: member 1 has 29 and 101. Passing 0 as leaderServer gives a leader whose
    // line-up cannot be viewed.
    static runtime::Ref<BanghuiDetail> detail(int members, const std::string& notice, int32_t leaderServer)
    {
        auto record = runtime::make<BanghuiDetail>();
        record->banghui->level = 3;
        record->banghui->name = "远洋之盟";
        record->banghui->memberCount = members;
        record->banghui->notice = notice;
        record->banghui->leader_server_id = leaderServer;
        record->banghui->leader_player_id = 4100;
        for (int i = 0; i < members; ++i) {
            auto member = runtime::make<BangMemberSimpleInfo>();
            member->name = i == 0 ? "七个字的名字啊" : "三个字";
            member->rank = i == 0 ? 1 : 9;
            member->level = 30 - i;
            member->arena_rank = 100 + i;
            record->members.push_back(member);
        }
        return record;
    }
    // Delivers the record as if the server had answered, without sending a request, then waits
    // until the card's atlas is loaded and the loading screen is gone.
    runtime::Ref<family::FamilyInfoPopWindow> showCard(const runtime::Ref<BanghuiDetail>& record)
    {
        hub()->sendDataToUI(ClientDataType::FAMILY_DETAIL, record);
        return waitForPopUp<family::FamilyInfoPopWindow>();
    }
};

// These fixtures add nothing but a suite name. They share their names with the classes under test,
// so a bare FamilyRankPage here means the fixture; the page itself has to be written
// family::FamilyRankPage.
class FamilyRankPage : public RankTest {};
class FamilyRankRender : public RankTest {};
class FamilyInfoPopWindow : public RankTest {};
class FamilyInfoRender : public RankTest {};

TEST_F(FamilyRankPage, ShowsTheOwnGuildAboveTheOthersInTheServersOrder)
{
    auto shown = openRank();
    ASSERT_TRUE(shown);
    // The own guild, ranked 1, stands in its own line and is not repeated below: the first of the
    // twelve rows is rank 2.
    EXPECT_EQ(shown->ownLine(), (std::vector<std::string> { "1", "远洋之盟", "老船长", "3", "7" }));
    ASSERT_EQ(shown->cells().size(), 12u);
    EXPECT_EQ(shown->cells()[0]->columns(), (std::vector<std::string> { "2", "破浪", "海王", "5", "30" }));
    EXPECT_EQ(shown->cells()[3]->columns()[1], "星辰号");
    expectGolden("ranking", "lumo/golden/guild/pages");
}

TEST_F(FamilyRankPage, EachAnswerReplacesTheOwnLineAndEveryRow)
{
    auto shown = openRank();
    ASSERT_TRUE(shown);
    // Later answers must leave this count unchanged. A replaced own line that stayed on the page
    // would raise it.
    const int32_t children = shown->numChildren();
    auto old = shown->cells()[0];
    // The first row is expanded before the new list arrives, so the replacement also has to remove
    // a row whose panel is open. The reference in `old` keeps that row object alive meanwhile.
    old->showbtn();
    hub()->sendDataToUI(ClientDataType::FAMILY_RANK_LIST, list(3));
    frames(2);
    // Of the three guilds the first fills the own line, which leaves two rows.
    ASSERT_EQ(shown->cells().size(), 2u);
    EXPECT_EQ(shown->familyList()->numChildren(), 2);
    EXPECT_EQ(shown->numChildren(), children);
    // A leader name longer than three characters ends in "…" within them, the own line's too.
    EXPECT_EQ(shown->ownLine(), (std::vector<std::string> { "1", "盟0", "首领…", "0", "0" }));
    EXPECT_EQ(shown->cells()[1]->columns(), (std::vector<std::string> { "3", "盟2", "首领…", "0", "0" }));

    // Both records leave no rows: one holds no guild, the other holds just the guild for the own
    // line. The one-guild list comes second, so the own line is filled again for the check after
    // the loop.
    for (auto record : { runtime::make<BanghuiList>(), list(1) }) {
        hub()->sendDataToUI(ClientDataType::FAMILY_RANK_LIST, record);
        frames(2);
        EXPECT_TRUE(shown->cells().empty());
        EXPECT_EQ(shown->numChildren(), children);
    }
    EXPECT_EQ(shown->ownLine()[1], "盟0");
    hub()->sendDataToUI(ClientDataType::FAMILY_RANK_LIST, runtime::make<BanghuiList>());
    frames(2);
    // An empty answer blanks all five columns instead of leaving the previous guild's texts
    // standing.
    EXPECT_EQ(shown->ownLine(), (std::vector<std::string>(5, "")));
}

TEST_F(FamilyRankPage, BackReturnsToTheGuild)
{
    auto shown = openRank();
    ASSERT_TRUE(shown);
    tapOnControl(*shown->backButton());
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0506"; }));
}

TEST_F(FamilyRankRender, ATapOpensOneRowsPanelUnlessTheTouchWentSideways)
{
    auto shown = openRank();
    ASSERT_TRUE(shown);
    auto first = shown->cells()[0], second = shown->cells()[1];
    struct Case {
        double dx, dy;
        bool opens;
    };
    // The limit applies to sideways travel and includes its boundary: 10 units still count as a
    // tap, 11 do not, while 200 units downwards open the panel all the same.
    for (auto [dx, dy, opens] : { Case { 11, 0, false }, Case { 10, 0, true }, Case { 0, 200, true } }) {
        // Closing the row before each press makes the result belong to that press and not to the
        // case before it.
        first->hidebtn();
        press(*first, dx, dy);
        EXPECT_EQ(first->expanded(), opens) << dx << "," << dy;
    }
    // The last case left the first row open. Pressing the second must close it, as one panel is
    // open at a time.
    press(*second, 0, 0);
    EXPECT_FALSE(first->expanded());
    ASSERT_TRUE(second->expanded());
    // The signed-in account already leads a guild, so the panel has no join button.
    EXPECT_FALSE(second->joinButton());
    expectGolden("ranking_row", "lumo/golden/guild/pages");

    tapOn(*second->detailButton());
    auto card = waitForPopUp<family::FamilyInfoPopWindow>();
    ASSERT_TRUE(card);
    // The id sent and the name on the card must both belong to the pressed row, the second one.
    EXPECT_EQ(lastSent(16)["bangId"].toInt32(), 202);
    EXPECT_EQ(card->nameText(), "风帆会");
}

TEST_F(FamilyRankRender, TheLineUpOfALeaderOnServerZeroIsNeverAskedFor)
{
    auto shown = openRank();
    ASSERT_TRUE(shown);
    auto zero = shown->cells()[3];
    // Asserts the premise: should the world's data change so that this guild's leader gets a
    // server, the test stops here instead of judging the wrong case.
    ASSERT_EQ(zero->dataCell()->leader_server_id, 0);
    press(*zero, 0, 0);
    tapOn(*zero->duixingButton());
    frames(2);
    EXPECT_EQ(lastNotice(), "该队伍无法查看阵容");
}

TEST_F(FamilyRankRender, BackgroundsSpanTheScreenWhileTextsKeepTheUiScale)
{
    auto shown = openRank();
    ASSERT_TRUE(shown);
    // The ratio is static and outlives the page, so it is saved here and put back below. Keep to
    // EXPECT in between: a failing ASSERT would return with the ratio still at 2.
    const double ratio = lumo::common::Constants::RationScreenWidth;
    lumo::common::Constants::RationScreenWidth = 2;
    auto atlas = shown->getAtlas(family::FamilyRankPage::ATLAS);
    // The row is created after the ratio changed and is never added to the page, so the test has
    // to dispose of it, and of the join cell, itself.
    auto wide = family::FamilyRankRender::create(atlas, list(1)->banghuis[0]);
    wide->showbtn();
    // At ratio 2 both backgrounds stretch to 2 while the button keeps scale 1, so it is not
    // distorted.
    EXPECT_DOUBLE_EQ(wide->background()->scaleX(), 2);
    EXPECT_DOUBLE_EQ(wide->panelBackground()->scaleX(), 2);
    EXPECT_DOUBLE_EQ(wide->detailButton()->scaleX(), 1);
    auto join = family::FamilyJoinCell::create(atlas, list(1)->banghuis[0]);
    // The join cell differs from the ranking row: its background follows the UI scale, not the
    // width ratio.
    EXPECT_DOUBLE_EQ(join->background()->scaleX(), lumo::common::Constants::uiScale());
    lumo::common::Constants::RationScreenWidth = ratio;
    wide->dispose();
    join->dispose();
}

TEST_F(FamilyInfoPopWindow, ShowsTheCardAndClosesOnEitherButton)
{
    auto shown = openRank();
    ASSERT_TRUE(shown);
    auto card = showCard(detail(12, "", 0));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->levelText(), "3");
    // The limit is read from the level table, so the check follows the table if its number for
    // level 3 changes.
    EXPECT_EQ(card->countText(), "人数：12/" + std::to_string(family().getCurLevelFamilyInfoByCurFamilyLevel(3)->maxMemmber));
    // The placeholder stands for an empty notice. A notice of one space, tried below, is shown as
    // it is.
    EXPECT_EQ(card->noticeText(), "暂无公告");
    EXPECT_EQ(card->list()->dataProvider()->length(), 12);
    expectGolden("guild_info", "lumo/golden/guild/pages");

    // A leader on server 0 has no line-up to show; the card closes all the same.
    const size_t teamAsks = server.requestsTo("cmd.php").size();
    tapOnControl(*card->duixingButton());
    EXPECT_TRUE(waitFor([&] { return !popUp<family::FamilyInfoPopWindow>(); }));
    EXPECT_EQ(lastNotice(), "该队伍无法查看阵容");
    // An unchanged number of command requests proves that the tap sent nothing, which the notice
    // alone would not show.
    EXPECT_EQ(server.requestsTo("cmd.php").size(), teamAsks);

    card = showCard(detail(1, " ", 1));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->noticeText(), " ");
    tapOnControl(*card->duixingButton());
    EXPECT_TRUE(waitFor([&] { return !popUp<family::FamilyInfoPopWindow>(); }));
    // With the leader on server 1 the same button closes the card and sends one request. The wait
    // is needed because the request may reach the server after the card has gone.
    EXPECT_TRUE(waitFor([&] { return server.requestsTo("cmd.php").size() == teamAsks + 1; }));

    // A guild without members still gets a card, and the quit button closes it without a further
    // request.
    card = showCard(detail(0, "n", 1));
    ASSERT_TRUE(card);
    tapOnControl(*card->quitButton());
    EXPECT_TRUE(waitFor([&] { return !popUp<family::FamilyInfoPopWindow>(); }));
    EXPECT_EQ(server.requestsTo("cmd.php").size(), teamAsks + 1);
}

TEST_F(FamilyInfoPopWindow, CountsAgainstTheLevelsLimitOrZero)
{
    EXPECT_EQ(family::FamilyInfoPopWindow::memberCount(12, 30), "人数：12/30");
    auto shown = openRank();
    ASSERT_TRUE(shown);
    auto record = detail(2, "n", 1);
    // Level 99 gives a limit of 0, so the count reads "2/0" and the card still opens.
    record->banghui->level = 99;
    auto card = showCard(record);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->countText(), "人数：2/0");
}

TEST_F(FamilyInfoRender, FillsFromItsRowAndRebuildsFromNothing)
{
    auto shown = openRank();
    ASSERT_TRUE(shown);
    auto card = showCard(detail(2, "", 1));
    ASSERT_TRUE(card);
    // The card is opened here for its loaded atlas, which the hand-made row needs to draw.
    auto atlas = card->getAtlas(family::FamilyInfoPopWindow::ATLAS);
    auto row = runtime::make<family::FamilyInfoRender>();
    auto rows = family().getFamilyInfoList(atlas, detail(2, "", 1)->members);
    row->setData(rows->getItemAt(0));
    // A seven-character name is cut to three characters plus "…", and post 1 reads "盟主".
    EXPECT_EQ(row->columns(), (std::vector<std::string> { "七个字…", "盟主", "30", "100" }));
    // Refilling the row must swap its pieces, not add to them, so the child count has to stay the
    // same.
    const int32_t pieces = row->numChildren();
    // A post outside the known ones has no name.
    row->setData(rows->getItemAt(1));
    EXPECT_EQ(row->columns(), (std::vector<std::string> { "三个字", "", "29", "101" }));
    EXPECT_EQ(row->numChildren(), pieces);
    row->setData(runtime::Value::null());
    // Null data is ignored: the row keeps the texts of its last record.
    EXPECT_EQ(row->columns()[0], "三个字");
    row->dispose();
}

}
