/*
 * Gives the skill page suites a logged-in world with fixed records, plus helpers that store data,
 * show dialogs, tap and read back what was sent. Data goes in through the data center, usually
 * before a page opens, and results come out through the page's own getters or the recorded
 * requests. Layout and touches take effect over frames, so the helpers run the frames they need.
 * Set-up and tear-down wrap those of the base class: the base is set up first and torn down last.
 */
#pragma once

// The skill pages' fixture: the manager-test world (logged in against the in-process server,
// requests recorded) with the engraving switch on, the suite's own "Skill" and "TuoBen"
// records, the fleet level set per test, taps on a control's middle and the notices shown.

#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/ScreenRatios.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/SkillBagData.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/data/ManagerChecks.h"
#include "runtime/display/BitmapData.h"
#include "runtime/gpu/GpuContext.h"
#include "support/GoldenImage.h"
#include "support/ManagerTest.h"
#include "toolkit/core/PopUpManager.h"

namespace skill_test {

// Holds no tests of its own. A fixture that overrides SetUp calls this one first and returns on a
// fatal failure; one that needs more tables extends the value returned here.
class SkillTestBase : public testing_support::ManagerTest {
protected:
    runtime::Value tables() const override
    {
        // A skill's value at level L is expected as base + add * (L - 1): 21010001 has 120 + 10 *
        // 2 = 140 at level 3 and 150 at level 4. Changing base or add therefore breaks the values
        // the comprehension tests compare.
        return runtime::JSON::parse(R"({
          "Skill": {
            "21010001": {"name": "Ab", "desc": "strikes one", "aptitude": 1, "skillType": "ATTACK", "type": "ATK", "base": 120, "add": 10},
            "21010002": {"name": "Bc", "desc": "strikes all", "aptitude": 2, "skillType": "ATTACK_ALL", "type": "ATK", "base": 80, "add": 5},
            "21010003": {"name": "Cd", "desc": "lifts all", "aptitude": 3, "skillType": "ADD_ALL", "type": "DEF", "base": 5, "add": 2},
            "21010004": {"name": "De", "desc": "lifts one", "aptitude": 4, "skillType": "ADD_ATTR", "type": "LUCK", "base": 3, "add": 1},
            "21010005": {"name": "Ef", "desc": "lifts hp", "aptitude": 2, "skillType": "ADD_ATTR", "type": "HP", "base": 2, "add": 1}
          },
          "TuoBen": {"tuoBen": {
            "28010001": {"skillId": 21010001, "name": "Bc", "skillName": "Ab", "desc": "more", "aptitude": "A", "type": "STRENGTH", "value": 5},
            "28010002": {"skillId": 21010001, "name": "ab", "skillName": "Ab", "desc": "hits", "aptitude": "D", "type": "ATK", "value": 2},
            "28010003": {"skillId": 21010002, "name": "cd", "skillName": "Bc", "desc": "all", "aptitude": "B", "type": "VOLLEY", "value": 3},
            "28010005": {"skillId": 21010001, "name": "aB", "skillName": "Ab", "desc": "twin", "aptitude": "A", "type": "HP", "value": 4},
            "28010004": {"skillId": 21010001, "name": "odd", "skillName": "Ab", "desc": "odd", "aptitude": "Z", "type": "NONE", "value": 1}
          }}
        })");
    }
    const char* loginSetting() const override { return R"({"openXBD": true, "openSkillXL": true})"; }

    void SetUp() override
    {
        ManagerTest::SetUp();
        // A fatal assertion leaves just the function it stands in, so without this check the lines
        // below would run on a world that was not set up.
        if (HasFatalFailure())
            return;
        // The ratios are shared by the whole process, so they are set again for each test.
        engine::display::ScreenRatios::RationScreenWidth = 1;
        engine::display::ScreenRatios::RationScreenHeight = 1;
        setLevel(20);
    }
    void TearDown() override
    {
        toolkit::core::PopUpManager::removeAllPopup();
        // This pointer is static and would outlive the panel removed with the other popups,
        // reaching into the next test.
        lumo::common::Constants::currentSkillInfoPanel = nullptr;
        ManagerTest::TearDown();
    }

    void setLevel(int32_t level)
    {
        // The player record is made on demand; an existing one keeps its other fields, such as the
        // VIP level.
        if (!center()->player)
            center()->player = runtime::make<lumo::net::data::player::PlayerData>();
        center()->player->level = level;
    }
    void storeBag(const std::string& json)
    {
        // This stores the bag without telling an open page. A test that wants a rebuild follows it
        // with resendDataToUI.
        center()->saveClintData("SkillBagData", runtime::Value(manager_test::record<lumo::net::data::player::SkillBagData>(json)));
    }
    static runtime::Ref<lumo::net::data::player::SkillData> skill(const std::string& json)
    {
        return manager_test::record<lumo::net::data::player::SkillData>(json);
    }

    // Shows a dialog and waits until it has built.
    template <class T>
    runtime::Ref<T> show(const runtime::Ref<T>& window)
    {
        lumo::ui::common::VQPopUpManager::addPopUp(window, true);
        // Both conditions matter: a dialog can have its atlas while the loading display is still
        // up.
        waitFor([&] { return window->atlasLoadComplete() && !lumo::ui::common::Loading::isLoading(); });
        frames(2);
        return window;
    }
    template <class T>
    std::vector<runtime::Ref<T>> open() const
    {
        return manager_test::openPopUps<T>();
    }
    // A tap in the middle of the object, as the player would make it.
    void tapOn(engine::display::DisplayObject& target)
    {
        // Layout changed by the step before has to settle, or the bounds would be those of the old
        // position.
        frames(2);
        // Bounds are taken in stage space because touches are given in stage coordinates. A target
        // at x 100 and 60 wide is touched at x 130.
        auto bounds = target.getBounds(engine->stage().get());
        double x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
        touch("began", x, y);
        // The touch ends where it began, so it counts as a tap and not as a drag.
        touch("ended", x, y);
        frames(1);
    }
    std::vector<std::string> noticeTexts() { return manager_test::notices(*engine); }
    // The requests of one module action since login.
    std::vector<runtime::Value> sentOf(int mod, int act)
    {
        // Requests still under way are let through before the record is read. The record is not
        // cleared, so the counts are totals: a second call returns the earlier requests too.
        settle();
        std::vector<runtime::Value> found;
        for (auto& s : sent()) {
            if (s.mod == mod && s.act == act)
                found.push_back(s.data);
        }
        return found;
    }
    // The whole stage drawn now, at half size, against tests/lumo/golden/skill/.
    void expectGolden(const std::string& name)
    {
        frames(2);
        engine->render();
        runtime::display::BitmapData whole(640, 960, true, 0);
        engine->context()->drawToBitmapData(whole);
        // The returned text is compared with an empty one, so a mismatch prints that text in the
        // test's output.
        EXPECT_EQ(testing_support::compareHalfSizeWithGolden(whole, "lumo/golden/skill", name), "");
    }
};

}
