// The player info window, opened by the recovery-time query the title bars send.

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/TimerManager.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/net/data/player/TiliRecoverRes.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/data/InfoPopDataManager.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/pop/DisconnectPop.h"
#include "lumo/ui/displays/pop/InfoPopWindow.h"

using lumo::ui::common::VQPopUpManager;
using lumo::ui::displays::pop::InfoPopWindow;

namespace {

// Holds the title bars' atlas, as a title bar does before it asks.
class TitleAtlasHolder : public lumo::ui::components::VQToolkitControl {
protected:
    void initialize() override
    {
        VQToolkitControl::initialize();
        addAtlas("ui_title");
        loadAtlas();
    }
};

class DialogsInfo : public dialog_test::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        auto player = runtime::make<lumo::net::data::player::PlayerData>();
        player->name = "老船长";
        player->level = 4;
        player->vip = 2;
        player->tili = 30;
        player->yuanqi = 10;
        player->yuanbao = 500;
        player->yinbi = 123456;
        hub()->data()->initPlayerData(player);
        auto team = runtime::make<lumo::net::data::player::TeamRes>();
        for (int i = 0; i < 3; ++i)
            team->team->members.push_back(runtime::make<lumo::net::data::player::TeamMember>());
        hub()->data()->saveClintData("teamRes", runtime::Value(team));
        lumo::game::GlobalVars::openId = "open-7";
        holder = runtime::make<TitleAtlasHolder>();
        engine->stage()->addChild(holder);
        ASSERT_TRUE(waitFor([&] { return holder->atlasLoadComplete(); }));
        hub()->data()->infoPopData->_atlas = holder->getAtlas("ui_title");
        connect();
    }
    void TearDown() override
    {
        if (holder)
            holder->removeFromParent(true);
        DialogTest::TearDown();
    }
    runtime::Ref<InfoPopWindow> ask()
    {
        hub()->data()->infoPopData->requestTiliRecoverQuery();
        return waitForPopUp<InfoPopWindow>();
    }
    std::vector<std::string> lines(const InfoPopWindow& window) const
    {
        return { window.nextStaminaLine()->text(), window.fullStaminaLine()->text(), window.nextEnergyLine()->text(),
            window.fullEnergyLine()->text() };
    }
    void expectLinesClear(const InfoPopWindow& window, size_t count) const
    {
        auto* stage = engine->stage().get();
        // The drawn text, not the field's whole box.
        auto drawn = [&](engine::text::TextField& field) {
            runtime::geom::Rectangle t = field.textBounds();
            auto m = field.getTransformationMatrix(stage);
            return runtime::geom::Rectangle { m.tx + t.x * m.a, m.ty + t.y * m.d, t.width * m.a, t.height * m.d };
        };
        std::vector<std::pair<std::string, runtime::geom::Rectangle>> lines;
        for (auto* field : { window.nameLabel().get(), window.nextStaminaLine().get(), window.fullStaminaLine().get(),
                 window.nextEnergyLine().get(), window.fullEnergyLine().get(), window.idLabel().get() }) {
            if (field)
                lines.emplace_back(field->text(), drawn(*field));
        }
        for (auto* label : { window.levelLabel().get(), window.lineUpLabel().get(), window.goldLabel().get(),
                 window.silverLabel().get(), window.staminaLabel().get(), window.energyLabel().get() })
            lines.emplace_back(label->text(), drawn(*label->txt()));
        ASSERT_EQ(lines.size(), count);
        const runtime::geom::Rectangle title = drawn(*window.titleField());
        const runtime::geom::Rectangle ok = window.okButton()->getBounds(stage);
        for (size_t a = 0; a < lines.size(); ++a) {
            const auto& [text, box] = lines[a];
            EXPECT_FALSE(box.intersects(title)) << text << " under the title";
            EXPECT_LT(box.y + box.height, ok.y) << text << " not above the button";
            for (size_t b = a + 1; b < lines.size(); ++b)
                EXPECT_FALSE(box.intersects(lines[b].second)) << text << " covers " << lines[b].first;
        }
    }
    runtime::Ref<TitleAtlasHolder> holder;
};

}

