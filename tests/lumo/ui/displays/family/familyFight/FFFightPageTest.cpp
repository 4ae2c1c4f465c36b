/*
 * Plays guild stage replays through FFFightPage and checks what the page builds, shows and leaves
 * behind. A replay comes either from the client's request or from JSON handed to the opened page,
 * which builds no rows until it has a report. The tests then let the loop run until a round or a
 * page change is reached. They hold their own reference to the page, so its rows and HP data can
 * still be read after the display has gone back to "0513". Music and jump allowance live outside
 * the page and are compared after it closes.
 */
#include <gtest/gtest.h>

#include "../GuildTest.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "lumo/common/mp3/MP3Player.h"
#include "lumo/game/GameClient.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/skills/Battle.h"
#include "lumo/skills/effects/EffectSet.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/displays/family/chuangguan/FamilyChuangGuanPage.h"
#include "lumo/ui/displays/family/familyFight/FFFightPage.h"
#include "lumo/ui/displays/family/familyFight/FFFightReport.h"
#include "lumo/ui/displays/family/familyFight/FFFightRoleCell.h"
#include "runtime/JSON.h"

using lumo::ui::displays::family::familyFight::FFFightPage;
using lumo::ui::displays::family::familyFight::FFFightReport;
using runtime::Ref;

namespace {

class FFFightPageTest : public guild_test::GuildTest {
protected:
    lumo::ui::data::WarDataManager& war() { return *hub()->data()->warData; }
    static std::string music() { return lumo::common::mp3::MP3Player::getInstance().mp3Name(); }

    // The replay opened as the stage challenge opens it, with `json` as its report.
    Ref<FFFightPage> play(const std::string& json)
    {
        // A null result means the page did not open, so callers assert it before use. The report
        // is handed over once the page has settled, and the wait ends when the page says it is
        // created.
        auto report = runtime::make<FFFightReport>();
        EXPECT_TRUE(report->fromObject(runtime::JSON::parse(json)));
        auto shown = openSettled<FFFightPage>("0515");
        if (!shown)
            return nullptr;
        shown->setData("", runtime::Value(report));
        EXPECT_TRUE(waitFor([&] { return shown->created(); }));
        return shown;
    }
    // The HP a row counts for a side ("-" for none), kept in the row's data after it is stripped.
    static std::string hp(const FFFightPage& p, size_t round, size_t row, int side)
    {
        // The cast drops fractions, and a fighter whose HP is unset reads "-" just like an empty
        // side.
        const auto& data = *p.row(round, row).data();
        const auto& role = side == 1 ? data.role1 : data.role2;
        return role && role->curhp ? std::to_string(static_cast<int>(*role->curhp)) : "-";
    }
};

// One row a side; the second round keeps the guild's face and lists a hit past its rows.
const char* kTwoRounds = R"({"type": 3, "rounds": [
    {"showBuff": true, "gate": 3, "team1": {"name": "甲队", "members": [{"face": 1001, "name": "甲", "hp": 100}]},
     "team2": {"members": [{"face": 1006, "name": "乙", "hp": 50}]},
     "fight": [{"fromTeam": 1, "fromPos": 0, "skill": 0, "toTeam": 2, "toList": [{"pos": 0, "damage": 20}]}]},
    {"gate": 3, "team1": {"name": "甲队", "members": [{"face": 1001, "name": "甲", "hp": 100}, {"face": 1002, "name": "丙", "hp": 90}]},
     "team2": {"members": [{"face": 1007, "name": "丁", "hp": 60}]},
     "fight": [{"fromTeam": 1, "fromPos": 0, "skill": 0, "toTeam": 2, "toList": [{"pos": 9, "damage": 5}, {"pos": 0, "damage": 70}]}]}]})";

