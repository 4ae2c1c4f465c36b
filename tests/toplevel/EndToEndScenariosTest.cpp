#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>

#include "lumo/endtoend/EndToEndFixture.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "runtime/JSON.h"
#include "support/ManualLoop.h"

using endtoend_test::EndToEndTest;
using lumo::game::handlers::GameHandle;

namespace {

// Every scenario of fixtures/e2e/, by name without ".json".
std::vector<std::string> scenarioNames()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(testing_support::sourcePath("fixtures/e2e"))) {
        if (entry.path().extension() == ".json")
            names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class EndToEndScenarios : public EndToEndTest, public testing::WithParamInterface<std::string> {
protected:
    // What a scenario leaves behind in the world and the storage, beyond its pictures.
    void checkWhatRemains(const std::string& name);
    void startToHome();
    void veteranHome();
    void equipmentGems();
    void crewCultivation();
    void activities();
    // The data of every game request of that module and action, in order.
    std::vector<runtime::Value> sentOf(int mod, int act) const;
};

}

// Each scenario plays headless under the manual clock to its end, its starts on one storage,
// and every picture it names matches tests/lumo/golden/<scenario>/<picture>.png at half size;
// nothing the pages draw or do throws on the way.
TEST_P(EndToEndScenarios, PlaysToItsEndMatchingItsGoldens)
{
    const std::string name = GetParam();
    ASSERT_EQ(play(name + ".json", "lumo/golden/" + name), "");
    for (auto& failure : shotFailures)
        ADD_FAILURE() << failure;
    for (auto& line : uncaught)
        ADD_FAILURE() << line;
    checkWhatRemains(name);
}