TEST_F(DialogsInfo, TheWindowListsThePlayerAsItStandsWhenBuilt)
{
    auto window = ask();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->titleField()->text(), "基础信息");
    EXPECT_EQ(window->nameLabel()->text(), "船长名：老船长");
    ASSERT_TRUE(window->vipImage());
    EXPECT_EQ(window->levelLabel()->text(), "等级：4");
    EXPECT_EQ(window->lineUpLabel()->text(), "上阵船员：3");
    EXPECT_EQ(window->goldLabel()->text(), "元宝：500");
    EXPECT_EQ(window->silverLabel()->text(), "苏兰：123456");
    EXPECT_EQ(window->staminaLabel()->text(), "体力：30/120");
    EXPECT_EQ(window->energyLabel()->text(), "精力：10/28");
    ASSERT_TRUE(window->idLabel());
    EXPECT_EQ(window->idLabel()->text(), "ID：open-7");
    expectGoldenOf(*window, "InfoPopWindow");
    // The world's reply: the next stamina point in 5 s and 44 more at half an hour each, full
    // when the last of them comes; the next energy point in 5 s and one more after it.
    EXPECT_EQ(window->res()->tiliFullSec, 5 + 44 * 1800);
}

// Every line stands clear of the title, of the other lines and of the OK button, which lies
// below the last line.
TEST_F(DialogsInfo, NoLineCoversTheTitleAnotherLineOrTheButton)
{
    auto window = ask();
    ASSERT_TRUE(window);
    expectLinesClear(*window, 12);
}

// The lines read their times from the first frame; each step shows the time it found and then
// takes off the seconds passed, so the last second of a point reads 00:00:01 and the point
// reached starts the next half hour at 00:30:00.
TEST_F(DialogsInfo, CountdownsStepOnceASecondAndANewPointTakesHalfAnHour)
{
    auto window = ask();
    ASSERT_TRUE(window);
    EXPECT_EQ(lines(*window), (std::vector<std::string> { "·下一点体力恢复：00:00:05", "·全部体力恢复：22:00:05",
                                  "·下一点精力恢复：00:00:05", "·全部精力恢复：00:30:05" }));
    std::vector<std::string> next, full;
    for (int i = 0; i < 7; ++i) {
        loop().advance(1000);
        next.push_back(window->nextStaminaLine()->text());
        full.push_back(window->fullStaminaLine()->text());
    }
    EXPECT_EQ(next, (std::vector<std::string> { "·下一点体力恢复：00:00:05", "·下一点体力恢复：00:00:04", "·下一点体力恢复：00:00:03",
                        "·下一点体力恢复：00:00:02", "·下一点体力恢复：00:00:01", "·下一点体力恢复：00:30:00",
                        "·下一点体力恢复：00:29:59" }));
    EXPECT_EQ(full.front(), "·全部体力恢复：22:00:05");
    EXPECT_EQ(full.back(), "·全部体力恢复：21:59:59");
    // Steps between whole seconds keep their fraction: 30 steps of 0.4 s are 12 s.
    for (int i = 0; i < 30; ++i)
        loop().advance(400);
    EXPECT_EQ(window->fullStaminaLine()->text(), "·全部体力恢复：21:59:47");
    // Energy counts down on the same clock: its point came at 5 s, the next is half an hour on.
    EXPECT_EQ(window->nextEnergyLine()->text(), "·下一点精力恢复：00:29:47");
    EXPECT_EQ(window->fullEnergyLine()->text(), "·全部精力恢复：00:29:47");

    tapOn(*window->okButton());
    EXPECT_FALSE(VQPopUpManager::isPopUp(window.get()));
    EXPECT_FALSE(hub()->data()->infoPopData->pop.lock());
    EXPECT_EQ(lumo::common::TimerManager::getInstance().size(), 0u);
}

