/*
 * Tests the guild member page and its rows: their order, columns, touch handling, the strip of
 * buttons under an open row and the commands those buttons lead to. openMembers() visits the guild
 * home first, because the player's post in family().myRank is set there and the strip depends on
 * it. Tests then find a row by name with cellOf(), open it with press() or showbtn(), and tap a
 * button. Answers come back through the hub or the test server, and the rows are checked again
 * after some frames. Rows outside the view must be dragged into it before they are touched.
 */
#include <gtest/gtest.h>

#include "engine/text/TextField.h"
#include "engine/display/Image.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/banghui/BanghuiMember.h"
#include "lumo/net/data/banghui/BanghuiMemberList.h"
#include "lumo/net/data/banghui/ChangeRankRes.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/family/FamilyMemberCell.h"
#include "lumo/ui/displays/family/FamilyMemberPage.h"
#include "lumo/ui/displays/family/FamilyPage.h"
#include "lumo/ui/displays/family/FamilyRenMingPopWindow.h"
#include "lumo/ui/displays/family/FamilyRowList.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "GuildTest.h"

namespace {

namespace family = lumo::ui::displays::family;
using lumo::game::dataCenter::ClientDataType;
using lumo::net::data::banghui::BanghuiMember;
using lumo::net::data::banghui::BanghuiMemberList;
using Cell = family::FamilyMemberCell;

class MemberTest : public guild_test::GuildTest {
protected:
    // Through the guild's home, which tells the player's post, as a player comes.
    runtime::Ref<family::FamilyMemberPage> openMembers()
    {
        // The home has to come before the member page: it fills myRank, and the wait below holds
        // until the post is 1, the leader's, which many strips here expect.
        if (!openSettled<family::FamilyPage>("0506"))
            return nullptr;
        if (!waitFor([&] { return family().myRank == 1; })) {
            ADD_FAILURE() << "the guild's home never told the player's post (rank " << family().myRank << ")";
            return nullptr;
        }
        auto shown = openSettled<family::FamilyMemberPage>("0510");
        if (!shown)
            return nullptr;
        if (!waitFor([&] { return !shown->cells().empty(); })) {
            ADD_FAILURE() << "the member list never arrived";
            return nullptr;
        }
        settle();
        return shown;
    }
    // Lists the names in row order; a member without a name counts as an empty string.
    static std::vector<std::string> names(const family::FamilyMemberPage& shown)
    {
        std::vector<std::string> all;
        for (auto& cell : shown.cells())
            all.push_back(cell->cellData()->name.value_or(""));
        return all;
    }
    // Returns the first row with that full name, or null when there is none. Tests also use the
    // null to see that a row has gone.
    runtime::Ref<Cell> cellOf(const family::FamilyMemberPage& shown, const std::string& name)
    {
        for (auto& cell : shown.cells())
            if (cell->cellData()->name.value_or("") == name)
                return cell;
        return nullptr;
    }
    // The server id is fixed at 1, so members made here differ by player id, name and post only.
    static runtime::Ref<BanghuiMember> member(int32_t id, const char* name, int32_t post)
    {
        auto m = runtime::make<BanghuiMember>();
        m->server_id = 1;
        m->player_id = id;
        m->name = name;
        m->rank = post;
        return m;
    }
    // A press on the row's background that moves (dx, dy) before it ends.
    void press(Cell& cell, double dx, double dy)
    {
        auto c = centreOf(*cell.getChildAt(0));
        touch("began", c.x, c.y);
        touch("moved", c.x + dx, c.y + dy);
        touch("ended", c.x + dx, c.y + dy);
        frames(2);
    }
    // Rows are 115 high: four stand in the view; a drag brings the others in, as a player does.
    void toListEnd()
    {
        // The finger goes up by 460, which moves the list towards its last rows. Without it, a
        // touch aimed at a row below the view would not reach that row.
        drag(320, 800, 320, 340, 8);
        settle();
    }
    void toListTop()
    {
        // The opposite drag, again 460 long, for tests that go from a late row back to an early
        // one.
        drag(320, 400, 320, 860, 8);
        settle();
    }
    // The dialog is read two frames after the tap that asks for it. The result can be null, so it
    // is asserted before its first use.
    runtime::Ref<lumo::ui::displays::pop::NoticePopWindow> confirmOf(Cell& cell)
    {
        frames(2);
        return cell.confirmDialog();
    }
};

class FamilyMemberPage : public MemberTest {};
class FamilyMemberCell : public MemberTest {};

TEST_F(FamilyMemberPage, ListsThePlayerFirstThenTheOthersAsReceived)
{
    auto shown = openMembers();
    ASSERT_TRUE(shown);
    EXPECT_EQ(names(*shown), (std::vector<std::string> { "老船长", "潮声", "白帆", "七海的远航者号", "灯塔", "青鲸", "珊瑚" }));
    // The fourth name has seven characters and its column four units, so three characters and the
    // ellipsis remain. The record behind the row keeps the full name, as the check above shows.
    EXPECT_EQ(shown->cells()[3]->columns(), (std::vector<std::string> { "七海的…", "普通成员", "22", "55", "900" }));
    expectGolden("members", "lumo/golden/guild/pages");

    // The player's own entry comes third here and must move to the top, while 甲, 乙 and 丙 keep the
    // order they were received in.
    auto list = runtime::make<BanghuiMemberList>();
    list->members.push_back(member(9001, "甲", 4));
    list->members.push_back(member(9002, "乙", 4));
    list->members.push_back(member(hub()->data()->playerId, "我", 1));
    list->members.push_back(member(9003, "丙", 4));
    hub()->sendDataToUI(ClientDataType::FAMILY_MEMBER, list);
    frames(2);
    EXPECT_EQ(names(*shown), (std::vector<std::string> { "我", "甲", "乙", "丙" }));

    // An empty list is a valid answer and clears the rows; the old ones must not stay.
    hub()->sendDataToUI(ClientDataType::FAMILY_MEMBER, runtime::make<BanghuiMemberList>());
    frames(2);
    EXPECT_TRUE(shown->cells().empty());
}

// A text child of `parent` showing `text`, and where its words are drawn on the stage.
runtime::Ref<engine::text::TextField> textOf(engine::display::DisplayObjectContainer& parent, const std::string& text)
{
    // Looks at direct children only and compares the whole text, so a field nested deeper is not
    // found and the result is null.
    for (int32_t i = 0; i < parent.numChildren(); ++i)
        if (auto field = std::dynamic_pointer_cast<engine::text::TextField>(parent.getChildAt(i)); field && field->text() == text)
            return field;
    return nullptr;
}
// The text bounds are relative to the field, so the field's own position on the stage is added.
// Only the position is shifted, the size is taken as it is, which fits fields drawn without
// scaling. Measuring the words rather than the field matters because a field can be wider than its
// text.
runtime::geom::Rectangle drawnOnStage(engine::text::TextField& field)
{
    auto drawn = field.textBounds();
    const auto box = field.getBounds(field.stage());
    drawn.x += box.x;
    drawn.y += box.y;
    return drawn;
}

TEST_F(FamilyMemberPage, TheColumnHeadsStandApartAndTheLastOverItsColumn)
{
    auto shown = openMembers();
    ASSERT_TRUE(shown);
    std::vector<runtime::geom::Rectangle> heads;
    for (const char* text : { "成员", "职务", "级别", "竞技排名", "贡献" }) {
        auto field = textOf(*shown, text);
        ASSERT_TRUE(field) << text;
        heads.push_back(drawnOnStage(*field));
    }
    // Each head must end before the next one begins; touching edges fail too. Writing the bound as
    // i + 1 < size keeps heads[i + 1] in range.
    for (size_t i = 0; i + 1 < heads.size(); ++i)
        EXPECT_LT(heads[i].x + heads[i].width, heads[i + 1].x) << "head " << i + 1 << " meets the next";
    // The last head is compared with a real value of its column: the two centres may differ by at
    // most one unit, whatever the widths of the words.
    auto row = cellOf(*shown, "老船长");
    ASSERT_TRUE(row);
    auto contribution = textOf(*row, "3200");
    ASSERT_TRUE(contribution);
    const auto column = drawnOnStage(*contribution);
    EXPECT_NEAR(heads[4].x + heads[4].width / 2, column.x + column.width / 2, 1.0);
}

TEST_F(FamilyMemberPage, ATapOpensOneRowUnlessItMovedMoreThanTenSideways)
{
    auto shown = openMembers();
    ASSERT_TRUE(shown);
    // The limit is on the sideways distance and 10 is still inside it: 11 fails in either
    // direction, while 10 opens the row. Vertical movement does not count, so (5, 80) opens it as
    // well.
    const struct {
        double dx, dy;
        bool opens;
    } presses[] = { { 11, 0, false }, { -11, 0, false }, { 10, 0, true }, { 5, 80, true }, { 0, 0, true } };
    for (auto p : presses) {
        // Closing the rows before each press makes the result come from this press alone; a row
        // left open by the case before would otherwise blur it.
        for (auto& cell : shown->cells())
            cell->hidebtn();
        auto cell = shown->cells()[2];
        press(*cell, p.dx, p.dy);
        EXPECT_EQ(cell->expanded(), p.opens) << p.dx << "," << p.dy;
    }
    // Rows are 120 high: the third stands in the view below the first one's open strip.
    auto first = shown->cells()[0], second = shown->cells()[2];
    press(*first, 0, 0);
    press(*second, 0, 0);
    // expanded() adds 0 or 1, so the sum is the number of open rows. Opening the second row must
    // have closed the first.
    int open = 0;
    for (auto& cell : shown->cells())
        open += cell->expanded();
    EXPECT_EQ(open, 1);
    EXPECT_TRUE(second->expanded());
}

TEST_F(FamilyMemberPage, APostChangeReachesOnlyTheRowOfThatServerAndPlayer)
{
    auto shown = openMembers();
    ASSERT_TRUE(shown);
    // The first answer has the right player id but server 2, so 潮声 stays 副盟主 although the answer
    // carries post 4. The second has server 1 and the same player id; now both match and post 3
    // shows as 精英.
    auto res = runtime::make<lumo::net::data::banghui::ChangeRankRes>();
    res->server_id = 2;
    res->player_id = 2001;
    res->rank = 4;
    hub()->sendDataToUI(ClientDataType::FAMILY_MEMBER_RES, res);
    frames(2);
    EXPECT_EQ(cellOf(*shown, "潮声")->columns()[1], "副盟主");
    res = runtime::make<lumo::net::data::banghui::ChangeRankRes>();
    res->server_id = 1;
    res->player_id = 2001;
    res->rank = 3;
    hub()->sendDataToUI(ClientDataType::FAMILY_MEMBER_RES, res);
    frames(2);
    EXPECT_EQ(cellOf(*shown, "潮声")->columns()[1], "精英");
}

TEST_F(FamilyMemberCell, TheStripFollowsTheViewersPostAndPacksFromTheRight)
{
    using V = std::vector<Cell::Button>;
    // Buttons are listed from the right. The player's own row offers only JIESAN whether myRank is
    // 1 or 4, because it goes by the post in its own record. On other rows myRank decides: post 1
    // gets CHUANWEI on 潮声 only, post 2 can still use CHUMING, and post 3 or the values 0 and 7 are
    // left with LIUYAN and ZHENRONG.
    const struct {
        int32_t viewer;
        const char* row;
        V shown;
    } cases[] = {
        { 1, "老船长", V { Cell::JIESAN } },
        { 4, "老船长", V { Cell::JIESAN } },
        { 1, "潮声", V { Cell::LIUYAN, Cell::ZHENRONG, Cell::RENMING, Cell::CHUANWEI, Cell::CHUMING } },
        { 1, "白帆", V { Cell::LIUYAN, Cell::ZHENRONG, Cell::RENMING, Cell::CHUMING } },
        { 1, "青鲸", V { Cell::LIUYAN, Cell::ZHENRONG, Cell::CHUMING } },
        { 2, "青鲸", V { Cell::LIUYAN, Cell::ZHENRONG, Cell::CHUMING } },
        { 2, "潮声", V { Cell::LIUYAN, Cell::ZHENRONG, Cell::RENMING, Cell::CHUMING } },
        { 3, "白帆", V { Cell::LIUYAN, Cell::ZHENRONG } },
        { 0, "潮声", V { Cell::LIUYAN, Cell::ZHENRONG } },
        { 7, "潮声", V { Cell::LIUYAN, Cell::ZHENRONG } },
    };
    auto shown = openMembers();
    ASSERT_TRUE(shown);
    for (const auto& c : cases) {
        // The post is set directly and the strip opened afterwards, so showbtn() lays out the
        // buttons for this viewer. Closing the row again gives the next case a fresh layout.
        family().myRank = c.viewer;
        auto cell = cellOf(*shown, c.row);
        ASSERT_TRUE(cell);
        cell->showbtn();
        EXPECT_EQ(cell->shownRightToLeft(), c.shown) << c.viewer << " on " << c.row;
        cell->hidebtn();
    }
    // Three buttons: expel takes the centre slot; the own button takes the rightmost.
    family().myRank = 1;
    // The trainee's strip has three buttons and CHUMING is the third from the right; in the
    // elite's strip of four that place belongs to RENMING. Equal x values show that buttons fill
    // fixed places from the right without gaps.
    auto trainee = cellOf(*shown, "青鲸");
    trainee->showbtn();
    auto centreX = trainee->button(Cell::CHUMING)->x();
    trainee->hidebtn();
    auto elite = cellOf(*shown, "白帆");
    elite->showbtn();
    EXPECT_DOUBLE_EQ(centreX, elite->button(Cell::RENMING)->x());
    auto own = cellOf(*shown, "老船长");
    own->showbtn();
    EXPECT_DOUBLE_EQ(own->button(Cell::JIESAN)->x(), elite->button(Cell::LIUYAN)->x());
    EXPECT_EQ(trainee->note(), Cell::TRAINEE_NOTE);
    own->hidebtn();
    // Only the record's post changes, while myRank stays 1. The strip turning from JIESAN to
    // TUICHU confirms that the own row reads its record. The row is closed first so that showbtn()
    // builds the strip anew.
    own->cellData()->rank = 3;
    own->showbtn();
    EXPECT_EQ(own->shownRightToLeft(), (std::vector<Cell::Button> { Cell::TUICHU }));
    EXPECT_EQ(elite->note(), "");
}

TEST_F(FamilyMemberCell, ExpelIsConfirmedThenSentWithTheMemberListRequest)
{
    auto shown = openMembers();
    ASSERT_TRUE(shown);
    // This member's name is cut in its column, so the dialog text below also proves that the full
    // name is used there.
    auto cell = cellOf(*shown, "七海的远航者号");
    toListEnd();
    press(*cell, 0, 0);
    tapOnControl(*cell->button(Cell::CHUMING));
    auto dialog = confirmOf(*cell);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->desc(), "你确定要将七海的远航者号从联盟除名吗？");
    // Counted before the expulsion, because the page has already asked for the list. The wait
    // below needs exactly one more command 4 as well as the row's disappearance.
    const size_t lists = sentCount(4);
    dialog->clickCancel();
    frames(2);
    EXPECT_EQ(sentCount(8), 0u);
    // Cancelling sends nothing and leaves the strip open, so the button can be tapped again
    // without another press on the row.
    tapOnControl(*cell->button(Cell::CHUMING));
    confirmOf(*cell)->clickOk();
    ASSERT_TRUE(waitFor([&] { return sentCount(4) == lists + 1 && !cellOf(*shown, "七海的远航者号"); }));
    EXPECT_EQ(lastSent(8)["player_id"].toInt32(), 2003);
    EXPECT_EQ(shown->cells().size(), 6u);
    expectGolden("member_expelled", "lumo/golden/guild/pages");
}

