// The loading indicator against the fixture world: a reply that is late keeps the indicator up
// and the page's controls out of reach; one that never comes in time ends in the time-out
// notice, and its late arrival is still handled.

#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/PlayerProcessor.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "runtime/Listener.h"

namespace {

class LoadingOverTheServer : public dialog_test::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        if (HasFatalFailure())
            return;
        button = runtime::make<lumo::ui::components::VQButton>();
        button->setDefaultSkin(runtime::make<engine::display::Image>(engine::textures::Texture::fromColor(200, 80, 0xFF20A040)));
        button->setX(220);
        button->setY(820);
        button->addEventListener("triggered", runtime::Listener::fn([this] { ++taps; }));
        engine->stage()->addChild(button);
        connect();
        ASSERT_TRUE(waitFor([] { return lumo::game::GameClient::inst().isConnected; }));
        ASSERT_TRUE(waitFor([] { return !Loading::isLoading(); }));
        sentBefore = server.requestsTo("cmd.php").size();
    }
    void TearDown() override
    {
        if (button)
            button->removeFromParent(true);
        DialogTest::TearDown();
    }
    // Asks for the player record, which the world answers with 500 gold.
    void askForThePlayer()
    {
        hub()->data()->player = runtime::make<lumo::net::data::player::PlayerData>();
        lumo::game::GameClient::inst().client()->modPlayer()->requestLoadPlayer(1, 2);
        ASSERT_TRUE(Loading::isLoading());
        ASSERT_TRUE(waitFor([&] { return server.requestsTo("cmd.php").size() > sentBefore; }));
    }
    bool playerArrived() const { return hub()->data()->player && hub()->data()->player->yuanbao == 500; }
    // Low on the stage, away from the notice banners.
    void tapTheButton() { tap(320, 860); }

    runtime::Ref<lumo::ui::components::VQButton> button;
    int taps = 0;
    size_t sentBefore = 0;
};

}

TEST_F(LoadingOverTheServer, AReplyThreeSecondsLateKeepsTheIndicatorAndTheTouchesOut)
{
    server.fault("3/1:delay=600000:1");
    askForThePlayer();
    loop().advance(3000);
    EXPECT_TRUE(Loading::isLoading());
    tapTheButton();
    // A second finger while the first is down changes nothing either.
    touch("began", 320, 860, 0);
    touch("began", 330, 870, 1);
    touch("ended", 330, 870, 1);
    touch("ended", 320, 860, 0);
    EXPECT_EQ(taps, 0);

    server.release();
    ASSERT_TRUE(waitFor([&] { return playerArrived() && !Loading::isLoading(); }));
    EXPECT_TRUE(notices().empty());
    tapTheButton();
    EXPECT_EQ(taps, 1);
}

TEST_F(LoadingOverTheServer, AHangingReplyEndsInTheTimeOutNoticeAndIsStillHandledWhenItComes)
{
    server.fault("3/1:delay=600000:1");
    askForThePlayer();
    loop().advance(16900);
    EXPECT_TRUE(Loading::isLoading());
    EXPECT_TRUE(notices().empty());
    loop().advance(100);
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_EQ(notices(), std::vector<std::string> { "亲,响应超时，请稍后再试试！" });
    tapTheButton();
    EXPECT_EQ(taps, 1);

    server.release();
    ASSERT_TRUE(waitFor([&] { return playerArrived(); }));
    EXPECT_FALSE(Loading::isLoading());
}

// A caller's own time-out notice (a payment's) holds while others show the indicator too, and
// goes with the indicator.
TEST_F(LoadingOverTheServer, AWaitersTimeOutNoticeOutlivesAPlainShowAndGoesWithTheIndicator)
{
    const std::string own = "充值结果暂未确认";
    Loading::showLoading(10, "", own);
    server.fault("3/1:delay=600000:1");
    askForThePlayer();
    loop().advance(17000);
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_EQ(notices(), std::vector<std::string> { own });
    server.release();
    ASSERT_TRUE(waitFor([&] { return playerArrived(); }));

    Loading::showLoading();
    loop().advance(17000);
    EXPECT_EQ(notices().back(), Loading::TIME_OUT_NOTICE);
}