INSTANTIATE_TEST_SUITE_P(, EndToEndScenarios, testing::ValuesIn(scenarioNames()),
    [](const testing::TestParamInfo<std::string>& info) {
        // Test names take letters, digits and "_" only; a scenario file may be "battle-playback".
        std::string name = info.param;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

void EndToEndScenarios::checkWhatRemains(const std::string& name)
{
    static const std::map<std::string, void (EndToEndScenarios::*)()> checks {
        { "start_to_home", &EndToEndScenarios::startToHome },
        { "veteran_home", &EndToEndScenarios::veteranHome },
        { "equipment_gems", &EndToEndScenarios::equipmentGems },
        { "crew_cultivation", &EndToEndScenarios::crewCultivation },
        { "activities", &EndToEndScenarios::activities },
    };
    if (auto check = checks.find(name); check != checks.end())
        (this->*check->second)();
}

// Fresh storage, the update, the own login of an account without a crew, a captain and a random
// name; the crew home with the day's announcement and the first tutorial step, the campaign,
// settings, help, the bottom menu; a second start goes straight home with the stored account.
void EndToEndScenarios::startToHome()
{
    EXPECT_TRUE(server.world().hasCrew("own-tester"));
    EXPECT_EQ(server.world().crewName("own-tester"), "林小舟");
    EXPECT_EQ(GameHandle::getInstance()->ui()->nowPageIndex(), "01");
    EXPECT_EQ(server.requestsTo("update.zip").size(), 1u) << "the second start updates nothing";
    EXPECT_EQ(server.requestsTo("auth.php").back().formValue("param1"), "tester");
    EXPECT_EQ(read("localParams.json").find("tester-pass"), std::string::npos);
    // The first four tutorial steps (home, the guided fight, its result, the bottom menu) were
    // done on their circles and kept by the world.
    EXPECT_EQ(server.world().userData("own-tester")["guideInfo"].toString(), "1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    // The announcement was shown today.
    EXPECT_NE(read("localParams.json").find("\"gonggao\""), std::string::npos);
}

// The start every feature scenario includes: the veteran's crew at home, nothing open.
void EndToEndScenarios::veteranHome()
{
    EXPECT_EQ(GameHandle::getInstance()->ui()->nowPageIndex(), "01");
    EXPECT_EQ(server.requestsTo("auth.php").back().formValue("param1"), "veteran");
    EXPECT_FALSE(server.world().userData("own-veteran")["guideInfo"].toString().empty());
}

std::vector<runtime::Value> EndToEndScenarios::sentOf(int mod, int act) const
{
    std::vector<runtime::Value> out;
    for (auto& request : server.requestsTo("cmd.php")) {
        if (std::stoi(request.queryValue("moduleId")) != mod || std::stoi(request.queryValue("actId")) != act)
            continue;
        auto text = request.formValue("data");
        out.push_back(text.empty() ? runtime::Value() : runtime::JSON::parse(text));
    }
    return out;
}

// What the veteran's equipment scenario asked of the world, beyond what its pictures show: one
// step and the automatic run to the cap, forging the second stage then the first again, ten
// plain pieces and the ticked accessory smelted at once, a gem into slot 1 and out of slot 0,
// two merges of the first level, the B and A pieces sold together, and one weapon changed.
void EndToEndScenarios::equipmentGems()
{
    auto uids = [](const runtime::Value& list) {
        std::vector<std::string> out;
        for (size_t i = 0; i < list.length(); ++i)
            out.push_back(list[i].toString());
        std::sort(out.begin(), out.end());
        return out;
    };
    std::vector<std::string> strengthened;
    for (auto& step : sentOf(5, 2))
        strengthened.push_back(step["uid"].toString());
    EXPECT_EQ(strengthened, (std::vector<std::string> { "v-sword", "v-armour", "v-armour", "v-armour" }));

    auto forged = sentOf(5, 16);
    ASSERT_EQ(forged.size(), 2u);
    EXPECT_EQ(forged[0]["type"].toInt32(), 1);
    EXPECT_EQ(forged[1]["type"].toInt32(), 0);

    auto smelted = sentOf(5, 15);
    ASSERT_EQ(smelted.size(), 1u);
    auto pieces = uids(smelted[0]["equips"]);
    EXPECT_EQ(pieces.size(), 11u);
    EXPECT_TRUE(std::binary_search(pieces.begin(), pieces.end(), "v-ring")) << "the ticked accessory";
    EXPECT_FALSE(std::binary_search(pieces.begin(), pieces.end(), "v-blade")) << "select ten passes grade A";

    auto inlaid = sentOf(5, 13);
    ASSERT_EQ(inlaid.size(), 1u) << "the level 9 gem was refused without a request";
    EXPECT_EQ(inlaid[0]["pos"].toInt32(), 1);
    EXPECT_EQ(inlaid[0]["stoneid"].toInt32(), 27020003);
    auto removed = sentOf(5, 14);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0]["pos"].toInt32(), 0);

    auto merged = sentOf(5, 12);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0]["itemid"].toInt32(), 27020001);
    EXPECT_EQ(merged[0]["quantity"].toInt32(), 6) << "the gems two merges spend";

    auto sold = sentOf(5, 4);
    ASSERT_EQ(sold.size(), 1u);
    EXPECT_EQ(uids(sold[0]["equips"]), (std::vector<std::string> { "v-blade", "v-w01" }));

    // From the crew page the first member's weapon is changed for the piece the fragments made.
    auto changed = sentOf(9, 4);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0]["teamMember"].toInt32(), 0);
    EXPECT_EQ(changed[0]["equipPos"].toInt32(), 0);
    EXPECT_EQ(changed[0]["uid"].toString(), "merged-22010001-7");
}

// What the veteran's cultivation scenario asked of the world beyond its pictures: the idle
// source's experience passed to the idle target with the plain stone.
void EndToEndScenarios::crewCultivation()
{
    auto transfers = sentOf(8, 6);
    ASSERT_EQ(transfers.size(), 1u);
    EXPECT_EQ(transfers[0]["from_id"].toInt32(), 10010008);
    EXPECT_EQ(transfers[0]["to_id"].toInt32(), 10010006);
    // The second stone was bought in the stone window (none was held) and then used.
    auto bought = sentOf(17, 3);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0]["sn"].toInt32(), 15);
    EXPECT_EQ(transfers[0]["item"].toInt32(), 25050002);
}

// The activities scenario signs today, re-signs day 9 and takes the 14-day pack, each reply
// opening a month window over the last, and changes the prayer's member to the second row.
void EndToEndScenarios::activities()
{
    std::vector<std::string> signs;
    for (auto& step : sentOf(98, 2))
        signs.push_back(step["sign"].toString());
    EXPECT_EQ(signs, (std::vector<std::string> { "normal", "past", "reward" }));
    auto changed = sentOf(25, 2);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0]["role"].toInt32(), 10010002);
}