// Both times reaching 0 together: the point's step stops its timer and shows the new half
// hour one last time, the full line stops at 00:00:00, and neither moves again.
TEST_F(DialogsInfo, BothCountdownsEndingTogetherLeaveTheHalfHourAndZero)
{
    server.replyAction(3, 14, R"({"nextTiliInc":3,"tiliFullSec":3,"nextYizhiInc":0,"YizhiFullSec":0})");
    auto window = ask();
    ASSERT_TRUE(window);
    // Read between steps: a timer that stops itself moves the next one's step a tick later.
    loop().advance(500);
    std::vector<std::string> next, full;
    for (int i = 0; i < 6; ++i) {
        loop().advance(1000);
        next.push_back(window->nextStaminaLine()->text());
        full.push_back(window->fullStaminaLine()->text());
    }
    EXPECT_EQ(next, (std::vector<std::string> { "·下一点体力恢复：00:00:03", "·下一点体力恢复：00:00:02", "·下一点体力恢复：00:00:01",
                        "·下一点体力恢复：00:30:00", "·下一点体力恢复：00:30:00", "·下一点体力恢复：00:30:00" }));
    EXPECT_EQ(full, (std::vector<std::string> { "·全部体力恢复：00:00:03", "·全部体力恢复：00:00:02", "·全部体力恢复：00:00:01",
                        "·全部体力恢复：00:00:00", "·全部体力恢复：00:00:00", "·全部体力恢复：00:00:00" }));
    EXPECT_EQ(lumo::common::TimerManager::getInstance().size(), 0u);
}

TEST_F(DialogsInfo, RemovedByTheDisconnectDialogItLeavesNoTimerAndTheNextQueryOpensAFreshWindow)
{
    auto window = ask();
    ASSERT_TRUE(window);
    EXPECT_GT(lumo::common::TimerManager::getInstance().size(), 0u);
    lumo::game::GameClient::inst().onConnectionLost(false);
    ASSERT_TRUE(waitForPopUp<lumo::ui::displays::pop::DisconnectPop>());
    EXPECT_FALSE(VQPopUpManager::isPopUp(window.get()));
    EXPECT_EQ(lumo::common::TimerManager::getInstance().size(), 0u);
    EXPECT_FALSE(hub()->data()->infoPopData->pop.lock());
    toolkit::core::PopUpManager::removeAllPopup();

    connect();
    auto fresh = ask();
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, window);
}

TEST_F(DialogsInfo, NoRecoveryLeftStartsNoCountdownAndVipZeroShowsNoBadge)
{
    hub()->data()->player->vip = 0;
    server.replyAction(3, 14, R"({"nextTiliInc":0,"tiliFullSec":0,"nextYizhiInc":0,"YizhiFullSec":0})");
    hub()->data()->infoPopData->requestTiliRecoverQuery();
    // The build without a store platform (flag -1) shows no ID line.
    platforms::PlatformConstants::platformFlag = -1;
    auto window = waitForPopUp<InfoPopWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->vipImage(), nullptr);
    EXPECT_EQ(window->idLabel(), nullptr);
    expectLinesClear(*window, 11);
    EXPECT_EQ(lumo::common::TimerManager::getInstance().size(), 0u);
    loop().advance(3000);
    EXPECT_EQ(window->nextStaminaLine()->text(), "·下一点体力恢复：00:00:00");
    EXPECT_EQ(window->fullEnergyLine()->text(), "·全部精力恢复：00:00:00");
}

TEST_F(DialogsInfo, ALevelPastTheTableReadsItsMaximaAsZero)
{
    auto player = hub()->data()->player;
    player->level = 500;
    hub()->data()->initPlayerData(player);
    auto window = ask();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->levelLabel()->text(), "等级：500");
    EXPECT_EQ(window->staminaLabel()->text(), "体力：30/0");
    EXPECT_EQ(window->energyLabel()->text(), "精力：10/0");
}

// The energy line stands 30 units scaled by the UI scale twice under the stamina countdown,
// and at a small scale still clears the full-stamina line.
TEST_F(DialogsInfo, TheEnergyLinesGapIsScaledTwiceAndClearsTheLinesAbove)
{
    const double saved = lumo::common::Constants::RationScreenMin;
    for (double u : { 1.0, 1.5, 0.75, 0.5 }) {
        lumo::common::Constants::RationScreenMin = u;
        auto window = ask();
        ASSERT_TRUE(window) << "u " << u;
        auto& countdown = *window->nextStaminaLine();
        EXPECT_DOUBLE_EQ(window->energyLabel()->y(), countdown.y() + countdown.height() + 30 * u * u) << "u " << u;
        expectLinesClear(*window, 12);
        toolkit::core::PopUpManager::removeAllPopup();
    }
    lumo::common::Constants::RationScreenMin = saved;
}