TEST_F(FFFightPageTest, TheWatchedReplayPlaysEveryRoundAndEndsOnTheChallenge)
{
    ASSERT_TRUE(openSettled<lumo::ui::displays::family::chuangguan::FamilyChuangGuanPage>("0513"));
    // The request brings up the replay page by itself, so the test waits for it instead of opening
    // it. The assignment inside the wait keeps the reference that the checks after the page's end
    // rely on.
    lumo::game::GameClient::inst().client()->modBanghui()->requestWatchWarReplay();
    Ref<FFFightPage> shown;
    ASSERT_TRUE(waitFor([&] { return (shown = page<FFFightPage>()) && shown->created(); }));
    EXPECT_EQ(war().jumpRound, 0);
    EXPECT_EQ(music(), "xuezhan");
    // Four rounds are already built here, so the faces of later rounds can be compared before the
    // first one has played.
    ASSERT_EQ(shown->builtRounds(), 4);
    EXPECT_EQ(shown->cells()[0].size(), 4u) << "as many rows as the larger side";
    EXPECT_EQ(shown->cells()[1].size(), 3u);
    // The round without buffs keeps the guild side's faces on screen.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(shown->leftTeamCells()[1][i], shown->leftTeamCells()[0][i]) << i;
    // The row of round 1 owns no left face: its entry in leftTeamCells points at the sprite that
    // round 0 brought in.
    EXPECT_FALSE(shown->row(1, 0).roleIcon(1));
    EXPECT_NE(shown->leftTeamCells()[2][0], shown->leftTeamCells()[1][0]) << "a round with buffs brings new faces";
    EXPECT_EQ(shown->_curGuanShu->text(), "当前：第1关");
    EXPECT_EQ(shown->_curTeamName->text(), "队伍：老船长的队");
    EXPECT_EQ(shown->_hpIcon->text(), "10");
    EXPECT_EQ(shown->_mpIcon->text(), "2");
    EXPECT_EQ(shown->battle(), nullptr) << "the driver comes once round 0's rows are in";

    ASSERT_TRUE(waitFor([&] { return shown->moveRound() == 1; }, 120000));
    EXPECT_EQ(shown->effectSet()->startCount(), 1);
    EXPECT_EQ(hp(*shown, 0, 0, 2), "0") << "both hits on the first guard";
    EXPECT_EQ(hp(*shown, 0, 3, 2), "0");
    EXPECT_FALSE(shown->row(0, 0).hpLabel(1)) << "the round's rows are stripped to their faces";
    EXPECT_EQ(shown->rolePanel()->numChildren(), 7) << "round 0's stripped rows stay under round 1's";
    // The kept face is still a child of its round 0 row. Disposing that row while round 1 plays
    // would take the face off the screen, which is why the row is stripped and left in place.
    EXPECT_EQ(shown->leftTeamCells()[0][0]->parent(), shown->cells()[0][0].get());

    ASSERT_TRUE(waitFor([&] { return shown->moveRound() == 3; }, 240000));
    EXPECT_EQ(shown->_curGuanShu->text(), "当前：第2关");
    EXPECT_EQ(shown->rolePanel()->numChildren(), 8) << "round 2's rows were disposed: its buffs start afresh";
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0513"; }, 120000));
    EXPECT_EQ(hp(*shown, 3, 1, 2), "600") << "a special round writes no damage";
    EXPECT_EQ(music(), "xuezhan") << "the natural end keeps the music";
    // Playing to the natural end leaves the allowance as it was, where the skip sets it to 4.
    EXPECT_EQ(war().jumpRound, 0);
}

TEST_F(FFFightPageTest, ARoundWithoutAFaceToKeepSlidesANewOneAndAHitPastTheRowsIsIgnored)
{
    auto shown = play(kTwoRounds);
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->leftTeamCells()[1].size(), 2u);
    // The references are compared, so this proves that the same sprite is reused and not an equal
    // one made again.
    EXPECT_EQ(shown->leftTeamCells()[1][0], shown->leftTeamCells()[0][0]);
    EXPECT_TRUE(shown->row(1, 1).roleIcon(1)) << "the second member had no face before";
    EXPECT_EQ(shown->_hpIcon->text(), "0") << "a round without bonuses shows zeros";
    EXPECT_EQ(shown->_defIcon->text(), "0");
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0513"; }, 120000));
    // Round 1 lists damage 5 at position 9, which has no row, then 70 at position 0, where 60 - 70
    // stops at 0. In round 0 the fighter with 50 takes 20 and keeps 30.
    EXPECT_EQ(hp(*shown, 1, 0, 2), "0");
    EXPECT_EQ(hp(*shown, 0, 0, 2), "30");
}

