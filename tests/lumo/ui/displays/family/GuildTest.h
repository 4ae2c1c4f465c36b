#pragma once

// The guild pages' fixture: the entry pages' world with the account scripts and the game's
// command script on the fixture world, the own account `veteran` signed in on server 1 (the
// leader of a level-3 guild there), the guild module's requests as the world saw them.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/ScreenRatios.h"
#include "lumo/common/Constants.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/ui/common/ReturnPanelHandler.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/displays/family/FamilyDataManager.h"
#include "runtime/JSON.h"
#include "support/GameServerFixture.h"
#include "toolkit/core/PopUpManager.h"
#include "toplevel/Game.h"
#include "toplevel/RequestConfig.h"
#include "../entry/EntryPageTest.h"

namespace guild_test {

class GuildTest : public entry_test::EntryPageTest {
protected:
    void SetUp() override
    {
        EntryPageTest::SetUp();
        if (HasFatalFailure())
            return;
        engine::display::ScreenRatios::RationScreenWidth = 1;
        engine::display::ScreenRatios::RationScreenHeight = 1;
        RequestConfig::channelUrl = server.url("/account/");
        lumo::common::Constants::setConfig_BaseURL(server.baseUrl());
        lumo::common::Constants::setConfig_CmdURL(server.url("/game/cmd.php"));
        lumo::common::Constants::setConfig_ServerIP("127.0.0.1");
        lumo::common::Constants::setConfig_ServerPort(server.port());
        lumo::common::Constants::setConfig_ServerID(1);
        ASSERT_TRUE(signIn()) << "the veteran did not reach home";
        // The veteran's login turns the stage challenge on; these pages are drawn without it,
        // and the test of its switch turns it on itself.
        if (lumo::game::GlobalVars::setting)
            lumo::game::GlobalVars::setting->openBTDZ = false;
    }
    void TearDown() override
    {
        toolkit::core::PopUpManager::removeAllPopup();
        lumo::ui::common::ReturnPanelHandler::resetInstance();
        RequestConfig::channelUrl.clear();
        lumo::common::Constants::setConfig_ServerID(0);
        EntryPageTest::TearDown();
    }

    bool signIn()
    {
        auto& client = lumo::game::GameClient::inst();
        client.requestLogin({ runtime::Value("veteran"), runtime::Value("veteran-pass"), runtime::Value(Game::CID) });
        if (!waitFor([&] { return !server.requestsTo("server_status2.php").empty() && !Loading::isLoading(); }))
            return false;
        client.requestWriteRecentChannel("1", lumo::game::GlobalVars::openId);
        if (!waitFor([&] { return !server.requestsTo("recent_login.php").empty(); }))
            return false;
        client.init("127.0.0.1", server.port());
        client.connect();
        return waitFor([&] { return ui()->nowPageIndex() == "01" && !Loading::isLoading(); });
    }

    // The notice editor draws on the chat feature's atlas; until that feature's pack entries
    // are in, its cases cannot run in strict mode.
    static bool packHasAtlas(const std::string& name)
    {
        namespace fs = std::filesystem;
        std::vector<fs::path> files { testing_support::sourcePath("fixtures/respack/manifest.json") };
        std::error_code ec;
        for (auto& entry : fs::directory_iterator(testing_support::sourcePath("fixtures/respack/manifest.d"), ec))
            files.push_back(entry.path());
        for (auto& file : files) {
            std::ifstream in(file);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (text.find("\"" + name + "\"") != std::string::npos)
                return true;
        }
        return false;
    }

    // Opens a page and waits until its switch completed: the board holds no other page. A
    // switch started before the previous one completed leaves that one's page of the same code
    // on the board, above the new one, where it takes the new page's touches.
    template <class T>
    runtime::Ref<T> openSettled(const std::string& code)
    {
        if (!openPage(code))
            return nullptr;
        runtime::Ref<T> shown;
        bool settled = waitFor([&] {
            shown = page<T>();
            if (!shown || !shown->visible() || !shown->parent())
                return false;
            auto* board = shown->parent();
            for (int32_t i = 0; i < board->numChildren(); ++i) {
                auto other = std::dynamic_pointer_cast<lumo::ui::components::VQToolkitControl>(board->getChildAt(i));
                if (other && (other->pageType != code || (other.get() != shown.get() && other->className() == shown->className())))
                    return false;
            }
            return true;
        });
        if (!settled) {
            ADD_FAILURE() << "page " << code << " is not alone on its board, shown and built";
            return nullptr;
        }
        return shown;
    }

    lumo::ui::displays::family::FamilyDataManager& family() { return *hub()->data()->familyData; }

    // The guild module's requests since sign-in, in order: (action, request data).
    std::vector<std::pair<int, runtime::Value>> guildRequests() const
    {
        std::vector<std::pair<int, runtime::Value>> sent;
        for (auto& request : server.requestsTo("cmd.php")) {
            if (std::stoi(request.queryValue("moduleId")) != 34)
                continue;
            auto text = request.formValue("data");
            sent.push_back({ std::stoi(request.queryValue("actId")), text.empty() ? runtime::Value() : runtime::JSON::parse(text) });
        }
        return sent;
    }
    size_t sentCount(int act) const
    {
        size_t n = 0;
        for (auto& [a, data] : guildRequests())
            n += a == act;
        return n;
    }
    runtime::Value lastSent(int act) const
    {
        runtime::Value found;
        for (auto& [a, data] : guildRequests())
            if (a == act)
                found = data;
        return found;
    }
    // Waits until the world answered everything asked.
    void settle()
    {
        frames(2);
        waitFor([&] { return !Loading::isLoading(); });
        frames(2);
    }
    template <class T>
    runtime::Ref<T> popUp() const
    {
        return lumo::ui::common::VQPopUpManager::getPopUpByClassName<T>();
    }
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
    void tapOnControl(engine::display::DisplayObject& target)
    {
        frames(2);
        tapOn(target);
        frames(1);
    }

    testing_support::GameServerFixture server { { .world = true, .release = {} } };
};

}
