/*
 * Tests the guild challenge page "0513" through its phases, along with its status report and prize
 * windows. openAt loads the bag, sets the world's phase and then opens the page; setPhase moves
 * the world alone, so a test with the page already open asks again with requestOpenWar. Bonus
 * presses work on a pending allocation that is confirmed or cancelled. Event logs and odd records
 * are fed through the hub, and atlas regions are compared to tell which picture is drawn.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/textures/SubTexture.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/net/client/handlers/ItemProcessor.h"
#include "lumo/net/data/banghui/BangEvent.h"
#include "lumo/net/data/banghui/BangWarJoinStatus.h"
#include "lumo/net/data/banghui/BangWarLingStatus.h"
#include "lumo/net/data/banghui/BangWarPrize.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/data/BagDataManager.h"
#include "lumo/ui/displays/family/chuangguan/ChallengeItemBlock.h"
#include "lumo/ui/displays/family/chuangguan/FamilyChuangGuanPage.h"
#include "lumo/ui/displays/family/chuangguan/FamilyGuanZhanAndLingJiangPopWindow.h"
#include "lumo/ui/displays/family/chuangguan/FamilyZhanKuangPopWindow.h"
#include "lumo/ui/displays/family/familyFight/FFFightReport.h"
#include "runtime/utils/Timing.h"
#include "support/ManualLoop.h"
#include "TableWriter.h"
#include "../GuildTest.h"

namespace {

namespace cg = lumo::ui::displays::family::chuangguan;
using lumo::game::dataCenter::ClientDataType;
using Page = cg::FamilyChuangGuanPage;

class ChallengeTest : public guild_test::GuildTest {
protected:
    lumo::net::client::handlers::BanghuiProcessor& guild() { return *lumo::game::GameClient::inst().client()->modBanghui(); }

    // The bag loaded (the veteran holds 30 tokens) and the page open at `phase`.
    runtime::Ref<Page> openAt(int phase)
    {
        // The bag has to be loaded before the page opens, since the page's token row shows its
        // count. Waiting for exactly 30 also confirms the world's starting stock, on which the
        // sums in the tests rest.
        lumo::game::GameClient::inst().client()->modItem()->requestOpenBag();
        if (!waitFor([&] { return center()->bagData && center()->bagData->getItemCount(24000074) == 30; }))
            return nullptr;
        // The phase is set first so that the page's opening request is already answered with it.
        setPhase(phase);
        auto shown = openSettled<Page>("0513");
        settle();
        return shown;
    }
    // Tells the world to change phase and waits for the answer. A page that is already open keeps
    // its view until the next requestOpenWar.
    void setPhase(int phase)
    {
        auto request = runtime::Value::newObject();
        request.set("phase", phase);
        guild().sendRequest(29, request);
        settle();
    }
    const runtime::Ref<lumo::game::dataCenter::DataCenter>& center() { return hub()->data(); }
    // A missing label reads "?", so a comparison fails with a message instead of following a null
    // pointer.
    std::string label(const Page& p, int i) { return p.attributeLabel(i) ? p.attributeLabel(i)->text() : "?"; }
    // A missing button counts as not visible, so EXPECT_FALSE here accepts both a hidden button
    // and one that was never built.
    static bool visible(const lumo::ui::components::VQButton* b) { return b && b->visible(); }
    // The region of an atlas a picture shows ("" for none).
    static std::string regionOf(const runtime::Ref<engine::display::Image>& image, const runtime::Ref<engine::textures::TextureAtlas>& atlas)
    {
        auto shown = image ? std::dynamic_pointer_cast<engine::textures::SubTexture>(image->texture()) : nullptr;
        if (!shown || !atlas)
            return "";
        for (const auto& n : atlas->getNames()) {
            auto sub = std::dynamic_pointer_cast<engine::textures::SubTexture>(atlas->getTexture(n));
            // A region is recognised by its parent texture and the origin of its clipping, not by
            // object identity, so two SubTexture objects for the same place count as one picture.
            // Size is not compared; the first matching name is returned.
            if (sub && sub->parent() == shown->parent() && sub->clipping().x == shown->clipping().x
                && sub->clipping().y == shown->clipping().y)
                return n;
        }
        return "";
    }
    static std::string pictureOf(Page& p) { return regionOf(p.phasePicture().ref(), p.getAtlas(Page::ATLAS)); }
};

class FamilyChuangGuanPage : public ChallengeTest {};
class FamilyZhanKuangPopWindow : public ChallengeTest {};

// A guild table without its "war" record: the token row and the cap fall back to the item
// 24000074 and 20, and the prizes name nothing.
class FamilyChuangGuanPageWithoutWarRecord : public ChallengeTest {
protected:
    // The table is written before the base set-up runs, so that it is in place when the game
    // starts. Its "levelup" part is there but empty, and it has no "war" part.
    void SetUp() override
    {
        auto bytes = respack::TableWriter::write(runtime::JSON::parse(R"({"levelup":{}})"), {});
        // The iterator pair copies the binary table by length, so zero bytes in it do not end the
        // string early.
        testing_support::TempDir::write(dir / "vqResources/dat/Banghui.dat", std::string(bytes.begin(), bytes.end()));
        ChallengeTest::SetUp();
    }
};
class FamilyGuanZhanAndLingJiangPopWindow : public ChallengeTest {};

TEST_F(FamilyChuangGuanPage, SigningUpShowsTheBuffViewBeforeTheAnswerAndLogsEventsNewestOnTop)
{
    auto shown = openAt(0);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->baomingType(), Page::TYPE_BAOMING);
    ASSERT_TRUE(shown->baoMingText());
    EXPECT_EQ(shown->baoMingText()->text(), "18:30前报名");
    // The world's two events arrive in list order: the last stands on top.
    EXPECT_EQ(shown->eventText(), "潮声 使用了2个参战令\n白帆 报名了闯关\n");
    EXPECT_EQ(shown->eventAges(), "2分钟前\n5分钟前\n");
    expectGolden("challenge_signup", "lumo/golden/guild_battle/pages");

    // The buff view stands before the world could answer.
    shown->onBaoMing();
    // No frame runs between the call and these checks, so the view cannot have come from an
    // answer.
    EXPECT_EQ(shown->panelType(), Page::TYPE_ADDBUFF_VIEW);
    EXPECT_FALSE(shown->baoMingButton());
    // The bare "0" marks a panel without a bonus record. Once the answer is in, the same label
    // reads "0%".
    EXPECT_EQ(label(*shown, 0), "0");
    settle();
    EXPECT_EQ(sentCount(30), 1u);
    EXPECT_EQ(label(*shown, 0), "0%");
    ASSERT_TRUE(shown->tokenCount());
    EXPECT_EQ(shown->tokenCount()->text(), "30");
    EXPECT_TRUE(visible(shown->attributeButton(0).get()));
    // Nothing is pending yet, so there is nothing to confirm and the button stays hidden.
    EXPECT_FALSE(visible(shown->sureButton().get()));
    EXPECT_EQ(pictureOf(*shown), "time20");
}

// Presses: the count is tested before the cap; confirm sends the pending totals and hides both
// buttons; cancel restores the confirmed allocation and the bag's count.
TEST_F(FamilyChuangGuanPage, AttributePressesRaiseThePendingAllocationWithinCountAndCap)
{
    auto shown = openAt(0);
    ASSERT_TRUE(shown);
    tapOnControl(*shown->baoMingButton());
    settle();
    tapOnControl(*shown->attributeButton(0));
    tapOnControl(*shown->attributeButton(0));
    // Two presses add 2 to the first attribute and take two tokens off the shown count: 30 - 2 =
    // 28.
    EXPECT_EQ(label(*shown, 0), "2%");
    EXPECT_EQ(shown->tokenCount()->text(), "28");
    EXPECT_TRUE(visible(shown->sureButton().get()));
    EXPECT_TRUE(visible(shown->cacelButton().get()));
    tapOnControl(*shown->cacelButton());
    // Cancelling goes back to the confirmed allocation, which is zero here as nothing has been
    // sent yet.
    EXPECT_EQ(label(*shown, 0), "0%");
    EXPECT_EQ(shown->tokenCount()->text(), "30");
    EXPECT_FALSE(visible(shown->sureButton().get()));

    tapOnControl(*shown->attributeButton(0));
    tapOnControl(*shown->attributeButton(0));
    tapOnControl(*shown->attributeButton(1));
    tapOnControl(*shown->sureButton());
    // Checked before settle, so hiding the buttons does not have to wait for the world's answer.
    EXPECT_FALSE(visible(shown->sureButton().get()));
    EXPECT_FALSE(visible(shown->cacelButton().get()));
    settle();
    auto sent = lastSent(34);
    // Two presses on attribute 0 and one on attribute 1 arrive as hp 2 and atk 1. Together they
    // cost three tokens, hence the 27 below.
    EXPECT_EQ(sent["hp"].toInt32(), 2);
    EXPECT_EQ(sent["atk"].toInt32(), 1);
    EXPECT_EQ(sent["def"].toInt32(), 0);
    // The answer rebuilds the panel from the bag the world updated.
    EXPECT_EQ(shown->tokenCount()->text(), "27");
    EXPECT_EQ(label(*shown, 1), "1%");

    struct Case {
        int hp, atk, def, mp, count;
        const char* notice;
    };
    // 12 + 5 + 3 + 0 is the cap of 20, so with 10 tokens left the cap refuses the press. With 1
    // used and no tokens the count refuses it. When both limits are reached the notice about the
    // tokens wins, which shows the order of the two checks.
    for (auto c : { Case { 12, 5, 3, 0, 10, "已达上限，不能在使用参战令了!" }, Case { 1, 0, 0, 0, 0, "参战令用完了，去冒险获得吧" },
             Case { 12, 5, 3, 0, 0, "参战令用完了，去冒险获得吧" } }) {
        // pending hands out the object the page itself works on, so writing to it puts the page in
        // the wanted state without twenty presses.
        auto pending = shown->pending();
        pending->hp = c.hp;
        pending->atk = c.atk;
        pending->def = c.def;
        pending->mp = c.mp;
        shown->showTokens(c.count);
        // The second and third case expect the same text, so lastNotice alone could match the one
        // left by the case before. The count proves that this press raised a new notice.
        const size_t before = notices().size();
        tapOnControl(*shown->attributeButton(1));
        ASSERT_GT(notices().size(), before);
        EXPECT_EQ(lastNotice(), c.notice) << c.hp << "/" << c.count;
        // A refused press must leave both the allocation and the shown token count as they were.
        EXPECT_EQ(pending->atk, c.atk);
        EXPECT_EQ(shown->tokenCount()->text(), std::to_string(c.count));
    }
}

TEST_F(FamilyChuangGuanPage, PressesBeforeAnyBuffRecordStartFromEmptyAllocations)
{
    auto shown = openAt(1);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->panelType(), Page::TYPE_ADDBUFF_VIEW);
    EXPECT_EQ(label(*shown, 0), "0");
    tapOnControl(*shown->attributeButton(3));
    EXPECT_EQ(label(*shown, 3), "1%");
    // The first press redraws the whole row: the untouched labels also turn from "0" into "0%".
    EXPECT_EQ(label(*shown, 0), "0%");
}

// The view each phase selects, and what its line says.
TEST_F(FamilyChuangGuanPage, EachPhaseShowsItsView)
{
    // The post decides the wording of the phase line, so it is set before the page opens. Another
    // post gets a line asking it to wait.
    family().myRank = 1;
    auto shown = openAt(2);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->panelType(), Page::TYPE_BUZHEN_VIEW);
    EXPECT_EQ(shown->phaseLine()->text(), "你可以对报名的队伍进行布阵");
    EXPECT_EQ(pictureOf(*shown), "time19");
    EXPECT_FALSE(visible(shown->attributeButton(0).get()));
    ASSERT_TRUE(shown->buzhenButton());

    setPhase(3);
    // setPhase changed the world alone; this request brings the new phase to the open page.
    guild().requestOpenWar();
    settle();
    EXPECT_EQ(shown->panelType(), Page::TYPE_ZHUNBEIFIGHT_VIEW);
    EXPECT_EQ(shown->phaseLine()->text(), "布阵结束，准备战斗");
    // Hours and minutes alone are compared, as the seconds may already have run on by the time of
    // the check.
    EXPECT_EQ(shown->countdownText()->text().substr(0, 5), "00:02");

    // Watch before any prize status: the join status's own minutes.
    setPhase(4);
    guild().requestOpenWar();
    settle();
    EXPECT_EQ(shown->baomingType(), Page::TYPE_GUANZHAN);
    EXPECT_EQ(shown->baoMingText()->text(), "已开战12分钟");
    EXPECT_EQ(shown->baoMingText()->color(), 0u);
    // The line reaches into its button's top and is drawn in front of it.
    auto* group = shown->baoMingText()->parent();
    ASSERT_TRUE(group);
    EXPECT_EQ(group->getChildIndex(shown->baoMingText().get()), group->numChildren() - 1);
    EXPECT_GT(shown->baoMingText()->y() + shown->baoMingText()->height(), shown->baoMingButton()->y());
    // The battle has begun: the ready panel, its phase line and its countdown go with it.
    EXPECT_EQ(shown->panelType(), 0);
    EXPECT_FALSE(shown->phaseLine());
    EXPECT_FALSE(shown->countdownText());
    EXPECT_FALSE(shown->buzhenButton());

    setPhase(5);
    guild().requestOpenWar();
    settle();
    EXPECT_EQ(shown->baomingType(), Page::TYPE_LINGJIAG);
    EXPECT_EQ(shown->baoMingText()->text(), "本联盟今日闯过3关");

    setPhase(6);
    guild().requestOpenWar();
    settle();
    EXPECT_TRUE(shown->overShown());
    // When the challenge is over the main button goes, and the two buttons checked below take its
    // place.
    EXPECT_FALSE(shown->baoMingButton());
    EXPECT_EQ(shown->overLine()->text(), "本联盟今日闯过3关");
    EXPECT_TRUE(shown->chongBoButton());
    EXPECT_TRUE(shown->jinriButton());
}

TEST_F(FamilyChuangGuanPage, OnlyTheLeaderOpensTheMemberOrder)
{
    // The button is shown to other posts too; the right is tested when it is pressed.
    family().myRank = 4;
    auto shown = openAt(2);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->phaseLine()->text(), "盟主正在布阵，请等待参战");
    tapOnControl(*shown->buzhenButton());
    EXPECT_EQ(lastNotice(), "你没有权限");
    EXPECT_EQ(ui()->nowPageIndex(), "0513");
    // The page is not opened again, so the same button working now shows that the post is read at
    // the moment of the press.
    family().myRank = 1;
    tapOnControl(*shown->buzhenButton());
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0514"; }));
}

// Ticks come at the scheduler's pace, never on whole seconds: the fraction each tick leaves is
// carried to the next, so a minute of play takes a minute off.
TEST_F(FamilyChuangGuanPage, TheCountdownKeepsTheClocksPaceAndEndsInBattle)
{
    auto shown = openAt(3);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->countdownText()->text(), "00:02:05");
    const double start = runtime::utils::getTimer();
    // Time is advanced by the page's own clock until a full minute has passed, instead of counting
    // ticks.
    testing_support::advanceUntil([&] { return runtime::utils::getTimer() - start >= 60000; }, 130, 300000);
    const std::string left = shown->countdownText()->text();
    // The countdown starts at 125 seconds, so one minute later it shows 65, or "00:01:05". The
    // last step can run slightly past the minute, which allows "00:01:04". A countdown that
    // dropped the fraction left by each tick would still show more.
    EXPECT_TRUE(left == "00:01:05" || left == "00:01:04") << left;
    // At the end the clock text gives way to the battle notice instead of stopping at zero or
    // going negative.
    testing_support::advanceUntil([&] { return shown->countdownText()->text() == "已开战"; }, 1000, 300000);
    EXPECT_EQ(shown->countdownText()->text(), "已开战");
}

// The log cannot scroll: once its frame is full each new event pushes the oldest out of
// both columns, and the lines kept are the newest, in order, inside the frame.
TEST_F(FamilyChuangGuanPage, TheEventLogSitsAtThePageBottomAboveTheBottomMenu)
{
    // The lower info area stands 50 units above the page's bottom, not the screen's, so the
    // log and its status button are never under the bottom menu.
    auto shown = openAt(3);
    ASSERT_TRUE(shown);
    const double bottom = lumo::common::Constants::MainBoardHeight();
    // Asserts the premise: were the board as high as the stage, its bottom and the screen's would
    // coincide and the checks could not tell them apart.
    ASSERT_LT(bottom, shown->stage()->stageHeight()) << "the shell keeps a bottom menu";
    const auto info = shown->infoBg()->getBounds(shown->stage());
    // The distance of 50 is in design units, so it is scaled before it is compared with stage
    // coordinates.
    EXPECT_DOUBLE_EQ(info.bottom(), bottom - 50 * lumo::common::Constants::uiScale());
    EXPECT_LE(shown->eventField()->getBounds(shown->stage()).bottom(), bottom);
}

TEST_F(FamilyChuangGuanPage, TheEventLogKeepsTheNewestLinesItsFrameHolds)
{
    auto shown = openAt(0);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(shown->eventField());
    // Each entry ends with a newline, so counting newlines counts entries.
    auto lines = [](const std::string& log) { return static_cast<int>(std::count(log.begin(), log.end(), '\n')); };
    // Sends a status that carries a single event. The page adds it to the lines already logged,
    // and the number in the name tells later which entries survived.
    auto logEvent = [&](int n) {
        auto status = runtime::make<lumo::net::data::banghui::BangWarJoinStatus>();
        auto event = runtime::make<lumo::net::data::banghui::BangEvent>();
        event->memberName = "船员" + std::to_string(n);
        event->type = 3;
        status->events.push_back(event);
        hub()->sendDataToUI(ClientDataType::FAMILY_CHUANGGUAN_OPEN, status);
        frames(1);
    };
    const int opened = lines(shown->eventText());
    int capacity = 0;
    int n = 0;
    // Sends events until one no longer makes the log longer; that length is the capacity. The
    // limit of 60 ends the loop if the log keeps growing, and capacity then stays 0 and fails the
    // assertion below. The break skips the increment, so n is still the number of the last event
    // sent.
    for (int grown = opened; n < 60; ++n) {
        logEvent(n);
        const int now = lines(shown->eventText());
        if (now == grown) {
            capacity = now;
            break;
        }
        EXPECT_EQ(now, grown + 1) << "below the frame's capacity nothing is dropped";
        grown = now;
    }
    ASSERT_GT(capacity, 2) << "the log never filled its frame";
    // The bounds are taken in the field's own coordinates, so the height can be compared directly
    // with the bottom of its text.
    const auto frame = shown->eventField()->getBounds(shown->eventField().get());
    EXPECT_LE(shown->eventField()->textBounds().bottom(), frame.height);

    // At the boundary one more event keeps the count: the newest on top, the oldest gone.
    logEvent(++n);
    const std::string log = shown->eventText();
    EXPECT_EQ(lines(log), capacity);
    // The ages stand in a second column, which has to drop its oldest line together with the log
    // or the two would no longer match.
    EXPECT_EQ(lines(shown->eventAges()), capacity);
    EXPECT_EQ(log.substr(0, log.find('\n')), "船员" + std::to_string(n) + " 报名了闯关");
    // The log ends with a newline, so the search starts one character before it to find the end of
    // the line above. What follows is the last line with its own newline.
    const std::string oldest = log.substr(log.rfind('\n', log.size() - 2) + 1);
    // With two lines at the start and a capacity of 10, events 0 to 7 fill the log, 8 shows that
    // it is full and 9 is the extra one. The oldest kept is then 9 - 10 + 1 = 0, so both opening
    // lines are gone.
    EXPECT_EQ(oldest, "船员" + std::to_string(n - capacity + 1) + " 报名了闯关\n");
}

TEST_F(FamilyChuangGuanPage, BadRecordsKeepTheViewAndAReportWithoutRoundsOpensNothing)
{
    auto shown = openAt(0);
    ASSERT_TRUE(shown);
    auto odd = runtime::make<lumo::net::data::banghui::BangWarJoinStatus>();
    // An unknown status must not change the view, but the event in the same record is still
    // logged.
    odd->status = 9;
    auto event = runtime::make<lumo::net::data::banghui::BangEvent>();
    event->memberName = std::string("海燕");
    event->type = 3;
    odd->events.push_back(event);
    hub()->sendDataToUI(ClientDataType::FAMILY_CHUANGGUAN_OPEN, odd);
    frames(2);
    EXPECT_EQ(shown->baomingType(), Page::TYPE_BAOMING);
    ASSERT_TRUE(shown->baoMingButton());
    // Just the start of the log is compared, because the lines from before stand below the new
    // one.
    EXPECT_EQ(shown->eventText().substr(0, std::string("海燕 报名了闯关").size()), "海燕 报名了闯关");

    // Status 1 without bonuses: four zeros.
    auto bare = runtime::make<lumo::net::data::banghui::BangWarJoinStatus>();
    bare->status = 2;
    hub()->sendDataToUI(ClientDataType::FAMILY_CHUANGGUAN_OPEN, bare);
    frames(2);
    EXPECT_EQ(label(*shown, 0), "0%");

    // The loading screen is raised by hand, so that the check below can see the empty report take
    // it down.
    Loading::showLoading(10, "");
    hub()->sendDataToUI(ClientDataType::FAMILY_GUANZHAN_RES, runtime::make<lumo::ui::displays::family::familyFight::FFFightReport>());
    frames(2);
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_EQ(lastNotice(), "暂无战斗回放");
    EXPECT_EQ(ui()->nowPageIndex(), "0513");
}

TEST_F(FamilyChuangGuanPageWithoutWarRecord, TheTokenRowCountsTheDefaultItemUpToTheDefaultCap)
{
    auto shown = openAt(1);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->tokenCount()->text(), "30");
    auto pending = shown->pending();
    // With the default cap of 20, a total of 20 refuses the press, while 19 still takes one more
    // and reads "20%".
    pending->hp = 20;
    tapOnControl(*shown->attributeButton(0));
    EXPECT_EQ(lastNotice(), "已达上限，不能在使用参战令了!");
    pending->hp = 19;
    tapOnControl(*shown->attributeButton(0));
    EXPECT_EQ(label(*shown, 0), "20%");
    // Without the record the first rank counts 1, where the full table gives 5.
    EXPECT_EQ(cg::FamilyZhanKuangCell::prizeCount(1), 1);
    EXPECT_EQ(cg::ChallengeItemBlock::itemName(0), "");
}

TEST_F(FamilyZhanKuangPopWindow, TheStatusButtonsOpenYesterdaysAndTodaysReports)
{
    auto shown = openAt(6);
    ASSERT_TRUE(shown);
    tapOnControl(*shown->zhankuangButton());
    auto yesterday = waitForPopUp<cg::FamilyZhanKuangPopWindow>();
    ASSERT_TRUE(yesterday);
    EXPECT_EQ(shown->zhankType(), 1);
    EXPECT_EQ(yesterday->type(), 1);
    EXPECT_EQ(yesterday->stagesLine()->text(), "联盟昨日闯过：5关");
    EXPECT_EQ(yesterday->rankLine()->text(), "排名：2");
    // The unranked guild gets no row; a longer name ends in "…" within seven; prizes follow the rank.
    ASSERT_EQ(yesterday->cells().size(), 5u);
    EXPECT_EQ(yesterday->cells()[0]->nameText(), "长风破浪之盟…");
    // Region names are looked up in the window's own atlas, since its pictures are cut from that
    // one and not from the page's.
    auto atlas = yesterday->getAtlas(cg::FamilyZhanKuangPopWindow::ATLAS);
    EXPECT_EQ(regionOf(yesterday->cells()[0]->badge().ref(), atlas), "zk_rankbg");
    // The fourth row has a different badge from the first and gets its rank as a separate digit
    // picture.
    EXPECT_EQ(regionOf(yesterday->cells()[3]->badge().ref(), atlas), "zk_rankbg1");
    EXPECT_EQ(regionOf(yesterday->cells()[3]->digits().ref(), atlas), "zk_4");
    // A rank the atlas has no digits for: the badge alone.
    EXPECT_TRUE(yesterday->cells()[4]->badge());
    EXPECT_FALSE(yesterday->cells()[4]->digits());
    ASSERT_TRUE(yesterday->ownBlock());
    EXPECT_EQ(yesterday->ownBlock()->stagesText(), "联盟昨日闯过：5关");
    EXPECT_EQ(yesterday->ownBlock()->memberLines(), 4u);
    expectGolden("status_yesterday", "lumo/golden/guild_battle/pages");
    tapOnControl(*yesterday->okButton());
    // The window must be gone before the next one opens: both are found by the same class, so
    // waitForPopUp could return the old one.
    EXPECT_TRUE(waitFor([&] { return !popUp<cg::FamilyZhanKuangPopWindow>(); }));

    tapOnControl(*shown->jinriButton());
    auto today = waitForPopUp<cg::FamilyZhanKuangPopWindow>();
    ASSERT_TRUE(today);
    // Type 0 is today's report and type 1 yesterday's.
    EXPECT_EQ(today->type(), 0);
    EXPECT_EQ(today->stagesLine()->text(), "本联盟今日闯过3关");
    EXPECT_EQ(today->ownBlock()->stagesText(), "联盟今日闯过：3关");
}

TEST_F(FamilyZhanKuangPopWindow, RanksPastThePrizeListCountNothing)
{
    auto shown = openAt(0);
    ASSERT_TRUE(shown);
    struct Case {
        int rank, count;
    };
    // Ranks 1, 2 and 4 count 5, 3 and 1. Rank 5 is already past the list, and it, rank 12 and the
    // negative rank all give 0 instead of reading outside it.
    for (auto c : { Case { 1, 5 }, Case { 2, 3 }, Case { 4, 1 }, Case { 5, 0 }, Case { 12, 0 }, Case { -1, 0 } })
        EXPECT_EQ(cg::FamilyZhanKuangCell::prizeCount(c.rank), c.count) << c.rank;
}

TEST_F(FamilyGuanZhanAndLingJiangPopWindow, AClaimShowsThePrizeAndItsButtonAsksForTheReplayOnce)
{
    auto shown = openAt(5);
    ASSERT_TRUE(shown);
    // In phase 5 the main button claims the prize, and the window opens once the answer is there.
    tapOnControl(*shown->baoMingButton());
    auto window = waitForPopUp<cg::FamilyGuanZhanAndLingJiangPopWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->silverBlock()->nameText(), "苏兰");
    EXPECT_EQ(window->silverBlock()->countText(), "数量：30000");
    EXPECT_EQ(window->spoilsBlock()->countText(), "数量：3");
    EXPECT_EQ(window->stageBlock()->countText(), "数量：2");
    EXPECT_FALSE(window->spoilsBlock()->nameText().empty());
    settle();
    // The prize made the page ask again: the answer is the over view.
    EXPECT_TRUE(shown->overShown());
    // Counted after settle, so replay requests made before the press do not blur the comparison.
    const size_t replays = sentCount(32);
    tapOnControl(*window->watchButton());
    settle();
    EXPECT_EQ(sentCount(32), replays + 1);
    // Asking for the replay also closes the prize window.
    EXPECT_FALSE(popUp<cg::FamilyGuanZhanAndLingJiangPopWindow>());
    // The id -2 has a name of its own, the one shown in the silver block, and 0 gives an empty
    // name. An id that is not found is shown as its number, so the block is not left blank.
    for (auto [id, name] : { std::pair { -2, "苏兰" }, std::pair { 0, "" }, std::pair { 99999999, "99999999" } })
        EXPECT_EQ(cg::ChallengeItemBlock::itemName(id), name) << id;
}

}
