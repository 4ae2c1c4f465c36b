#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>

#include "lumo/endtoend/EndToEndFixture.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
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
