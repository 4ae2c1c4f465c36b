/*
 * Drives the guild duel page and its windows from both ends: by tapping buttons and waiting for
 * the replies, and by pushing records through the hub as if a reply had come. A tap on the duel
 * button leads to the throw window, its choice goes out as a numbered message, and the result that
 * comes back opens the outcome window and makes the page ask for its status again. The status
 * record then decides the clock, the count, the defender and the button. Throws are numbered 1
 * rock, 2 scissors, 3 paper throughout. Time moves only when a test advances the loop, so
 * countdown checks depend on the order of the calls.
 */
#include <gtest/gtest.h>

#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/banghui/BangCaiquanMember.h"
#include "lumo/net/data/banghui/BangCaiquanResult.h"
#include "lumo/net/data/banghui/BangCaiquanStatus.h"
#include "lumo/net/data/banghui/BangEvent.h"
#include "lumo/net/data/banghui/BangEvents.h"
#include "lumo/net/data/banghui/BangRes.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/displays/family/FamilyCaiQuanPage.h"
#include "lumo/ui/displays/family/FamilyCaiQuanPopWindow.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/displays/bag/LiBaoItemRanderer.h"
#include "lumo/ui/displays/family/FamilyCaiQuanResultPopWindow.h"
#include "lumo/ui/displays/family/FamilyCaiQuanZhanJiPopWindow.h"
#include "toolkit/data/ListCollection.h"
#include "GuildTest.h"

namespace {

namespace family = lumo::ui::displays::family;
using lumo::game::dataCenter::ClientDataType;
using lumo::net::data::banghui::BangCaiquanStatus;
using Throw = family::FamilyCaiQuanPopWindow;
using Result = family::FamilyCaiQuanResultPopWindow;

// Pushed records arrive without a request, which lets a test reach states that playing through the
// duel would take long to produce.
class DuelTest : public guild_test::GuildTest {
protected:
    // Returns null when the page doesn't open, so callers assert on the result before using it.
    // The wait for a status matters because the count, clock and defender are all read from that
    // record.
    runtime::Ref<family::FamilyCaiQuanPage> openDuel()
    {
        if (!openPage("0512"))
            return nullptr;
        auto shown = page<family::FamilyCaiQuanPage>();
        waitFor([&] { return shown && shown->status(); });
        settle();
        return shown;
    }
    // Puts the page into a chosen state. The defender is always filled in, even with a delay of 0,
    // so a test can show that the page goes by the delay and not by the presence of a name.
    void status(int32_t delay, int32_t used, int32_t defenderId = 2001)
    {
        auto record = runtime::make<BangCaiquanStatus>();
        record->delay = delay;
        record->caiquan_count = used;
        record->defender->player_id = defenderId;
        record->defender->name = "守方";
        record->defender->level = 20;
        hub()->sendDataToUI(ClientDataType::FAMILY_CAIQUAN_OPEN, record);
        frames(2);
    }
    // The sign of win gives the outcome from the player's side: 1 won, 0 drawn, -1 lost. A null
    // attacker leaves that field unset, which is a different case from an empty name.
    void result(int32_t win, int32_t mine, int32_t theirs, int32_t prizeType = 1, const char* attacker = "潮声")
    {
        auto record = runtime::make<lumo::net::data::banghui::BangCaiquanResult>();
        record->win = win;
        record->my_chuquan = mine;
        record->other_chuquan = theirs;
        record->prizeType = prizeType;
        if (attacker)
            record->attacker = attacker;
        hub()->sendDataToUI(ClientDataType::FAMILY_CAIQUAN_PRIZE, record);
        frames(2);
    }
    void closeAll()
    {
        toolkit::core::PopUpManager::removeAllPopup();
        frames(2);
    }
    // The second is cut into ten steps of 100 ms rather than one jump; the extra frame lets the
    // changed text reach the display.
    void second()
    {
        for (int i = 0; i < 10; ++i)
            loop().advance(100);
        frames(1);
    }
};

// The empty subclasses give each tested class its own suite name. The real classes are reached
// through the family alias, so the equal names don't collide.
class FamilyCaiQuanPage : public DuelTest {};
class FamilyCaiQuanPopWindow : public DuelTest {};
class FamilyCaiQuanResultPopWindow : public DuelTest {};

TEST_F(FamilyCaiQuanPage, ChallengingTheWaitingDefenderWithPaperWinsThePrizes)
{
    auto shown = openDuel();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->caiquanCount(), 3);
    EXPECT_EQ(shown->timeText(), "00:40:00");
    EXPECT_EQ(shown->countText(), "0/3");
    EXPECT_EQ(shown->defenderName(), "潮声");
    EXPECT_TRUE(shown->defenderBadge());
    EXPECT_FALSE(shown->attackerBadge());
    EXPECT_TRUE(shown->caiquanButton()->isEnabled());
    EXPECT_EQ(shown->firstInfo(), "北辰 赢了 灯塔 获得奖励 \n1小时前");
    expectGolden("duel_challenge", "lumo/golden/guild/pages");
    // Each tick shows the time and then takes off the second that passed.
    second();
    EXPECT_EQ(shown->timeText(), "00:40:00");
    second();
    EXPECT_EQ(shown->timeText(), "00:39:59");