TEST_F(FamilyMemberCell, PassingTheLeadTurnsThePlayerIntoAPlainMember)
{
    auto shown = openMembers();
    ASSERT_TRUE(shown);
    // The same row object is checked after the lead has passed: its post and its open strip must
    // change in place.
    auto deputy = cellOf(*shown, "潮声");
    press(*deputy, 0, 0);
    tapOnControl(*deputy->button(Cell::CHUANWEI));
    auto dialog = confirmOf(*deputy);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->desc(), "你确定要传位给潮声吗？");
    dialog->clickOk();
    // One command changes two people: rank 1 is sent for the deputy, and the player's own post
    // falls from 1 to 4. Waiting for myRank makes sure the answer has arrived before the columns
    // are read.
    ASSERT_TRUE(waitFor([&] { return family().myRank == 4; }));
    settle();
    EXPECT_EQ(lastSent(13)["rank"].toInt32(), 1);
    EXPECT_EQ(cellOf(*shown, "老船长")->columns()[1], "普通成员");
    EXPECT_EQ(deputy->columns()[1], "盟主");
    // The open strip follows the new posts: a plain member only looks and writes.
    EXPECT_EQ(deputy->shownRightToLeft(), (std::vector<Cell::Button> { Cell::LIUYAN, Cell::ZHENRONG }));
    expectGolden("plain_member", "lumo/golden/guild/pages");
}

