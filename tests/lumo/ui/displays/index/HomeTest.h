#pragma once

// The home screen's tests: the server switches, the player's level and crew, the stored
// line-up and counts set as the login would leave them, then the home page opened.

#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/player/FormationData.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/common/DataPersistenceServer.h"
#include "lumo/ui/displays/guide/GameGuide.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/displays/index/FirstPage.h"
#include "runtime/Ecma.h"
#include "runtime/Random.h"
#include "../entry/EntryPageTest.h"

namespace home_test {

using lumo::ui::displays::index::FirstPage;

class HomeTest : public entry_test::EntryPageTest {
protected:
    void SetUp() override
    {
        EntryPageTest::SetUp();
        runtime::seedMathRandom(7);
    }
    void TearDown() override
    {
        lumo::game::GlobalVars::setting = nullptr;
        EntryPageTest::TearDown();
    }
    static void switches(bool xbd, bool lt, bool fb)
    {
        auto setting = runtime::make<lumo::net::data::SwitchSetting>();
        setting->openXBD = xbd;
        setting->openLT = lt;
        setting->openFB = fb;
        lumo::game::GlobalVars::setting = setting;
    }
    // The player at that level, the crew limit from the pack's level row.
    void player(int32_t level)
    {
        auto record = runtime::make<lumo::net::data::player::PlayerData>();
        record->level = level;
        hub()->data()->player = record;
        hub()->data()->playerDat = lumo::common::dat::DatTool::getDatObj("Exp", runtime::Value("Player"))[std::to_string(level)];
    }
    // A stored line-up of those role ids, its substitute formation open or not.
    void team(const std::vector<int32_t>& roles, bool formationOpen = false)
    {
        using namespace lumo::net::data::player;
        auto res = runtime::make<TeamRes>();
        for (int32_t id : roles) {
            auto member = runtime::make<TeamMember>();
            member->role->role_id = id;
            res->team->members.push_back(member);
        }
        res->formation->open = formationOpen ? 1 : 0;
        hub()->data()->saveClintData("teamRes", runtime::Value(res));
    }
    void rewardCount(int32_t num)
    {
        auto count = runtime::Value::newObject();
        count.set("num", num);
        hub()->data()->saveClintData("reward_items_update", count);
    }
    // Starts the tutorial from a record of flags, as the user-data reply does.
    void guideRecord(const std::string& flags)
    {
        auto config = runtime::Value::newObject();
        config.set("guideInfo", flags);
        auto userData = runtime::Value::newObject();
        userData.set("config", config);
        hub()->data()->saveClintData("UserData", userData);
        lumo::ui::common::DataPersistenceServer::onInit(config);
        lumo::ui::displays::guide::GuideManager::getInstance().onUserData();
    }
    bool guideShown()
    {
        auto& guide = lumo::ui::displays::guide::GuideManager::getInstance();
        return waitFor([&] { return guide.gameGuide() && guide.gameGuide()->atlasLoadComplete(); });
    }
    runtime::Ref<FirstPage> openHome()
    {
        if (!openPage("01"))
            return nullptr;
        frames(2);
        return page<FirstPage>();
    }
    static runtime::Ref<engine::textures::Texture> iconTexture(const char* name)
    {
        return lumo::ui::GameUI::atlas_icon->getTexture(name);
    }
};

}