TEST_F(FFFightPageTest, NothingBuildsBeforeAReportAndAReportWithoutRoundsReturns)
{
    auto shown = openSettled<FFFightPage>("0515");
    ASSERT_TRUE(shown);
    // These frames give a page that would build without a report the time to do so; checking at
    // once would prove nothing.
    frames(30);
    EXPECT_FALSE(shown->created());
    EXPECT_EQ(shown->rolePanel(), nullptr);
    shown->setData("", runtime::Value(7));
    frames(30);
    EXPECT_FALSE(shown->created()) << "a value that is no report is ignored";
    // Here the parsed object itself is passed, not a report made from it, and the page takes it.
    // The empty list leaves nothing to play, so the page goes back to the challenge.
    shown->setData("", runtime::JSON::parse(R"({"type": 3, "rounds": []})"));
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0513"; }));
}

// The skip button shows over the playing battle while the stage, side and bonus lines stand at
// the foot: the player reads every figure with the button shown.
TEST_F(FFFightPageTest, TheShownSkipStandsAboveTheRoundsInfo)
{
    auto shown = play(kTwoRounds);
    ASSERT_TRUE(shown);
    tap(10, 10);
    ASSERT_TRUE(waitFor([&] { return shown->jumpButton()->visible(); }));
    auto* stage = shown->stage();
    ASSERT_TRUE(stage);
    // The rectangles are all asked for in stage coordinates, because bounds in each parent's own
    // space could not be compared.
    const runtime::geom::Rectangle button = shown->jumpButton()->getBounds(stage);
    EXPECT_GT(button.width, 0);
    EXPECT_NEAR(button.x + button.width / 2, stage->stageWidth() / 2, 1) << "centred";
    const runtime::geom::Rectangle gate = shown->_curGuanShu->getBounds(stage);
    // y grows downwards, so the button's foot is y + height and has to be smaller than the label's
    // top.
    EXPECT_LT(button.y + button.height, gate.y) << "its foot above the panel's top";
    // Each element carries a name, so a failure inside the loop tells which figure is covered.
    const std::pair<const char*, engine::display::DisplayObject*> info[] = { { "gate", shown->_curGuanShu.get() },
        { "team", shown->_curTeamName.get() }, { "hp", shown->_hpIcon.get() }, { "attack", shown->_atkIcon.get() },
        { "defence", shown->_defIcon.get() }, { "mana", shown->_mpIcon.get() } };
    for (const auto& [name, element] : info) {
        ASSERT_TRUE(element) << name;
        EXPECT_FALSE(button.intersects(element->getBounds(stage))) << "the button covers " << name;
    }
}

TEST_F(FFFightPageTest, TheSkipShowsOnATapAndReturnsWithTheDefaultMusic)
{
    // One entry per report type: the music it starts, and whether a tap on the skip ends the
    // replay or brings the locked notice.
    struct Case {
        int type;
        const char* music;
        bool skips;
    };
    const Case cases[] = { { 3, "xuezhan", true }, { 5, "luoxulaixi", false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        std::string json = kTwoRounds;
        // The 9 replaced characters are six for the quoted key, one colon, one space and the
        // digit. The rest of the report is the same in both cases, so the type alone makes the
        // difference.
        json.replace(json.find("\"type\": 3"), 9, "\"type\": " + std::to_string(c.type));
        auto shown = play(json);
        ASSERT_TRUE(shown);
        EXPECT_EQ(music(), c.music);
        ASSERT_TRUE(shown->jumpButton());
        EXPECT_FALSE(shown->jumpButton()->visible());
        tap(10, 10);
        ASSERT_TRUE(waitFor([&] { return shown->jumpButton()->visible(); }));
        // Each wait lets the toggle take effect before the next tap, so three taps run on, off, on
        // and end with the button shown.
        tap(10, 10);
        ASSERT_TRUE(waitFor([&] { return !shown->jumpButton()->visible(); }));
        tap(10, 10);
        ASSERT_TRUE(waitFor([&] { return shown->jumpButton()->visible(); }));
        tapOnControl(*shown->jumpButton());
        frames(5);
        if (!c.skips) {
            EXPECT_EQ(lastNotice(), FFFightPage::LOCKED_NOTICE);
            EXPECT_EQ(ui()->nowPageIndex(), "0515");
            continue;
        }
        ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0513"; }));
        // Leaving by the skip restores the default track and sets the allowance to 4; the natural
        // end does neither.
        EXPECT_EQ(music(), "bg");
        EXPECT_EQ(war().jumpRound, 4);
    }
}

}