TEST_F(FamilyMemberCell, AppointingOpensThePostsAndOnlyTheirButtonsSend)
{
    auto shown = openMembers();
    ASSERT_TRUE(shown);
    auto cell = cellOf(*shown, "白帆");
    press(*cell, 0, 0);
    tapOnControl(*cell->button(Cell::RENMING));
    auto window = waitForPopUp<family::FamilyRenMingPopWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->titleField()->text(), "任命白帆");
    expectGolden("appoint", "lumo/golden/guild/pages");
    // Leaving the window must not send a post, so command 13 stays at zero.
    tapOnControl(*window->quitButton());
    EXPECT_EQ(sentCount(13), 0u);
    tapOnControl(*cell->button(Cell::RENMING));
    // The window is fetched again, since the first one was closed. The deputy's button sends rank
    // 2, and the window must be gone once the row shows the new post.
    window = waitForPopUp<family::FamilyRenMingPopWindow>();
    ASSERT_TRUE(window);
    tapOnControl(*window->deputyButton());
    ASSERT_TRUE(waitFor([&] { return cell->columns()[1] == "副盟主"; }));
    EXPECT_EQ(lastSent(13)["rank"].toInt32(), 2);
    EXPECT_FALSE(popUp<family::FamilyRenMingPopWindow>());
}

