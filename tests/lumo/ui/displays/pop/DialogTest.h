#pragma once

// The dialogs' fixture: the page-test world (real hub and shell on the resource pack, manual
// clock) with the charge scripts and the game's command address on the fixture world, taps
// on a dialog's own controls, the system notices shown, and golden pictures of a dialog.

#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/ScreenRatios.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchProcessor.h"
#include "lumo/common/Constants.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/ReturnPanelHandler.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/displays/title/SystemNoticeView.h"
#include "platforms/PlatformConstants.h"
#include "runtime/display/BitmapData.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/gpu/GpuContext.h"
#include "support/GameServerFixture.h"
#include "support/GoldenImage.h"
#include "support/PageTest.h"
#include "toolkit/core/PopUpManager.h"
#include "toplevel/Game.h"
#include "toplevel/RequestConfig.h"

namespace dialog_test {

class DialogTest : public testing_support::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        if (HasFatalFailure())
            return;
        // Design units on a 640 x 960 stage are stage pixels, as start-up would measure them.
        engine::display::ScreenRatios::RationScreenWidth = 1;
        engine::display::ScreenRatios::RationScreenHeight = 1;
        RequestConfig::channelUrl = server.url("/account/");
        lumo::common::Constants::setConfig_BaseURL(server.baseUrl());
        lumo::common::Constants::setConfig_CmdURL(server.url("/game/cmd.php"));
        lumo::common::Constants::setConfig_ServerIP("127.0.0.1");
        lumo::common::Constants::setConfig_ServerPort(server.port());
        // The build without a store platform reaches the charge scripts on the account server.
        savedAccountServer = lumo::common::Constants::buildSettings().accountServer;
        lumo::common::Constants::buildSettings().accountServer = server.origin();
    }
    void TearDown() override
    {
        toolkit::core::PopUpManager::removeAllPopup();
        lumo::ui::common::ReturnPanelHandler::resetInstance();
        RequestConfig::channelUrl.clear();
        lumo::common::Constants::buildSettings().accountServer = savedAccountServer;
        platforms::PlatformConstants::platformFlag = 0;
        PageTest::TearDown();
    }

    // The game client connected to the in-process server (its replies are "[]" unless
    // scripted), once its login is answered: the login raises the indicator when the
    // connection opens, a moment later, and beneath the indicator no tap reaches a dialog.
    void connect()
    {
        auto& client = lumo::game::GameClient::inst();
        client.init("127.0.0.1", server.port());
        client.connect();
        ASSERT_TRUE(waitFor([&] { return client.isConnected && !Loading::isLoading(); })) << "the login was not answered";
    }
    // The (module, action) pairs of the game requests after the login, in order.
    std::vector<std::pair<int, int>> gameRequests() const
    {
        std::vector<std::pair<int, int>> sent;
        for (auto& request : server.requestsTo("cmd.php")) {
            int mod = std::stoi(request.queryValue("moduleId")), act = std::stoi(request.queryValue("actId"));
            if (!(mod == 2 && act == 2))
                sent.push_back({ mod, act });
        }
        return sent;
    }
    bool waitForRequests(const std::string& path, size_t count)
    {
        return waitFor([&] { return server.requestsTo(path).size() >= count; });
    }

    template <class T>
    runtime::Ref<T> popUp() const
    {
        return lumo::ui::common::VQPopUpManager::getPopUpByClassName<T>();
    }
    // Waits until a dialog of the class is open and built (the indicator gone).
    template <class T>
    runtime::Ref<T> waitForPopUp()
    {
        runtime::Ref<T> found;
        waitFor([&] {
            found = popUp<T>();
            return found && found->atlasLoadComplete() && !Loading::isLoading();
        });
        return found;
    }
    size_t popUpCount() const { return toolkit::core::PopUpManager::popUps().size(); }

    // A tap in the middle of the object, as the player would make it.
    void tapOn(engine::display::DisplayObject& target)
    {
        // Controls lay themselves out on the validation pass of the next frame.
        frames(2);
        auto bounds = target.getBounds(engine->stage().get());
        double x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
        touch("began", x, y);
        touch("ended", x, y);
        frames(1);
    }
    void backKey()
    {
        runtime::events::KeyboardEvent event("keyDown", 0, Game::BACK_KEY);
        nativeStage->dispatchEvent(event);
        frames(1);
    }

    // Hides everything on the stage but `shown`, for a picture of a part alone: the fixture
    // starts on the login page, which its page would cover.
    void showAlone(const engine::display::DisplayObject& shown)
    {
        auto& stage = engine->stage();
        for (int32_t i = 0; i < stage->numChildren(); ++i) {
            if (auto child = stage->getChildAt(i); child && child.get() != &shown)
                child->setVisible(false);
        }
    }

    // The texts of the system notices on the stage, oldest first.
    std::vector<std::string> notices() const
    {
        std::vector<std::string> texts;
        auto& stage = engine->stage();
        for (int32_t i = 0; i < stage->numChildren(); ++i) {
            if (auto view = std::dynamic_pointer_cast<lumo::ui::displays::title::SystemNoticeView>(stage->getChildAt(i)))
                texts.push_back(view->text());
        }
        return texts;
    }

    // The stage drawn now, cut to the object's bounds, against tests/lumo/golden/dialogs/.
    void expectGolden(engine::display::DisplayObject& target, const std::string& name)
    {
        expectGoldenIn(target.getBounds(engine->stage().get()), name);
    }
    // The same, cut to the window's own box (its width and height from its origin).
    void expectGoldenOf(engine::display::DisplayObject& window, const std::string& name)
    {
        auto origin = window.localToGlobal(runtime::geom::Point(0, 0));
        expectGoldenIn(runtime::geom::Rectangle(origin.x, origin.y, window.width(), window.height()), name);
    }
    void expectGoldenIn(const runtime::geom::Rectangle& bounds, const std::string& name)
    {
        frames(2);
        engine->render();
        runtime::display::BitmapData whole(640, 960, true, 0);
        engine->context()->drawToBitmapData(whole);
        double x0 = std::max(0.0, std::floor(bounds.x)), y0 = std::max(0.0, std::floor(bounds.y));
        double x1 = std::min(640.0, std::ceil(bounds.x + bounds.width)), y1 = std::min(960.0, std::ceil(bounds.y + bounds.height));
        ASSERT_GT(x1, x0);
        ASSERT_GT(y1, y0);
        runtime::display::BitmapData cut(static_cast<int>(x1 - x0), static_cast<int>(y1 - y0), true, 0);
        cut.copyPixels(whole, runtime::geom::Rectangle(x0, y0, x1 - x0, y1 - y0), runtime::geom::Point(0, 0));
        EXPECT_EQ(testing_support::compareWithGolden(cut, "lumo/golden/dialogs/" + name + ".png", 4), "");
    }

    testing_support::GameServerFixture server { { .world = true, .release = {} } };
    std::string savedAccountServer;
};

// A dialog test whose game client is connected before each case.
class ConnectedDialogTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        if (!HasFatalFailure())
            connect();
    }
    // The signed-in player the pages read, of this level, put in the hub.
    lumo::net::data::player::PlayerData& playerOfLevel(int32_t level)
    {
        auto player = runtime::make<lumo::net::data::player::PlayerData>();
        player->level = level;
        hub()->data()->player = player;
        return *player;
    }
};

}
