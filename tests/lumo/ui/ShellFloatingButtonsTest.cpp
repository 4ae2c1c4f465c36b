// The floating event buttons of the home and shop pages: when they show, how a touch drags or
// taps them, where a drop glides, and what a tap asks of the server or opens.

#include <gtest/gtest.h>

#include "engine/animation/Juggler.h"
#include "lumo/common/Constants.h"
#include "lumo/net/data/huodong/cz/CzHuodongQueryRes.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/data/ChongZhiPaiHangDataManager.h"
#include "lumo/ui/data/CzylDataManager.h"
#include "lumo/ui/displays/pop/URLPopWindow.h"
#include "support/ManagerTest.h"
#include "toolkit/core/PopUpManager.h"

using lumo::common::Constants;
using lumo::net::data::huodong::cz::CzHuodongQueryRes;

namespace {

constexpr int CZ_MODULE = 28;
constexpr int CZ_QUERY = 1;

class ShellFloatingButtons : public testing_support::ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        if (HasFatalFailure())
            return;
        Constants::setMainBoardHeight(876);
        qualify(5);
        ASSERT_EQ(ui()->nowPageIndex(), "01");
    }
    void qualify(int32_t level, bool open = true)
    {
        if (!center()->player)
            center()->player = runtime::make<lumo::net::data::player::PlayerData>();
        center()->player->level = level;
        center()->czylData->czylOpen = open;
    }
    double startY(double rise) const { return 876 - rise * Constants::uiScale(); }
    // The rebate queries sent since the last look, by their content flag.
    std::vector<bool> queries()
    {
        std::vector<bool> flags;
        auto all = sent();
        for (size_t i = seen; i < all.size(); ++i) {
            if (all[i].mod == CZ_MODULE && all[i].act == CZ_QUERY)
                flags.push_back(all[i].data["isQueryResource"].toBoolean());
        }
        seen = all.size();
        return flags;
    }
    static runtime::Ref<CzHuodongQueryRes> state(int32_t id, bool withContent)
    {
        auto res = runtime::make<CzHuodongQueryRes>();
        res->huoDongId = id;
        if (withContent)
            res->resource = runtime::Value::newObject();
        return res;
    }
    void glide() { frames(40); }
    // The rebate button, drawn and ready for touches.
    runtime::Ref<lumo::ui::components::VQButton> showRebate()
    {
        ui()->setCZYLBtnVisble(true);
        frames(2);
        return ui()->xsdjBtn();
    }

    size_t seen = 0;
};

TEST_F(ShellFloatingButtons, OnlyTheHomeAndShopPagesGetThemAndOnlyForAQualifiedPlayer)
{
    // Made by the switch to the home page (it was already open when the player qualified).
    ASSERT_TRUE(openPage("02"));
    ui()->showXsdjBtn(true);
    EXPECT_FALSE(ui()->xsdjBtn());

    qualify(4);
    ASSERT_TRUE(openPage("01"));
    EXPECT_FALSE(ui()->xsdjBtn());
    ui()->setCZYLBtnVisble(true);
    EXPECT_FALSE(ui()->xsdjBtn());

    qualify(5);
    ui()->setCZYLBtnVisble(true);
    auto button = ui()->xsdjBtn();
    ASSERT_TRUE(button);
    EXPECT_DOUBLE_EQ(button->x(), 0);
    EXPECT_DOUBLE_EQ(button->y(), startY(380));
    EXPECT_FALSE(button->hasSound);
    EXPECT_EQ(ui()->getChildIndex(button.get()), ui()->numChildren() - 1);
    const int children = ui()->numChildren();
    ui()->showXsdjBtn(true);
    EXPECT_EQ(ui()->xsdjBtn(), button);
    EXPECT_EQ(ui()->numChildren(), children);

    // Another page hides it where it is; the shop shows it again.
    button->setX(200);
    ASSERT_TRUE(openPage("02"));
    EXPECT_FALSE(button->visible());
    ASSERT_TRUE(openPage("06"));
    EXPECT_TRUE(button->visible());
    EXPECT_DOUBLE_EQ(button->x(), 200);

    // Removed, it is gone; made again, it starts at its start position.
    ui()->showXsdjBtn(false);
    EXPECT_FALSE(ui()->xsdjBtn());
    EXPECT_EQ(button->parent(), nullptr);
    ui()->showXsdjBtn(true);
    EXPECT_DOUBLE_EQ(ui()->xsdjBtn()->x(), 0);
}

TEST_F(ShellFloatingButtons, TheEventStateFromTheServerShowsAndRemovesTheRebateButton)
{
    center()->czylData->czylOpen = false;
    queries();
    serverPush(CZ_MODULE, CZ_QUERY, R"({"huoDongId":3,"chargeTotal":0})");
    ASSERT_TRUE(ui()->xsdjBtn());
    EXPECT_TRUE(center()->czylData->czylOpen);

    // Another event id is first asked for with its content; the state that follows decides.
    serverPush(CZ_MODULE, CZ_QUERY, R"({"huoDongId":0,"chargeTotal":0})");
    EXPECT_EQ(queries(), (std::vector<bool> { true }));
    EXPECT_TRUE(ui()->xsdjBtn());
    serverPush(CZ_MODULE, CZ_QUERY, R"({"huoDongId":0,"chargeTotal":0})");
    EXPECT_FALSE(ui()->xsdjBtn());
    EXPECT_FALSE(center()->czylData->czylOpen);

    // A player below level 5 gets no button from an open event.
    qualify(4, false);
    serverPush(CZ_MODULE, CZ_QUERY, R"({"huoDongId":0,"chargeTotal":0})");
    serverPush(CZ_MODULE, CZ_QUERY, R"({"huoDongId":5,"chargeTotal":0})");
    serverPush(CZ_MODULE, CZ_QUERY, R"({"huoDongId":5,"chargeTotal":0})");
    EXPECT_FALSE(ui()->xsdjBtn());
}