TEST_F(FamilyMemberCell, ALineUpIsAskedOnlyForPlayersOfARealServer)
{
    auto shown = openMembers();
    ASSERT_TRUE(shown);
    // For this member the line-up is refused with a notice; the row below, 白帆, is the
    // counterexample whose line-up is really requested.
    auto cell = cellOf(*shown, "灯塔");
    toListEnd();
    press(*cell, 0, 0);
    tapOnControl(*cell->button(Cell::ZHENRONG));
    EXPECT_EQ(lastNotice(), "该队伍无法查看阵容");
    auto other = cellOf(*shown, "白帆");
    toListTop();
    press(*other, 0, 0);
    // Earlier traffic also went to cmd.php, so the count is taken just before the tap. Once it
    // grows, the last request is the one checked for its moduleId.
    const size_t before = server.requestsTo("cmd.php").size();
    tapOnControl(*other->button(Cell::ZHENRONG));
    EXPECT_TRUE(waitFor([&] { return server.requestsTo("cmd.php").size() > before; }));
    EXPECT_EQ(server.requestsTo("cmd.php").back().queryValue("moduleId"), "9");
}

TEST_F(FamilyMemberCell, AConfirmationLeftOpenGoesWithItsRow)
{
    auto shown = openMembers();
    ASSERT_TRUE(shown);
    auto cell = cellOf(*shown, "白帆");
    press(*cell, 0, 0);
    tapOnControl(*cell->button(Cell::CHUMING));
    // Holding the dialog keeps the object alive after its row is removed, so its stage can still
    // be asked. An empty member list removes the row; the dialog must leave the stage with it and
    // send no command 8.
    auto dialog = confirmOf(*cell);
    ASSERT_TRUE(dialog && dialog->stage());
    hub()->sendDataToUI(ClientDataType::FAMILY_MEMBER, runtime::make<BanghuiMemberList>());
    frames(2);
    EXPECT_FALSE(dialog->stage());
    EXPECT_EQ(sentCount(8), 0u);
}

}