    tapOn(*shown->caiquanButton());
    auto dialog = waitForPopUp<Throw>();
    ASSERT_TRUE(dialog);
    // A defender is already waiting, so the player is the attacker, and a first throw is not yet a
    // rethrow after a draw.
    EXPECT_TRUE(dialog->attacker());
    EXPECT_FALSE(dialog->pingshou());
    expectGolden("throw_dialog", "lumo/golden/guild/pages");
    tapOnControl(*dialog->paperButton());
    auto won = waitForPopUp<Result>();
    ASSERT_TRUE(won);
    // A challenger's throw travels in message 21; paper is 3, and the outcome text below shows it
    // beating rock.
    EXPECT_EQ(lastSent(21)["chuquan"].toInt32(), 3);
    EXPECT_EQ(won->titleField()->text(), "恭喜你");
    EXPECT_EQ(won->label()->text(), "你赢了  潮声(布>石头),获得以下物品");
    ASSERT_EQ(won->prizes().size(), 2u);
    EXPECT_EQ(won->prizes()[0]->itemid, 24010002);
    EXPECT_EQ(won->prizes()[0]->quantity, 2);
    EXPECT_EQ(won->prizes()[1]->itemid, -2);
    EXPECT_EQ(won->prizes()[1]->quantity, 3000);
    // The bag's prize rows, one under the other 15 units apart: picture, name and amount.
    ASSERT_EQ(won->prizeRows(), 2u);
    // The list hands out its elements as a more general type. The cast yields null for a row of
    // another kind, which the assertion below catches before any field is read.
    auto rowAt = [&](int i) { return std::dynamic_pointer_cast<lumo::ui::displays::bag::LiBaoItemRanderer>(won->prizeList()->getElementAt(i)); };
    auto item = rowAt(0), silver = rowAt(1);
    ASSERT_TRUE(item && silver);
    ASSERT_TRUE(item->nameField() && item->amountField() && silver->nameField() && silver->amountField());
    EXPECT_EQ(item->nameField()->text(), lumo::ui::displays::bag::LiBaoItemRanderer::nameOf(24010002));
    // Without this line the check above would also pass if the name lookup gave an empty string on
    // both sides.
    EXPECT_NE(item->nameField()->text(), "");
    EXPECT_EQ(item->amountField()->text(), "2");
    EXPECT_EQ(silver->nameField()->text(), "苏兰");
    EXPECT_EQ(silver->amountField()->text(), "3000");
    EXPECT_DOUBLE_EQ(item->y(), 0);
    EXPECT_DOUBLE_EQ(silver->y(), item->renderHeight() + 15 * lumo::common::Constants::uiScale());
    // The count moves only once the status asked for after the result has come back, hence the
    // wait instead of a direct check.
    ASSERT_TRUE(waitFor([&] { return shown->countText() == "1/3"; }));
    expectGolden("duel_won", "lumo/golden/guild/pages");
    // The beaten defender is gone, so there is no clock to show, and with one of three duels used
    // the button stays open.
    EXPECT_EQ(shown->timeText(), "");
    EXPECT_TRUE(shown->caiquanButton()->isEnabled());
}

