/*
 * Builds the world a shell test runs in and gives the test its ways of feeding and observing it.
 * The base class takes its records from tables(); shell() and storePanel() turn plain arguments
 * into a stored panel record, and panel() reads that same entry back. Taps go in as touches at
 * stage coordinates, and what they cause is read as notice texts or as the requests that sentOf()
 * picks out.
 */
#pragma once

// The shell pages' fixture: the manager-test world with the suite's "Spirit" records (grades A
// to D, one and two attributes, a threshold table whose grade D column runs 100, 300, 600),
// stored panel replies, taps on a control's middle, the notices shown and the requests sent.

#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/ScreenRatios.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/SpiritPanelData.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/data/ManagerChecks.h"
#include "support/ManagerTest.h"
#include "toolkit/core/PopUpManager.h"

namespace shell_test {

class ShellTestBase : public testing_support::ManagerTest {
protected:
    // Grades A, B and C have thresholds for levels 1 to 3 only, while grade D goes on to level 10,
    // so a long run of levels needs item 26000001. Item 26000003 holds its two attributes as ';'
    // lists in the same order: ATK with add 5 and base 10, DEF with add 7 and base 20.
    runtime::Value tables() const override
    {
        return runtime::JSON::parse(R"({
          "Spirit": {
            "items": {
              "26000001": {"name": "dd", "aptitude": "D", "attrType": "ATK", "add": "2", "base": "10", "souleCount": 5},
              "26000002": {"name": "cc", "aptitude": "C", "attrType": "DEF", "add": "3", "base": "8", "souleCount": 9},
              "26000003": {"name": "bb", "aptitude": "B", "attrType": "ATK;DEF", "add": "5;7", "base": "10;20", "souleCount": 9},
              "26000004": {"name": "aa", "aptitude": "A", "attrType": "HP", "add": "3", "base": "30", "souleCount": 9}
            },
            "common": {"sell": {"A": 800, "B": 400, "C": 200, "D": 100}},
            "LevelUp": {
              "1": {"expA": 800, "expB": 400, "expC": 200, "expD": 100},
              "2": {"expA": 2400, "expB": 1200, "expC": 600, "expD": 300},
              "3": {"expA": 4800, "expB": 2400, "expC": 1200, "expD": 600},
              "4": {"expD": 1000}, "5": {"expD": 1500}, "6": {"expD": 2100}, "7": {"expD": 2800},
              "8": {"expD": 3600}, "9": {"expD": 4500}, "10": {"expD": 5500}
            }
          }
        })");
    }

    void SetUp() override
    {
        ManagerTest::SetUp();
        // A fatal assertion in the base's SetUp returns from that function alone, so the failure
        // has to be checked here before going on.
        if (HasFatalFailure())
            return;
        engine::display::ScreenRatios::RationScreenWidth = 1;
        engine::display::ScreenRatios::RationScreenHeight = 1;
    }
    void TearDown() override
    {
        // The pop-up manager is reached statically, so its windows come down before the base takes
        // away the world they were shown in.
        toolkit::core::PopUpManager::removeAllPopup();
        ManagerTest::TearDown();
    }

    // Gives JSON text, not a record: shell("7", 26000001) has level 1, exp 0, teamMember -1 and
    // memberPos 0. The uid goes in unescaped, so it must hold no quote or backslash.
    static std::string shell(const std::string& uid, int32_t itemid, int32_t level = 1, int32_t exp = 0,
        int32_t member = -1, int32_t pos = 0)
    {
        return R"({"uid": ")" + uid + R"(", "itemid": )" + std::to_string(itemid) + R"(, "quantity": 1, "level": )"
            + std::to_string(level) + R"(, "exp": )" + std::to_string(exp) + R"(, "teamMember": )" + std::to_string(member)
            + R"(, "memberPos": )" + std::to_string(pos) + "}";
    }
    void storePanel(const std::vector<std::string>& shells)
    {
        std::string list;
        // The comma goes before each entry but the first; no shells at all gives {"spirits": []},
        // which is still valid JSON.
        for (const auto& s : shells)
            list += (list.empty() ? "" : ",") + s;
        center()->saveClintData("openRenDaoPage",
            runtime::Value(manager_test::record<lumo::net::data::player::SpiritPanelData>(R"({"spirits": [)" + list + "]}")));
    }
    runtime::Ref<lumo::net::data::player::SpiritPanelData> panel() const
    {
        return stored("openRenDaoPage").as<lumo::net::data::player::SpiritPanelData>();
    }

    // A tap in the middle of the object, as the player would make it.
    void tapOn(engine::display::DisplayObject& target)
    {
        // The frames let pending layout finish before the bounds are read; bounds at x 10 with
        // width 40 give a touch at 30.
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
        // Requests still on their way are let through first, or the list could miss the latest
        // one. The result keeps the order of sending and is empty when nothing matches.
        settle();
        std::vector<runtime::Value> found;
        for (auto& s : sent()) {
            if (s.mod == mod && s.act == act)
                found.push_back(s.data);
        }
        return found;
    }
};

}
