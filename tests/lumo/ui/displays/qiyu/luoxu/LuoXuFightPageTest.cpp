// The world-boss fight page: the revive countdown and which buttons it leaves, the price, the
// ticker's queue, and the data it keeps in the manager for a page built later.

#include <gtest/gtest.h>

#include "engine/text/TextField.h"
#include "lumo/net/data/worldboss/WorldBossAttackInfo.h"
#include "lumo/net/data/worldboss/WorldBossPlayerInfo.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQProgressBar.h"
#include "lumo/ui/displays/qiyu/luoxu/DamageRankPanel.h"
#include "lumo/ui/displays/qiyu/luoxu/LuoXuFightPage.h"
#include "lumo/ui/displays/qiyu/luoxu/LuoXuManager.h"
#include "lumo/ui/displays/entry/EntryGolden.h"
#include "support/ManagerTest.h"

using lumo::ui::displays::qiyu::luoxu::LuoXuFightPage;
namespace worldboss = lumo::net::data::worldboss;

namespace {

// Each entry holds its own position, 0 for the oldest, so the capped queue shows directly which
// ones were kept and in what order.
runtime::Value attacks(int count)
{
    runtime::Value queue = runtime::Value::newArray();
    for (int i = 0; i < count; ++i)
        queue.push(runtime::Value(i));
    return queue;
}

TEST(LuoXuFightPageQueue, AboveThirtyTheQueueKeepsTheFiveOldestThenTheFiveNewestNewestFirst)
{
    // Of 31 entries ten remain: 0 to 4 in their order, then 30 down to 26. The 21 between them are
    // dropped.
    EXPECT_EQ(runtime::JSON::stringify(LuoXuFightPage::capQueue(attacks(31))), "[0,1,2,3,4,30,29,28,27,26]");
    // Thirty is still within the limit, so nothing is cut; the cap starts with the thirty-first
    // entry.
    EXPECT_EQ(LuoXuFightPage::capQueue(attacks(30)).length(), 30u);
    EXPECT_EQ(LuoXuFightPage::buyPrice(2), 20);
}

// Opens the fight page itself and feeds it records under the data names it listens for, so that
// each test sets the boss's state or adds an attack without the server.
class LuoXuFightPageTest : public testing_support::ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(openPage("0502"));
        fightPage = page<LuoXuFightPage>();
        // The page can be there before its pieces, and the tests dereference the buttons without a
        // further check.
        ASSERT_TRUE(fightPage && fightPage->attackButton());
    }
    void TearDown() override
    {
        fightPage = nullptr;
        ManagerTest::TearDown();
    }
    template <class T>
    static runtime::Value record(const char* json)
    {
        auto r = runtime::make<T>();
        r->fromObject(runtime::JSON::parse(json));
        return runtime::Value(r);
    }
    void state(const char* json) { fightPage->setData("luoXuLaiXiEnterFight", record<worldboss::WorldBossPlayerInfo>(json)); }
    void attack(const char* json) { fightPage->setData("luoXuLaiXiPlayerInfo", record<worldboss::WorldBossAttackInfo>(json)); }
    runtime::Ref<LuoXuFightPage> fightPage;
};

TEST_F(LuoXuFightPageTest, TheReviveCountdownHoldsTheAttackUntilItEnds)
{
    settle();
    const auto actions = sentActions();
    // Searches the whole list rather than its end, because other requests may go out around the
    // one that enters the battle.
    EXPECT_NE(std::find(actions.begin(), actions.end(), std::pair { 27, 2 }), actions.end()) << "the page enters the battle";
    // With cd 0 the player can attack, so there is nothing to revive from and that button is off.
    // A buyCount of 2 shows the price 20, the same as buyPrice(2).
    state(R"({"cd":0,"count":2,"totalDamage":900,"buyCount":2,"bossMaxHp":1000,"bossCurHp":250})");
    EXPECT_EQ(fightPage->cdField()->text(), "可以对战");
    EXPECT_TRUE(fightPage->attackButton()->isEnabled());
    EXPECT_FALSE(fightPage->reviveButton()->isEnabled());
    EXPECT_EQ(fightPage->selfField()->text(), "本船队已攻击：2次，共伤血：900");
    EXPECT_EQ(fightPage->priceLabel()->text(), "20");
    EXPECT_FALSE(fightPage->counting());

    // A running cd turns the buttons round: attack is held, buying stays open. The boss's health
    // of 0 out of 0 must not disturb the countdown.
    state(R"({"cd":3,"bossMaxHp":0,"bossCurHp":0})");
    EXPECT_EQ(fightPage->cdField()->text(), "复活剩余时间：3秒");
    EXPECT_FALSE(fightPage->attackButton()->isEnabled());
    EXPECT_TRUE(fightPage->buyButton()->isEnabled());
    // One tick takes 3 to 2. The 2000 ms after it make 3050 in all, enough for the third tick,
    // which ends the countdown and frees the attack.
    loop().advance(1050);
    EXPECT_EQ(fightPage->cdField()->text(), "复活剩余时间：2秒");
    loop().advance(2000);
    EXPECT_EQ(fightPage->cdField()->text(), "可以对战");
    EXPECT_TRUE(fightPage->attackButton()->isEnabled());
    EXPECT_FALSE(fightPage->counting());
}