// The first round only serves to clear the waiting defender; the second tap is the one under test.
TEST_F(FamilyCaiQuanPage, WithoutADefenderThePlayerStandsAndWaitsOnHisOwnCountdown)
{
    auto shown = openDuel();
    ASSERT_TRUE(shown);
    tapOn(*shown->caiquanButton());
    ASSERT_TRUE(waitForPopUp<Throw>());
    tapOnControl(*popUp<Throw>()->scissorsButton());
    ASSERT_TRUE(waitForPopUp<Result>());
    closeAll();
    settle();
    EXPECT_EQ(shown->timeText(), "");
    expectGolden("duel_no_defender", "lumo/golden/guild/pages");
    tapOn(*shown->caiquanButton());
    auto dialog = waitForPopUp<Throw>();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->attacker());
    // The count covers both taps of this test, so the request to stand went out once in total. The
    // window that follows is in defender mode and sends its throw as message 20, not 21.
    EXPECT_EQ(sentCount(19), 1u);
    tapOnControl(*dialog->scissorsButton());
    ASSERT_TRUE(waitFor([&] { return shown->timeText() == "01:00:00"; }));
    EXPECT_EQ(lastSent(20)["chuquan"].toInt32(), 2);
    EXPECT_FALSE(shown->caiquanButton()->isEnabled());
    EXPECT_EQ(shown->defenderName(), "老船长");
    settle();
    expectGolden("duel_own_stand", "lumo/golden/guild/pages");
}

TEST_F(FamilyCaiQuanPage, DuelStatesFollowTheStatus)
{
    auto shown = openDuel();
    ASSERT_TRUE(shown);
    // Using the player's own id as defender turns the same record into the player's own stand,
    // which locks the button until the delay runs out.
    const int32_t own = hub()->data()->playerId;
    status(3600, 0, own);
    EXPECT_EQ(shown->timeText(), "01:00:00");
    EXPECT_FALSE(shown->caiquanButton()->isEnabled());
    // The first tick still shows 3600 seconds as 01:00:00 and leaves 3599, so two are needed
    // before 00:59:59 appears.
    second();
    second();
    EXPECT_EQ(shown->timeText(), "00:59:59");
    // A delay of 1 is spent within a single second: the clock empties and the button unlocks
    // without a new status.
    status(1, 0, own);
    second();
    EXPECT_EQ(shown->timeText(), "");
    EXPECT_TRUE(shown->caiquanButton()->isEnabled());
    status(600, 1);
    EXPECT_TRUE(shown->caiquanButton()->isEnabled());
    // With no delay left the page shows no defender, although the record still names one.
    status(0, 1);
    EXPECT_EQ(shown->timeText(), "");
    EXPECT_EQ(shown->defenderName(), "");
    EXPECT_FALSE(shown->defenderBadge());
    second();
    EXPECT_EQ(shown->timeText(), "");
    // Three used duels outrank a running delay of 600: the clock gives way to the used-up text,
    // and the later tick must not overwrite it.
    status(600, 3);
    EXPECT_EQ(shown->timeText(), "次数已用完");
    EXPECT_EQ(shown->countText(), "3/3");
    EXPECT_FALSE(shown->caiquanButton()->isEnabled());
    expectGolden("duel_used_up", "lumo/golden/guild/pages");
    second();
    EXPECT_EQ(shown->timeText(), "次数已用完");
    // A null payload must leave the last good status standing, so the count still reads 3/3.
    hub()->sendDataToUI("familyCaiQuanOpen", runtime::Value::null());
    frames(2);
    EXPECT_EQ(shown->countText(), "3/3");
}

