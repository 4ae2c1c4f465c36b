#include <gtest/gtest.h>

#include <algorithm>

#include "engine/display/Image.h"
#include "lumo/endtoend/EndToEndFixture.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/login/LoginPage2.h"
#include "lumo/ui/displays/pop/DisconnectPop.h"
#include "lumo/welcome/VersionPage.h"

using endtoend_test::EndToEndTest;
using lumo::game::handlers::GameHandle;
using lumo::ui::displays::pop::DisconnectPop;

namespace {

// The own-account road of a crew that exists: the login reply opens home and asks for it.
class HomeDataFailure : public EndToEndTest {
protected:
    HomeDataFailure() { channelFlag = 0; }

    // The server list of the login page, signing in with the form when it shows.
    lumo::ui::displays::login::LoginPage2* serverList()
    {
        using lumo::ui::displays::login::LoginPage2;
        runtime::Ref<LoginPage2> page;
        if (!waitFor([&] {
                page = GameHandle::getInstance() ? GameHandle::getInstance()->getUiFromStage<LoginPage2>() : nullptr;
                return page && (page->channelPanel() || (page->nameInput() && page->loginBtn()));
            }))
            return nullptr;
        return page->channelPanel() ? page.get() : ownLogin("veteran", "veteran-pass");
    }

    bool homeFilled()
    {
        auto& hub = GameHandle::getInstance();
        return hub && hub->ui()->nowPageIndex() == "01" && hub->data()->player && hub->data()->player->name;
    }
};

}

// The home's enter-game call failing for good (an error status, a reply that is not JSON, a
// connection reset after the request, a cut reply) shows the network notice and the prompt
// whose button logs in again; the second time in fills the home.
TEST_F(HomeDataFailure, AFailedHomeCallShowsTheNoticeAndTheRoadBackFillsTheHome)
{
    const char* rules[] = { "3/3:status=500:1", "3/3:nonjson:1", "3/3:drop:1", "3/3:cut=7:1" };
    bool first = true;
    for (const char* rule : rules) {
        SCOPED_TRACE(rule);
        server.fault(rule);
        if (first) {
            launch();
            ASSERT_TRUE(waitFor([&] { return versionPage() && versionPage()->okButton(); })) << status();
            tap(*versionPage()->okButton());
            first = false;
        } else {
            restart();
        }
        ASSERT_TRUE(onPage("00")) << status();
        auto* login = serverList();
        ASSERT_TRUE(login);
        size_t enters = count(3, 3);
        ASSERT_TRUE(chooseServer(*login, 1));

        runtime::Ref<DisconnectPop> prompt;
        ASSERT_TRUE(waitFor([&] {
            prompt = lumo::ui::common::VQPopUpManager::getPopUpByClassName<DisconnectPop>();
            return prompt != nullptr;
        })) << "the failed home call leaves the player a way back";
        EXPECT_EQ(count(3, 3), enters + 1);
        auto texts = notices();
        EXPECT_NE(std::find(texts.begin(), texts.end(), "网络连接失败！"), texts.end());
        EXPECT_FALSE(homeFilled());

        // The prompt's button logs in again on the connection it has, and home fills.
        size_t logins = count(2, 2);
        ASSERT_TRUE(prompt->okButton());
        tap(*prompt->okButton());
        ASSERT_TRUE(waitFor([&] { return homeFilled(); })) << GameHandle::getInstance()->ui()->nowPageIndex();
        EXPECT_EQ(count(2, 2), logins + 1);
        EXPECT_EQ(count(3, 3), enters + 2);
        EXPECT_FALSE(lumo::ui::common::VQPopUpManager::getPopUpByClassName<DisconnectPop>());
    }
}
