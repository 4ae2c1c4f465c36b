#pragma once

// The cultivation pages' fixture: the manager-test world (logged in against the in-process
// server, requests recorded) with fusion and realm switched on, the player at level 20, a crew
// bag and an item bag made in the test, taps on a control's middle and the notices shown.

#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/ScreenRatios.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/ItemBagData.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/RoleBagData.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/data/ManagerChecks.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "runtime/display/BitmapData.h"
#include "runtime/gpu/GpuContext.h"
#include "support/GoldenImage.h"
#include "support/ManagerTest.h"
#include "toolkit/core/PopUpManager.h"

namespace cultivation_test {

// Three members of the pack's "Role" table and two soul kinds.
inline constexpr const char* BAG = R"({"roles": [
    {"role_id": 10010001, "level": 20, "potential": 12, "shenjia": 1600, "cengci": 10, "isRealmBtnStatus": 1, "isRealm": 2,
     "total_attr": {"hp": 2200, "atk": 220, "def": 100, "mp": 20}},
    {"role_id": 10010002, "level": 60, "potential": 0, "shenjia": 1500, "cengci": 3,
     "total_attr": {"hp": 2000, "atk": 200, "def": 150, "mp": 20}},
    {"role_id": 10010003, "level": 1, "potential": 0, "shenjia": 100, "cengci": 0,
     "total_attr": {"hp": 300, "atk": 30, "def": 20, "mp": 10}}],
  "souls": [{"id": 11010001, "count": 30}, {"id": 11010004, "count": 50}]})";

class CultivationTest : public testing_support::ManagerTest {
protected:
    const char* loginSetting() const override { return R"({"openFuse": true, "openRealm": true})"; }

    void SetUp() override
    {
        ManagerTest::SetUp();
        if (HasFatalFailure())
            return;
        engine::display::ScreenRatios::RationScreenWidth = 1;
        engine::display::ScreenRatios::RationScreenHeight = 1;
        setLevel(20);
    }
    void TearDown() override
    {
        lumo::ui::common::Loading::hideLoading();
        toolkit::core::PopUpManager::removeAllPopup();
        ManagerTest::TearDown();
    }

    void setLevel(int32_t level)
    {
        if (!center()->player)
            center()->player = runtime::make<lumo::net::data::player::PlayerData>();
        center()->player->level = level;
    }
    void storeRoles(const std::string& json = BAG)
    {
        center()->saveClintData("RoleBagData", runtime::Value(manager_test::record<lumo::net::data::player::RoleBagData>(json)));
    }
    void storeItems(int32_t itemId, int32_t quantity)
    {
        center()->saveClintData("BagData", runtime::Value(manager_test::record<lumo::net::data::player::ItemBagData>(
            R"({"items": [{"itemid": )" + std::to_string(itemId) + R"(, "quantity": )" + std::to_string(quantity) + "}]}")));
    }
    lumo::ui::data::RoleDataManger& roles() { return *center()->roleData; }

    // Opens a page and waits until it has built and nothing is loading.
    template <class T>
    runtime::Ref<T> open(const std::string& code)
    {
        EXPECT_TRUE(openPage(code));
        auto p = page<T>();
        waitFor([&] { return p && p->atlasLoadComplete() && !lumo::ui::common::Loading::isLoading(); });
        frames(3);
        return p;
    }
    // A tap in the middle of the object, as the player would make it.
    void tapOn(engine::display::DisplayObject& target)
    {
        frames(2);
        auto bounds = target.getBounds(engine->stage().get());
        double x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
        touch("began", x, y);
        touch("ended", x, y);
        frames(1);
    }
    std::vector<std::string> noticeTexts() { return manager_test::notices(*engine); }
    // The requests of one module action since login.
    std::vector<runtime::Value> sentOf(int mod, int act)
    {
        settle();
        std::vector<runtime::Value> found;
        for (auto& s : sent()) {
            if (s.mod == mod && s.act == act)
                found.push_back(s.data);
        }
        return found;
    }
    bool reaches(const std::string& code)
    {
        return waitFor([&] { return ui()->nowPageIndex() == code; });
    }
    // The whole stage drawn now, at half size, against tests/lumo/golden/cultivation/: states the
    // veteran's scenario does not pass through.
    void expectPageGolden(const std::string& name)
    {
        frames(2);
        engine->render();
        runtime::display::BitmapData whole(640, 960, true, 0);
        engine->context()->drawToBitmapData(whole);
        EXPECT_EQ(testing_support::compareHalfSizeWithGolden(whole, "lumo/golden/cultivation", name), "");
    }
};

}