TEST_F(FamilyCaiQuanPage, ResultsOpenTheirWindowsAndAskForTheStatusExceptAfterADraw)
{
    auto shown = openDuel();
    ASSERT_TRUE(shown);
    // Taken as a baseline because opening the page may already have sent status requests; only the
    // difference counts from here on.
    size_t asked = sentCount(18);
    // A draw skips the outcome window and goes straight back to the throw window, in attacker and
    // rethrow mode, without asking for a status.
    result(0, 1, 1);
    auto again = popUp<Throw>();
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->attacker() && again->pingshou());
    EXPECT_EQ(sentCount(18), asked);
    closeAll();
    result(-1, 2, 1);
    auto lost = waitForPopUp<Result>();
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->titleField()->text(), "很遗憾");
    EXPECT_EQ(lost->label()->text(), "你输给了  潮声(剪刀<石头)");
    EXPECT_TRUE(lost->prizes().empty());
    EXPECT_EQ(lost->prizeRows(), 0u);
    expectGolden("duel_lost", "lumo/golden/guild/pages");
    EXPECT_TRUE(waitFor([&] { return sentCount(18) == asked + 1; })) << sentCount(18) << " " << asked;
    tapOnControl(*lost->okButton());
    EXPECT_FALSE(popUp<Result>());
    // Prize types are held to 1 through 3, and the first prize's quantity tells which one was
    // used: 7 ends at 3, -3 at 1, and 2 passes unchanged.
    const std::pair<int32_t, int32_t> clamps[] = { { 7, 3 }, { -3, 1 }, { 2, 2 } };
    for (auto [type, items] : clamps) {
        result(1, 3, 1, type);
        auto won = waitForPopUp<Result>();
        ASSERT_TRUE(won);
        EXPECT_EQ(won->prizes()[0]->quantity, items) << type;
        closeAll();
    }
    result(1, 3, 1, 1, nullptr);
    auto alone = waitForPopUp<Result>();
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->label()->text(), "你赢了无人对你进行挑战,获得以下物品");
    closeAll();
    // A value of 0 refuses the start, so the player gets a notice and no throw window opens.
    auto refused = runtime::make<lumo::net::data::banghui::BangRes>();
    refused->value = 0;
    hub()->sendDataToUI(ClientDataType::FAMILY_START_CAIQUAN, refused);
    frames(2);
    EXPECT_EQ(lastNotice(), "你不能够出拳");
    EXPECT_FALSE(popUp<Throw>());
}

TEST_F(FamilyCaiQuanPage, TheRecordsShowTheGuildsDuelsAsRecordRows)
{
    auto shown = openDuel();
    ASSERT_TRUE(shown);
    tapOn(*shown->zhanjiButton());
    auto records = waitForPopUp<family::FamilyCaiQuanZhanJiPopWindow>();
    ASSERT_TRUE(records);
    // The records are the guild's events narrowed to type 7, the duels.
    EXPECT_EQ(lastSent(27)["eventType"].toInt32(), 7);
    EXPECT_EQ(records->list()->dataProvider()->length(), 4);
    EXPECT_EQ(records->list()->dataProvider()->getItemAt(0)["zhanji"].toInt32(), 1);
    expectGolden("duel_records", "lumo/golden/guild/pages");
    closeAll();
    // No button is tapped here: the pushed record alone opens the window, and one without events
    // must give an empty list rather than a missing one.
    hub()->sendDataToUI(ClientDataType::FAMILY_CAIQUAN_ZHANJI, runtime::make<lumo::net::data::banghui::BangEvents>());
    frames(2);
    auto empty = waitForPopUp<family::FamilyCaiQuanZhanJiPopWindow>();
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->list()->dataProvider()->length(), 0);
}

TEST_F(FamilyCaiQuanPage, EventLinesCutNamesByCharacters)
{
    auto event = [](int32_t value, int32_t seconds) {
        auto e = runtime::make<lumo::net::data::banghui::BangEvent>();
        e->memberName = "ABCDEFG";
        e->otherName = "HIJKLMN";
        e->value = value;
        e->seconds = seconds;
        return e;
    };
    // A draw keeps three characters of a longer name, a win keeps four. For value 0, ABCDEFG
    // becomes ABC…; for 1 or 2 it becomes ABCD…. An unknown value gives an empty line without even
    // the age.
    const struct {
        int32_t value, seconds;
        const char* line;
    } lines[] = {
        { 0, 59, "ABC… 和 HIJ… 平局 \n刚刚" },
        { 1, 60, "ABCD… 赢了 HIJK… 获得奖励 \n1分钟前" },
        { 2, 3600, "ABCD… 赢了 HIJK… 获得奖励 \n1小时前" },
        { -1, 10, "" },
    };
    for (auto l : lines)
        EXPECT_EQ(family::FamilyCaiQuanPage::getTextInfo(*event(l.value, l.seconds)), l.line);
    // The last character of the first name takes four bytes, and the cut has to fall before all of
    // them. Value and seconds stay unset, which reads as a draw just now.
    auto pair = runtime::make<lumo::net::data::banghui::BangEvent>();
    pair->memberName = "abc\xF0\x9F\x8C\x8A";
    pair->otherName = "x";
    EXPECT_EQ(family::FamilyCaiQuanPage::getTextInfo(*pair), "abc… 和 x 平局 \n刚刚");
    EXPECT_FALSE(family::FamilyCaiQuanPage::throwName(4));
    EXPECT_EQ(family::FamilyCaiQuanPage::throwName(3).value_or(""), "布");
}