// The two prices and the attack bonus under the buttons stand on the dark scene: light tone.
TEST_F(LuoXuFightPageTest, ThePricesAndBonusReadLightOnTheDarkScene)
{
    std::vector<std::string> shown;
    for (int32_t i = 0; i < fightPage->numChildren(); ++i) {
        auto label = std::dynamic_pointer_cast<lumo::ui::components::VQIconLabel>(fightPage->getChildAt(i));
        if (!label)
            continue;
        // The texts are collected because the colour check alone would pass if the page had no
        // labels at all.
        shown.push_back(label->text());
        EXPECT_EQ(label->txt()->color(), 0xEDE4D1u) << label->text();
    }
    EXPECT_EQ(shown, (std::vector<std::string> { "10", "8", "+20%" }));
}

TEST_F(LuoXuFightPageTest, FewAttacksAreWrittenAtOnceAndNamelessOnesAreDropped)
{
    // Of these four attacks the second has no name and the third has a count of 0. Both are
    // dropped, so the fourth moves up to the second line.
    attack(R"({"name":"甲","count":1,"hp":900,"damage":100})");
    attack(R"({"count":1,"hp":800,"damage":100})");
    attack(R"({"name":"乙","count":0,"hp":800,"damage":100})");
    attack(R"({"name":"丙","count":2,"hp":700,"damage":50})");
    loop().advance(1100);
    EXPECT_EQ(fightPage->lineText(0), "甲船队第1次攻击，伤100血");
    EXPECT_EQ(fightPage->lineText(1), "丙船队第2次攻击，伤50血");
    EXPECT_EQ(fightPage->lineText(2), "");
    EXPECT_FALSE(fightPage->rolling()) << "the ticker waits for the next attack";
    // The manager's list, which a page built later starts from, leaves out the dropped attacks as
    // well: two of four remain.
    EXPECT_EQ(center()->luoxuData->tmpPlayerDamageInfo.length(), 2u);
}

TEST_F(LuoXuFightPageTest, QuitLeavesForTheHubWithTheActionsDisabled)
{
    // Starts from a state in which attacking is allowed, so the button found disabled later was
    // disabled by quitting.
    state(R"({"cd":0})");
    // An empty ranking still builds the panel, with no lines in it.
    fightPage->setData("luoXuLaiXiActivePaiHang", runtime::Value());
    ASSERT_TRUE(fightPage->rankPanel());
    EXPECT_EQ(fightPage->rankPanel()->lineCount(), 0u);
    auto page = fightPage;
    // Keeps the button alive on its own, as the page may be taken apart once the player leaves.
    auto attackBtn = page->attackButton().ref();
    page->quitButton()->dispatchEventWith("triggered");
    EXPECT_FALSE(attackBtn->isEnabled());
    settle();
    // The hub opening after it asks for its own data too.
    const auto left = sentActions();
    EXPECT_NE(std::find(left.begin(), left.end(), std::pair { 27, 8 }), left.end());
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "09"; }, 5000));
}

}

// The boss's health shows as the bar's red fill under the frame laid across the stage, as long
// as its share of the boss's full health.
TEST_F(LuoXuFightPageTest, TheBossBarShowsItsHealthAsItsVisibleFill)
{
    settle();
    // Takes the red, green and blue bytes and ignores alpha. 0xFFC03020, with red 192, green 48
    // and blue 32, counts as fill; a grey of equal parts cannot, since its red would have to reach
    // 144 while its green stays below 96.
    auto isFill = [](uint32_t argb) {
        uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
        return r >= 0x90 && g < 0x60 && b < 0x70;
    };
    // The share is current over full health, 250 of 1000 being 0.25. A full health of 0 has no
    // share to divide out and must show an empty bar.
    const struct {
        const char* state;
        double share;
    } cases[] = {
        { R"({"cd":0,"bossMaxHp":1000,"bossCurHp":1000})", 1 },
        { R"({"cd":0,"bossMaxHp":1000,"bossCurHp":999})", 0.999 },
        { R"({"cd":0,"bossMaxHp":1000,"bossCurHp":250})", 0.25 },
        { R"({"cd":0,"bossMaxHp":1000,"bossCurHp":0})", 0 },
        { R"({"cd":0,"bossMaxHp":0,"bossCurHp":0})", 0 },
    };
    for (const auto& c : cases) {
        state(c.state);
        // The bar is measured from the drawn picture, so the new state needs frames to reach it.
        // The tolerance of 0.03 lets a quarter read anywhere from 0.22 to 0.28.
        frames(2);
        ASSERT_TRUE(fightPage->hpBar());
        EXPECT_NEAR(entry_test::visibleFill(*engine, *fightPage->hpBar().ref(), isFill, 0.6), c.share, 0.03) << c.state;
    }
}
