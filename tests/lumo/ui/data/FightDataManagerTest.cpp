/*
 * Checks that a second pushed fight reply brings a new report object and resets the replay flag,
 * while the lottery list keeps its three entries.
 */
#include <gtest/gtest.h>

#include "lumo/net/data/fight/FightReport.h"
#include "lumo/ui/data/FightDataManager.h"
#include "support/ManagerTest.h"

namespace {

class FightDataManager : public testing_support::ManagerTest {};

TEST_F(FightDataManager, EveryFightReplyReplacesTheReportAndClearsTheReplay)
{
    auto& fights = center()->fightData;
    EXPECT_FALSE(fights->fightPeportData());
    EXPECT_FALSE(fights->replay());
    ASSERT_TRUE(fights->lottery().isArray());
    EXPECT_EQ(fights->lottery().length(), 3u);

    serverPush(11, 0, R"({"type":3,"star":2})");
    auto first = fights->fightPeportData();
    ASSERT_TRUE(first);
    fights->setReplay(true);
    serverPush(11, 0, R"({"type":4,"star":1})");
    // References compare by identity, so refilling the old report in place would fail here.
    EXPECT_NE(fights->fightPeportData(), first);
    EXPECT_FALSE(fights->replay());
    EXPECT_EQ(fights->lottery().length(), 3u);
}

}