TEST_F(FamilyCaiQuanPopWindow, CountsDownThirtySecondsThenAsksForTheStateOnce)
{
    auto dialog = runtime::make<Throw>(false, false);
    ASSERT_TRUE(showPopUp(dialog));
    frames(1);
    EXPECT_EQ(dialog->timeField()->text(), "00:00:30");
    // Six steps stop short of a full second, so the text holds at 30; the next second crosses the
    // mark and it drops to 29.
    for (int i = 0; i < 6; ++i)
        loop().advance(100);
    frames(1);
    EXPECT_EQ(dialog->timeField()->text(), "00:00:30");
    second();
    EXPECT_EQ(dialog->timeField()->text(), "00:00:29");
    const size_t asked = sentCount(18);
    // The loop ends as soon as the window closes; the bound of 32 only stops it from running
    // forever if the window never does.
    for (int i = 0; i < 32 && popUp<Throw>(); ++i)
        second();
    EXPECT_FALSE(popUp<Throw>());
    EXPECT_EQ(lastNotice(), "一个小时后无人挑战，自动获得奖励");
    ASSERT_TRUE(waitFor([&] { return sentCount(18) == asked + 1; }));
    // The extra frames give a repeated request time to show itself, since the wait above ends at
    // the first one.
    frames(4);
    EXPECT_EQ(sentCount(18), asked + 1);
    EXPECT_EQ(sentCount(20) + sentCount(21) + sentCount(23), 0u);
}

TEST_F(FamilyCaiQuanPopWindow, EachModeSendsItsThrowAndTheCloseButtonSendsNothing)
{
    // The rethrow flag outranks the attacker flag: with pingshou set, both attacker values send
    // message 23.
    const struct {
        bool attacker, pingshou;
        int act;
    } modes[] = { { false, false, 20 }, { true, false, 21 }, { true, true, 23 }, { false, true, 23 } };
    for (auto m : modes) {
        auto dialog = runtime::make<Throw>(m.attacker, m.pingshou);
        ASSERT_TRUE(showPopUp(dialog));
        const size_t before = sentCount(m.act);
        dialog->onPaper();
        EXPECT_TRUE(waitFor([&] { return sentCount(m.act) == before + 1; })) << m.act;
        EXPECT_EQ(lastSent(m.act)["chuquan"].toInt32(), 3);
        settle();
        closeAll();
    }
    auto dialog = runtime::make<Throw>(true, false);
    ASSERT_TRUE(showPopUp(dialog));
    // Counting all guild requests, not one message number, proves that closing by hand sends
    // nothing at all. It gives the same notice as a timeout, but the timeout does ask for the
    // status.
    const size_t requests = guildRequests().size();
    tapOnControl(*dialog->closeButton());
    EXPECT_FALSE(popUp<Throw>());
    EXPECT_EQ(lastNotice(), "一个小时后无人挑战，自动获得奖励");
    settle();
    EXPECT_EQ(guildRequests().size(), requests);
}

// A win needs both throws and a non-empty name; if one is missing, the text says that nobody came.
// A loss has no such fallback and prints missing parts as empty. A type such as 5 gives no text.
TEST_F(FamilyCaiQuanResultPopWindow, OutcomeTexts)
{
    using S = std::optional<std::string>;
    const struct {
        int32_t type;
        S win, lost, name;
        const char* text;
    } cases[] = {
        { 1, S("布"), S("石头"), S("潮声"), "你赢了  潮声(布>石头),获得以下物品" },
        { 1, S("布"), S("石头"), S(""), "你赢了无人对你进行挑战,获得以下物品" },
        { 1, S("布"), std::nullopt, S("潮声"), "你赢了无人对你进行挑战,获得以下物品" },
        { 1, S("布"), S("石头"), std::nullopt, "你赢了无人对你进行挑战,获得以下物品" },
        { -1, S("石头"), S("布"), S("潮声"), "你输给了  潮声(布<石头)" },
        { -1, std::nullopt, std::nullopt, std::nullopt, "你输给了  (<)" },
        { 5, S("布"), S("石头"), S("潮声"), "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Result::outcome(c.type, c.win, c.lost, c.name), c.text);
}

}