TEST_F(ShellFloatingButtons, ATapAsksForTheEventWithItsContentOnlyWhenNeeded)
{
    ASSERT_TRUE(showRebate());
    auto& rebate = *center()->czylData;
    struct Case {
        const char* what;
        runtime::Ref<CzHuodongQueryRes> res;
        runtime::Ref<CzHuodongQueryRes> newRes;
        bool flag;
    };
    const Case cases[] = {
        { "nothing held", nullptr, nullptr, true },
        { "held without content", state(3, false), state(3, false), true },
        { "held with content", state(3, true), state(3, true), false },
        { "the event changed", state(3, true), state(4, false), true },
    };
    queries();
    for (const auto& c : cases) {
        rebate.res = c.res;
        rebate.newRes = c.newRes;
        rebate.gameUIClickbtn = false;
        // Moves that stay within 145 scaled units of the corner still make a tap.
        touch("began", 60, startY(380) + 24);
        touch("moved", 100, startY(380) + 40);
        touch("ended", 100, startY(380) + 40);
        settle();
        EXPECT_TRUE(rebate.gameUIClickbtn) << c.what;
        EXPECT_EQ(queries(), (std::vector<bool> { c.flag })) << c.what;
        EXPECT_DOUBLE_EQ(ui()->xsdjBtn()->x(), 0) << c.what;
    }
}

TEST_F(ShellFloatingButtons, ADragFollowsTheFingerAndTheDropGlidesToTheNearerSide)
{
    auto button = showRebate();
    ASSERT_TRUE(button);
    queries();
    const double w = button->width();
    const double h = button->height();
    const double y0 = startY(380);

    touch("began", 60, y0 + 24);
    touch("moved", 500, y0 + 24);
    EXPECT_FALSE(button->downSkin()) << "no pressed look while dragging";
    EXPECT_DOUBLE_EQ(button->x(), 500 - std::floor(int(w) / 2.0));
    touch("ended", 500, y0 + 24);
    EXPECT_TRUE(button->downSkin());
    glide();
    EXPECT_DOUBLE_EQ(button->x(), 640 - w);
    EXPECT_DOUBLE_EQ(button->y(), y0 + 24 - std::floor(int(h) / 2.0));

    // Dragged back across the middle and higher up: to the left edge.
    touch("began", 640 - w / 2, y0 + 24);
    touch("moved", 100, 300);
    touch("ended", 100, 300);
    glide();
    EXPECT_DOUBLE_EQ(button->x(), 0);
    EXPECT_DOUBLE_EQ(button->y(), 300 - std::floor(int(h) / 2.0));

    // Dropped above the stage: the glide ends at the top.
    touch("began", w / 2, 300);
    touch("moved", 100, -200);
    touch("ended", 100, -200);
    glide();
    EXPECT_DOUBLE_EQ(button->x(), 0);
    EXPECT_DOUBLE_EQ(button->y(), 0);
    EXPECT_TRUE(queries().empty()) << "a drag is no tap";
}

TEST_F(ShellFloatingButtons, TheRankingButtonOpensItsPageInTheWebDialog)
{
    center()->chongZhiPaiHangData->available = 1;
    center()->chongZhiPaiHangData->url = "http://127.0.0.1:1/rank.html";
    ASSERT_TRUE(openPage("02"));
    EXPECT_FALSE(ui()->czhdBtn());
    ASSERT_TRUE(openPage("06"));
    auto button = ui()->czhdBtn();
    ASSERT_TRUE(button);
    EXPECT_DOUBLE_EQ(button->y(), startY(560));
    frames(2);

    touch("began", 60, startY(560) + 24);
    touch("ended", 60, startY(560) + 24);
    runtime::Ref<lumo::ui::displays::pop::URLPopWindow> window;
    for (auto& popUp : toolkit::core::PopUpManager::popUps()) {
        if (auto found = std::dynamic_pointer_cast<lumo::ui::displays::pop::URLPopWindow>(popUp))
            window = found;
    }
    ASSERT_TRUE(window);
    EXPECT_EQ(window->url().rfind("http://127.0.0.1:1/rank.html", 0), 0u) << window->url();
    EXPECT_TRUE(queries().empty());

    // Without the ranking open, the switch leaves the button alone.
    center()->chongZhiPaiHangData->available = 0;
    button->setVisible(false);
    ASSERT_TRUE(openPage("01"));
    EXPECT_FALSE(button->visible());
}

TEST_F(ShellFloatingButtons, WhileARequestIsOnItsWayATapSendsNothing)
{
    ASSERT_TRUE(showRebate());
    queries();
    Loading::showLoading();
    touch("began", 60, startY(380) + 24);
    touch("ended", 60, startY(380) + 24);
    Loading::hideLoading();
    settle();
    EXPECT_TRUE(queries().empty());
}

}
