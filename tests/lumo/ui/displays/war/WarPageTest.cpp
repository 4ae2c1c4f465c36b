/*
 * Drives the campaign page with mission records written as JSON text, which are parsed and stored
 * in the hub before the page builds its cells from them. chapter() and record() compose the text,
 * quest() stores it, open() shows the page on it and push() hands a newer record to a page already
 * showing. The selection and the cool-down live in the hub's war manager, not in the page, so they
 * outlive it; SetUp clears them, and tests that open the page again pass through page 01 in
 * between. Cell indices run one ahead of mission numbers, since the lists start with an entry of
 * state 1. Tests that look at requests call online() before opening the page.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/QuestData.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/listRender/WarSelectRender.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/displays/guide/GameGuide.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "lumo/ui/displays/pop/QuestTimePopWindow.h"
#include "lumo/ui/displays/title/TitleInfoUI.h"
#include "lumo/ui/displays/war/JuQingView.h"
#include "lumo/ui/displays/war/WarListCell.h"
#include "lumo/ui/displays/war/WarPage.h"
#include "lumo/ui/common/DataPersistenceServer.h"
#include "runtime/JSON.h"
#include "toolkit/controls/ScrollContainer.h"
#include "toolkit/data/ListCollection.h"
#include "../entry/EntryGolden.h"
#include "../pop/DialogTest.h"
#include "../../title/TitleBarPictures.h"

// The campaign page on the pack's chapters: chapter 1 has four missions, chapter 2 nine,
// chapter 3 three; mission 3 of a chapter is a boss, missions allow 10 challenges a day (3 for
// bosses).

using lumo::ui::displays::war::WarListCell;
using lumo::ui::displays::war::WarPage;
using runtime::Ref;
using runtime::Value;

namespace {

// Mission records of one chapter, each {star, used challenges}.
std::string chapter(int number, const std::vector<std::pair<int, int>>& missions, bool eated = false)
{
    std::string text = R"({"chapter": )" + std::to_string(number) + R"(, "eated": )" + (eated ? "true" : "false")
        + R"(, "missions": [)";
    for (size_t i = 0; i < missions.size(); ++i)
        text += (i ? "," : "") + std::string(R"({"chapter": )") + std::to_string(number) + R"(, "mission": )"
            + std::to_string(i) + R"(, "star": )" + std::to_string(missions[i].first) + R"(, "challenge": )"
            + std::to_string(missions[i].second) + R"(, "refreshCount": 0})";
    return text + "]}";
}

// Clears chapter 1, which has four missions, and so opens chapter 2.
const std::vector<std::pair<int, int>> kAllThree { { 3, 0 }, { 3, 0 }, { 3, 0 }, { 3, 0 } };

// Adds the campaign's records and gestures to the dialog fixture. In the tests a local named war
// hides the method of that name, which is why the manager is reached there as this->war().
class WarPageTest : public dialog_test::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // -1 stands for no choice made. A value left here would decide where the next page opens.
        war().selectChapter = war().selectMission = war().selectExtendMission = -1;
        war().setSuZhanCD(0);
        // Level 20 allows the quick battle, 50 stamina is more than a mission's ten challenges can
        // use, and VIP 0 is too low to clear the cool-down.
        player(20, 0, 50);
        // The story talk's leader.
        auto team = runtime::make<lumo::net::data::player::TeamRes>();
        auto member = runtime::make<lumo::net::data::player::TeamMember>();
        member->role->role_id = 10010001;
        team->team->members.push_back(member);
        hub()->data()->saveClintData("teamRes", Value(team));
    }

    // The client on the in-process world, before any page opens: the world refuses the test's
    // login, and the shell leaves whatever page showed.
    void online()
    {
        connect();
        frames(30);
    }

    bool noticed(const std::string& text) const
    {
        const auto all = notices();
        return std::find(all.begin(), all.end(), text) != all.end();
    }

    lumo::ui::data::WarDataManager& war() { return *hub()->data()->warData; }

    void player(int level, int vip, int tili)
    {
        auto record = runtime::make<lumo::net::data::player::PlayerData>();
        record->level = level;
        record->vip = vip;
        record->tili = tili;
        hub()->data()->player = record;
    }

    static std::string record(const std::string& chapters, int cd)
    {
        // Without chapters the array is simply empty, which is the record of a player who has
        // passed nothing.
        return R"({"cd": )" + std::to_string(cd) + R"(, "chapters": [)" + chapters + "]}";
    }

    Value quest(const std::string& chapters, int cd = 0)
    {
        auto made = runtime::make<lumo::net::data::player::QuestData>();
        made->fromObject(runtime::JSON::parse(record(chapters, cd)));
        Value value(made);
        hub()->data()->saveClintData("ChapterData", value);
        return value;
    }

    // The page on that record, its cells drawn; the page's own request for it gets the same.
    Ref<WarPage> open(const std::string& chapters, int cd = 0)
    {
        quest(chapters, cd);
        if (lumo::game::GameClient::inst().isConnected)
            server.replyAction(4, 1, record(chapters, cd));
        if (!openPage("03"))
            return nullptr;
        auto war = page<WarPage>();
        // ASSERT_TRUE cannot be used in a function that returns a value, so a wait that runs out
        // is only recorded and the page is returned anyway.
        EXPECT_TRUE(waitFor([&] { return war && !war->cells().empty() && !Loading::isLoading(); }));
        frames(2); // the list lays its cells out
        return war;
    }

    // Hands the page a new record as the hub does.
    void push(const Ref<WarPage>& war, const std::string& chapters, int cd = 0)
    {
        war->setData("ChapterData", quest(chapters, cd));
        frames(2);
    }

    static std::vector<int> states(const Ref<WarPage>& war)
    {
        // The tests meet state 1 at the head of the list, 2 for a mission, 3 for the meal and 4
        // for both the story and Continue. A cleared chapter of four missions gives 1, 2, 2, 2, 2,
        // 3, 4, 4.
        std::vector<int> found;
        for (const auto& cell : war->cells())
            found.push_back(cell->item()["state"].toInt32());
        return found;
    }

    void tapCell(const Ref<WarListCell>& cell, double dx = 0)
    {
        const double u = lumo::common::Constants::uiScale();
        // The point is taken in the cell's own space and converted, so the touch follows the cell
        // wherever scrolling has put it. A cell outside the visible part has to be scrolled in
        // first.
        const auto at = cell->localToGlobal({ 250 * u, 20 * u });
        touch("began", at.x, at.y);
        touch("ended", at.x + dx, at.y);
        frames(2);
    }

    void press(const WarListCell::Handle<lumo::ui::components::VQButton>& button)
    {
        // A failed assertion leaves only this helper, and the test goes on. The event goes
        // straight to the button, so neither its place on the screen nor anything drawn over it
        // matters.
        ASSERT_TRUE(button);
        button->dispatchEventWith("triggered");
        frames(2);
    }

    // Tells a missing field, "(none)", from one that is there but empty; the quick battle cases
    // need both answers.
    std::string suzhanText(const Ref<WarListCell>& cell) { return cell->suzhanText() ? cell->suzhanText()->text() : "(none)"; }
};

// A star count of -1 marks the locked preview. In the first case missions 0 and 1 are passed,
// mission 2 is open with 0 stars and mission 3 is the preview, so the stars read 3, 2, 0, -1. A
// fresh chapter shows its first mission and one preview.
TEST_F(WarPageTest, TheChapterStripAndTheEntriesFollowTheRecord)
{
    struct Case {
        const char* what;
        std::string chapters;
        int selected;
        std::vector<int> states;
        std::vector<int> stars;
    };
    const Case cases[] = {
        { "two passed, the next open, one preview", chapter(1, { { 3, 0 }, { 2, 0 } }), 0, { 1, 2, 2, 2, 2 }, { 3, 2, 0, -1 } },
        { "a cleared chapter opens the next", chapter(1, kAllThree), 1, { 1, 2, 2 }, { 0, -1 } },
        { "no record at all: the first chapter, nothing passed", "", 0, { 1, 2, 2 }, { 0, -1 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before left its chapter in the manager, and the page would reopen there instead
        // of choosing from the record.
        war().selectChapter = -1;
        auto war = open(c.chapters);
        ASSERT_TRUE(war);
        ASSERT_TRUE(war->chapterList());
        EXPECT_EQ(war->chapterList()->dataProvider()->length(), 3) << "one entry per titled chapter";
        EXPECT_EQ(war->chapterList()->selectedIndex(), c.selected);
        EXPECT_EQ(states(war), c.states);
        std::vector<int> stars;
        for (const auto& cell : war->cells())
            if (cell->item()["state"].toInt32() == 2)
                stars.push_back(cell->star());
        EXPECT_EQ(stars, c.stars);
        // The manager counts chapters from 1 and the list from 0, so index 1 is chapter 2.
        EXPECT_EQ(this->war().selectChapter, c.selected + 1);
        ASSERT_TRUE(openPage("01"));
    }
}

TEST_F(WarPageTest, ACompletedChapterListsItsMealStoryAndContinue)
{
    online();
    auto war = open(chapter(1, kAllThree) + "," + chapter(2, {}));
    // The record clears chapter 1, so the page starts on chapter 2 and has to be taken back to
    // show the cleared list.
    war->chapterList()->setSelectedIndex(0);
    frames(2);
    ASSERT_EQ(states(war), (std::vector<int> { 1, 2, 2, 2, 2, 3, 4, 4 }));
    const auto& meal = war->cells()[5];
    EXPECT_EQ(meal->item()["id"].toInt32(), 1) << "the meal names its chapter";
    ASSERT_TRUE(meal->button());
    EXPECT_TRUE(meal->button()->isEnabled()) << "every mission has three stars";

    press(meal->button());
    ASSERT_TRUE(waitFor([&] { return !gameRequests().empty() && gameRequests().back() == std::pair(4, 5); }));
    const auto sent = server.requestsTo("cmd.php");
    EXPECT_EQ(runtime::JSON::parse(sent.back().formValue("data"))["chapter"].toInt32(), 1);

    war->updateEated(runtime::JSON::parse(R"({"chapter": 1, "eated": true})"));
    EXPECT_FALSE(meal->button()->isEnabled());

    // Continue leads to the next chapter; the story entry opens the chapter's talk.
    ASSERT_TRUE(waitFor([&] { return !Loading::isLoading(); }));
    // The story and Continue entries come last in the list, and tapCell touches real screen
    // positions, so the list is scrolled to its end first.
    war->scroll()->setVerticalScrollPosition(war->scroll()->maxVerticalScrollPosition());
    frames(2);
    tapCell(war->cells()[6]);
    ASSERT_TRUE(waitFor([&] { return popUp<lumo::ui::displays::war::JuQingView>() != nullptr; }));
    EXPECT_EQ(popUp<lumo::ui::displays::war::JuQingView>()->talkId(), 101);
    // The talk has to go before the next tap, or it would lie over the page and could take the
    // touch.
    toolkit::core::PopUpManager::removeAllPopup();
    frames(2);
    tapCell(war->cells()[7]);
    EXPECT_EQ(war->chapterList()->selectedIndex(), 1);
    EXPECT_EQ(states(war), (std::vector<int> { 1, 2, 2 }));
}

TEST_F(WarPageTest, CellsAreReusedAcrossChaptersAndSurplusOnesGo)
{
    auto war = open(chapter(1, kAllThree) + "," + chapter(2, {}));
    war->chapterList()->setSelectedIndex(0);
    frames(2);
    ASSERT_EQ(war->cells().size(), 8u);
    // This copies the references, so the cells can be compared after the change and the dropped
    // ones can still be asked whether they were disposed. Going from eight entries to three keeps
    // cells 0 to 2 and drops 3 to 7.
    const auto before = war->cells();
    war->chapterList()->setSelectedIndex(1);
    frames(2);
    ASSERT_EQ(war->cells().size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(war->cells()[i], before[i]) << i;
    for (size_t i = 3; i < before.size(); ++i)
        EXPECT_TRUE(before[i]->isDisposed()) << i;
    EXPECT_EQ(war->scroll()->numChildren(), 3);

    // A record pushed for the chapter shown redraws the same cells with its stars.
    push(war, chapter(1, kAllThree) + "," + chapter(2, { { 1, 0 } }));
    ASSERT_EQ(war->cells().size(), 4u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(war->cells()[i], before[i]) << i;
    EXPECT_EQ(war->cells()[1]->star(), 1);
}

TEST_F(WarPageTest, TapsExpandOneMissionAtATime)
{
    auto war = open(chapter(1, { { 3, 0 }, { 2, 0 }, { 1, 0 } }));
    const auto first = war->cells()[1];
    const auto second = war->cells()[2];
    // The touch begins on the cell and ends 12 to the side, just past the 10 that a tap may move.
    tapCell(first, 12);
    EXPECT_FALSE(first->isSelected()) << "a finger that moved 10 pixels sideways is no tap";
    tapCell(first);
    EXPECT_TRUE(first->isSelected());
    EXPECT_TRUE(first->contentView());
    EXPECT_GT(first->height(), WarListCell::COLLAPSED_HEIGHT * lumo::common::Constants::uiScale());
    tapCell(second);
    EXPECT_FALSE(first->isSelected());
    EXPECT_FALSE(first->contentView());
    EXPECT_TRUE(second->isSelected());
    EXPECT_EQ(war->selectCell(), second);
    // Both are set to a real mission by hand, so that the -1 expected below has to come from the
    // collapse.
    this->war().selectMission = 1;
    this->war().selectExtendMission = 1;
    tapCell(second);
    EXPECT_FALSE(second->isSelected());
    EXPECT_FALSE(war->selectCell());
    EXPECT_EQ(this->war().selectMission, -1);
    EXPECT_EQ(this->war().selectExtendMission, -1);

    // The locked preview never expands.
    push(war, chapter(1, { { 3, 0 } }));
    ASSERT_TRUE(openPage("01"));
    war = open(chapter(1, { { 3, 0 } }));
    const auto preview = war->cells().back();
    ASSERT_EQ(preview->star(), -1);
    tapCell(preview);
    EXPECT_FALSE(preview->contentView());
}

// The offer is the smaller of the challenges left and the stamina, at one point a battle: 7 of 10
// used with 10 stamina gives 3, and 10 left with 7 stamina gives 7. An offer of 0 leaves the label
// empty, while a level below 6 or a mission without stars takes the label away altogether.
TEST_F(WarPageTest, TheQuickBattleOffersWhatCountsStaminaAndLevelAllow)
{
    struct Case {
        const char* what;
        int level, tili, star, used;
        const char* label; // "(none)" without the quick battle
    };
    const Case cases[] = {
        { "3 left of 10, stamina 10", 20, 10, 3, 7, "速战3次" },
        { "10 left, stamina 7", 20, 7, 3, 0, "速战7次" },
        { "none left", 20, 50, 3, 10, "" },
        { "one left", 20, 50, 3, 9, "速战1次" },
        { "all ten left, stamina 50", 20, 50, 3, 0, "速战10次" },
        { "stamina 1", 20, 1, 3, 0, "速战1次" },
        { "no stamina", 20, 0, 3, 0, "" },
        { "at level 6", 6, 50, 3, 0, "速战10次" },
        { "below level 6", 5, 50, 3, 0, "(none)" },
        { "passed with one star", 20, 50, 1, 0, "速战10次" },
        { "not passed yet", 20, 50, 0, 0, "(none)" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        player(c.level, 0, c.tili);
        auto war = open(chapter(1, { { c.star, c.used } }));
        const auto cell = war->cells()[1];
        tapCell(cell);
        ASSERT_TRUE(cell->isSelected());
        EXPECT_EQ(suzhanText(cell), c.label);
        ASSERT_TRUE(openPage("01"));
    }

    // With nothing to offer, the button only tells why.
    online();
    player(20, 0, 50);
    auto war = open(chapter(1, { { 3, 10 } }));
    tapCell(war->cells()[1]);
    // Opening the page may already have sent requests, so the count is taken just before the press
    // and must be the same after it.
    const size_t sent = gameRequests().size();
    press(war->cells()[1]->suzhanButton());
    EXPECT_TRUE(noticed(WarListCell::NO_BATTLES));
    frames(2);
    EXPECT_EQ(gameRequests().size(), sent);
}

// The cool-down is the manager's, counted against the clock: a collapsed panel, or none at
// all, does not stop it.
TEST_F(WarPageTest, TheCoolDownRunsOnWhileNoPanelShowsIt)
{
    auto war = open(chapter(1, { { 3, 0 } }), 125);
    EXPECT_EQ(this->war().suZhanLeft(), 125);
    const auto cell = war->cells()[1];
    tapCell(cell);
    ASSERT_TRUE(cell->killCdButton());
    EXPECT_EQ(suzhanText(cell), "02:05");
    EXPECT_TRUE(cell->killCdButton()->visible());
    EXPECT_FALSE(cell->suzhanButton()->visible());
    // The clock is read while 125 seconds are left, and the later waits are measured from this
    // same moment. After 1 second 124 are left, shown as 02:04; after 61 seconds 64 are left,
    // shown as 01:04.
    const double t0 = loop().now();
    ASSERT_TRUE(waitFor([&] { return loop().now() - t0 >= 1000; }));
    frames(2);
    EXPECT_EQ(suzhanText(cell), "02:04");

    tapCell(cell);
    ASSERT_FALSE(cell->isSelected());
    ASSERT_TRUE(waitFor([&] { return loop().now() - t0 >= 61000; }));
    EXPECT_EQ(this->war().suZhanLeft(), 64);
    tapCell(cell);
    EXPECT_EQ(suzhanText(cell), "01:04");

    // A later record never lengthens a running cool-down.
    push(war, chapter(1, { { 3, 0 } }), 300);
    EXPECT_EQ(this->war().suZhanLeft(), 64);

    ASSERT_TRUE(waitFor([&] { return loop().now() - t0 >= 126000; }));
    frames(12);
    EXPECT_EQ(suzhanText(cell), "速战10次");
    EXPECT_TRUE(cell->suzhanButton()->visible());
    EXPECT_FALSE(cell->killCdButton()->visible());
}

TEST_F(WarPageTest, ClearingTheCoolDownAsksVipSixAndCostsAGoldAMinute)
{
    // 61 seconds is just over one minute and is charged as two, hence the price of 2 in the
    // dialog.
    auto war = open(chapter(1, { { 3, 0 } }), 61);
    const auto cell = war->cells()[1];
    tapCell(cell);
    press(cell->killCdButton());
    EXPECT_TRUE(noticed(WarListCell::VIP_ONLY));
    // The panel stays open while the player record is replaced, so the second press has to read
    // the VIP level afresh.
    player(20, 6, 50);
    press(cell->killCdButton());
    auto dialog = waitForPopUp<lumo::ui::displays::pop::NoticePopWindow>();
    ASSERT_TRUE(dialog);
    EXPECT_NE(dialog->desc().find("是否花费2元宝"), std::string::npos);
}

TEST_F(WarPageTest, UsedUpMissionsOfferTheResetOrTellTheBossLimit)
{
    // Mission 1 is used up and an ordinary one; mission 2 is the chapter's boss, already reset.
    auto war = open(R"({"chapter": 1, "missions": [{"chapter": 1, "mission": 0, "star": 3, "challenge": 1},
        {"chapter": 1, "mission": 1, "star": 2, "challenge": 10, "refreshCount": 1},
        {"chapter": 1, "mission": 2, "star": 2, "challenge": 3, "refreshCount": 1}]})");
    // The record is written out by hand because chapter() sets every refreshCount to 0. Both
    // missions have been reset once: the ordinary one still gets the dialog, while the boss with 3
    // of 3 used gets the notice.
    press(war->cells()[2]->button());
    EXPECT_TRUE(waitForPopUp<lumo::ui::displays::pop::QuestTimePopWindow>());
    // Closed here, or the check below that the boss opens no dialog would find this one.
    toolkit::core::PopUpManager::removeAllPopup();
    press(war->cells()[3]->button());
    EXPECT_TRUE(noticed(WarListCell::RESET_LIMIT));
    EXPECT_FALSE(popUp<lumo::ui::displays::pop::QuestTimePopWindow>());

    war->refreshQuest(runtime::JSON::parse(R"({"chapter": 1, "mission": 1})"));
    EXPECT_EQ(war->cells()[2]->item()["challengeTimes"].toInt32(), 0);
}

TEST_F(WarPageTest, AFightRemembersTheMissionAndTheChapterReopensThere)
{
    online();
    auto war = open(chapter(1, kAllThree) + "," + chapter(2, { { 3, 0 }, { 1, 0 }, { 1, 0 }, { 2, 0 } }));
    ASSERT_EQ(war->chapterList()->selectedIndex(), 1);
    const auto cell = war->cells()[3];
    tapCell(cell);
    press(cell->button());
    ASSERT_TRUE(waitFor([&] { return !gameRequests().empty() && gameRequests().back() == std::pair(4, 4); }));
    // Chapters are counted from 1 and missions from 0, so cell 3 of chapter 2 is remembered as
    // mission 2. Its single star gives a jumpRound of 2.
    EXPECT_EQ(this->war().selectChapter, 2);
    EXPECT_EQ(this->war().selectMission, 2);
    EXPECT_EQ(this->war().selectExtendMission, 2);
    EXPECT_EQ(this->war().jumpRound, 2) << "a passed mission's skip follows its grade";

    ASSERT_TRUE(openPage("01"));
    war = open(chapter(1, kAllThree) + "," + chapter(2, { { 3, 0 }, { 1, 0 }, { 1, 0 }, { 2, 0 } }));
    EXPECT_EQ(war->chapterList()->selectedIndex(), 1);
    EXPECT_TRUE(war->cells()[3]->isSelected()) << "the mission open before the fight opens again";
    EXPECT_EQ(war->selectCell(), war->cells()[3]);
}

// The pool's index is copied into each mission's item, so a new pool has to reach the items before
// the old one is released. A cell left with the old index would look up a pool that is gone.
TEST_F(WarPageTest, AReturnFromTheCacheMovesTheCellsToANewPoolAndReleasesTheOld)
{
    auto war = open(chapter(1, { { 3, 0 } }));
    const int32_t first = war->poolid();
    auto& pools = lumo::common::image::ResTexturePool::getInstance();
    ASSERT_TRUE(pools.getPoolByIndex(first));
    war->reAddToStage();
    EXPECT_NE(war->poolid(), first);
    EXPECT_FALSE(pools.getPoolByIndex(first)) << "the old pool goes once the cells hold the new";
    EXPECT_TRUE(pools.getPoolByIndex(war->poolid()));
    for (const auto& cell : war->cells())
        if (cell->item()["state"].toInt32() == 2) {
            EXPECT_EQ(cell->item()["poolid"].toInt32(), war->poolid());
        }
}

// The step follows from the saved flags: with only the first flag set step 1 is expected, with the
// first ten set step 10.
TEST_F(WarPageTest, TheTutorialPointsAtTheFirstOrSecondMission)
{
    struct Case {
        const char* flags;
        int step;
        size_t cell;
    };
    const Case cases[] = {
        { "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", 1, 1 },
        { "1,1,1,1,1,1,1,1,1,1,0,0,0,0,0,0,0,0,0,0", 10, 2 },
    };
    auto& guide = lumo::ui::displays::guide::GuideManager::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        // The guide is one shared object, so whatever pointer an earlier case left is taken away
        // first.
        guide.hideGuide();
        auto config = Value::newObject();
        config.set("guideInfo", c.flags);
        auto userData = Value::newObject();
        userData.set("config", config);
        hub()->data()->saveClintData("UserData", userData);
        lumo::ui::common::DataPersistenceServer::onInit(config);
        guide.onUserData();
        auto war = open(chapter(1, { { 3, 0 }, { 3, 0 } }));
        ASSERT_TRUE(waitFor([&] { return guide.gameGuide() && guide.gameGuide()->atlasLoadComplete(); }));
        EXPECT_EQ(guide.gameGuide()->index(), c.step);
        ASSERT_TRUE(openPage("01"));
    }
}

// The page drawn before its record: the record's arrival redraws the rows and opens the newest
// chapter, and the tutorial's pointer stays where a page opened on the record puts it.
TEST_F(WarPageTest, ARecordArrivingAfterTheDrawRedrawsTheRowsAndKeepsThePointer)
{
    auto& guide = lumo::ui::displays::guide::GuideManager::getInstance();
    auto config = Value::newObject();
    config.set("guideInfo", "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    auto userData = Value::newObject();
    userData.set("config", config);
    hub()->data()->saveClintData("UserData", userData);
    lumo::ui::common::DataPersistenceServer::onInit(config);
    guide.onUserData();
    const std::string chapters = chapter(1, kAllThree) + "," + chapter(2, { { 2, 0 } });
    // Gives the circle's place on the stage, or (-1, -1) when no circle came, so that a missing
    // pointer is reported as a failure without being dereferenced.
    auto pointer = [&] {
        EXPECT_TRUE(waitFor([&] { return guide.gameGuide() && guide.gameGuide()->circle(); }));
        frames(2);
        return guide.gameGuide() && guide.gameGuide()->circle() ? guide.gameGuide()->circle()->localToGlobal({ 0, 0 })
                                                                : runtime::geom::Point { -1, -1 };
    };

    // The first run has the record stored beforehand and gives the position that the late record
    // must reproduce.
    auto war = open(chapters);
    ASSERT_TRUE(war);
    const auto expected = pointer();
    ASSERT_TRUE(openPage("01"));
    guide.hideGuide();
    this->war().selectChapter = -1;

    hub()->data()->saveClintData("ChapterData", Value());
    // open() would store a record first, so the page is opened directly on the emptied store.
    ASSERT_TRUE(openPage("03"));
    war = page<WarPage>();
    ASSERT_TRUE(waitFor([&] { return war && !war->cells().empty() && !Loading::isLoading(); }));
    frames(2);
    EXPECT_EQ(states(war), (std::vector<int> { 1, 2, 2 })) << "nothing passed yet";
    EXPECT_EQ(this->war().selectChapter, -1) << "rows drawn without a record are no choice";
    push(war, chapters);
    EXPECT_EQ(war->chapterList()->selectedIndex(), 1) << "the newest chapter";
    EXPECT_EQ(this->war().selectChapter, 2);
    ASSERT_GE(war->cells().size(), 3u);
    EXPECT_EQ(war->cells()[1]->star(), 2);
    const auto moved = pointer();
    EXPECT_NEAR(moved.x, expected.x, 0.5);
    EXPECT_NEAR(moved.y, expected.y, 0.5);

    // Back on chapter 1 the rows follow the record too.
    war->chapterList()->setSelectedIndex(0);
    frames(2);
    EXPECT_EQ(states(war), (std::vector<int> { 1, 2, 2, 2, 2, 3, 4, 4 }));
}

TEST_F(WarPageTest, TheChapterStripSelectsOpenChaptersOnly)
{
    // One mission passed out of four leaves chapter 1 uncleared, so chapter 2 has its entry in the
    // strip but stays locked.
    auto war = open(chapter(1, { { 3, 0 } }));
    auto render = [&](int i) {
        return std::dynamic_pointer_cast<lumo::ui::components::listRender::WarSelectRender>(war->chapterList()->getRenderByIndex(i));
    };
    ASSERT_TRUE(render(0) && render(1));
    using lumo::ui::components::listRender::WarSelectRender;
    EXPECT_EQ(render(0)->title()->color(), WarSelectRender::OPEN_COLOR);
    EXPECT_EQ(render(1)->title()->color(), WarSelectRender::LOCKED_COLOR);
    this->war().selectMission = 3;
    const auto locked = render(1)->touchStrip()->localToGlobal({ 10, 10 });
    tap(locked.x, locked.y);
    frames(2);
    EXPECT_EQ(war->chapterList()->selectedIndex(), 0) << "a locked chapter takes no tap";
    EXPECT_EQ(this->war().selectMission, 3);
    const auto lockedSkin = render(1)->skin();
    // This asks the renderer directly, past the list and its touches, since the lock must hold
    // there too.
    render(1)->setIsSelected(true);
    EXPECT_FALSE(render(1)->isSelected()) << "a locked chapter keeps its locked skin";
    EXPECT_EQ(render(1)->skin(), lockedSkin);
}

// The first picture has all missions closed. The second has mission 1 open, whose two stars bring
// the quick battle panel with its running cool-down. That counts by the clock, so a longer wait
// before the second picture would change the time drawn in it.
TEST_F(WarPageTest, PicturesOfAChapterAndAnOpenMission)
{
    auto war = open(chapter(1, { { 3, 0 }, { 2, 4 } }), 125);
    frames(2);
    EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "campaign_page", "lumo/golden/campaign"), "");
    tapCell(war->cells()[2]);
    frames(2);
    EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "campaign_mission", "lumo/golden/campaign"), "");
}

}

namespace {

// The title bar's strips and icons lie on the page's title, which is drawn over the chapters'
// tops; none of them reaches across a chapter's edge, and each chapter's name and the strip
// that takes its taps show below the title.
TEST_F(WarPageTest, TheTitleBarLiesOnThePageTitleAboveTheChapters)
{
    auto war = open(chapter(1, kAllThree) + "," + chapter(2, { { 1, 0 } }));
    ASSERT_TRUE(war);
    auto bar = hub()->getUiFromStage<lumo::ui::displays::title::TitleInfoUI>();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(waitFor([&] { return bar->atlasLoadComplete(); }));
    frames(2);
    auto& stage = *engine->stage();
    Ref<engine::display::DisplayObject> title;
    // The title is found by its type: the last direct child that is an Image is taken. Another
    // plain picture added above it would be mistaken for the title.
    for (int32_t i = 0; i < war->numChildren(); ++i)
        if (auto child = war->getChildAt(i); std::dynamic_pointer_cast<engine::display::Image>(child))
            title = child;
    ASSERT_TRUE(title) << "the page's own title picture";
    EXPECT_GT(war->getChildIndex(title.get()), war->getChildIndex(war->chapterList().get())) << "the title is drawn over the chapters";
    // The boxes below are all taken in the stage's space, so the title, the bar's pictures and the
    // chapter tiles can be compared whatever their parents are.
    const auto titleBox = title->getBounds(&stage);

    const auto strip = title_test::picturesIn(*bar, stage);
    ASSERT_GE(strip.size(), 8u) << "the info block, four backings and their icons";
    for (const auto& piece : strip)
        EXPECT_TRUE(title_test::holds(titleBox, piece)) << title_test::text(piece) << " reaches out of the title " << title_test::text(titleBox);

    for (int i = 0; i < 3; ++i) {
        auto tile = std::dynamic_pointer_cast<lumo::ui::components::listRender::WarSelectRender>(war->chapterList()->getRenderByIndex(i));
        ASSERT_TRUE(tile && tile->skin() && tile->touchStrip());
        const auto skin = tile->skin()->getBounds(&stage);
        // The skin reaches up under the title, the touch strip must start at its lower edge or
        // further down, with half a pixel allowed for rounding, and the name must reach out below
        // that edge.
        EXPECT_LT(skin.top(), titleBox.bottom()) << "the title covers chapter " << i << "'s top";
        EXPECT_GE(tile->touchStrip()->getBounds(&stage).top(), titleBox.bottom() - 0.5) << "chapter " << i << " hides its touch strip";
        EXPECT_GT(tile->title()->getBounds(&stage).bottom(), titleBox.bottom()) << "chapter " << i << "'s name";
    }
}

}
