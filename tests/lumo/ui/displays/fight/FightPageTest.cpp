#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "../../../skills/SkillFixtures.h"
#include "lumo/net/data/fight/FightReport.h"
#include "lumo/net/data/fight/FightReportRound.h"
#include "lumo/net/data/fight/FightTeam.h"
#include "lumo/skills/Battle.h"
#include "lumo/ui/displays/fight/FightPage.h"
#include "runtime/JSON.h"
#include "support/PageTest.h"

using lumo::net::data::fight::FightReport;
using lumo::ui::displays::fight::FightPage;
using runtime::Ref;

namespace {

class FightPageTest : public testing_support::PageTest {
protected:
    // Stand-ins for the page's face icons: a battle made without cells would skip every action.
    static lumo::skills::battle::CellGrid cellsFor(const FightReport& report)
    {
        lumo::skills::battle::CellGrid grid;
        for (const auto& round : report.rounds)
            for (int side = 0; side < 2; ++side) {
                grid[side].emplace_back();
                for (size_t i = 0; i < (side == 0 ? round->team1 : round->team2)->members.size(); ++i)
                    grid[side].back().push_back(runtime::make<engine::display::Sprite>());
            }
        return grid;
    }

    // The report of a fixture fight, its clips written to storage as the pack will hold them
    // (the pack's own face atlases stand).
    Ref<FightReport> fight(int n)
    {
        std::ifstream in(testing_support::sourcePath("fixtures/server/world/fights/" + std::to_string(n) + ".json"));
        std::stringstream text;
        text << in.rdbuf();
        auto report = runtime::make<FightReport>();
        report->fromObject(runtime::JSON::parse(text.str()));
        skills_test::PackWriter pack;
        pack.root = dir.path();
        pack.atlases = false;
        auto battle = runtime::make<lumo::skills::Battle>(lumo::skills::Battle::Rounds(report->rounds.begin(), report->rounds.end()),
            nullptr, cellsFor(*report));
        for (const auto& round : battle->rounds())
            pack.writeNeeds(round->resNeedVec());
        pack.writeNeeds({ { 2, lumo::skills::battle::BattleRes::resUrlTotalDamageXml() },
            { 3, lumo::skills::battle::BattleRes::resUrlTotalDamagePng() } });
        battle->clear();
        return report;
    }
};

TEST_F(FightPageTest, PlaysEveryRoundOfAReportAndEndsOnTheResultPage)
{
    auto report = fight(5);
    ui()->createFightView(runtime::Value(report));
    ASSERT_TRUE(waitFor([&] { return page<FightPage>() && page<FightPage>()->battle(); }));
    auto fightPage = page<FightPage>();
    EXPECT_EQ(fightPage->roundShown(), 0);
    EXPECT_EQ(fightPage->_rolePanel->numChildren(), 2) << "two fighters left, none right";
    ASSERT_TRUE(waitFor([&] { return fightPage->roundShown() == 1; }));
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0701"; })) << "the bad fight ends on the result page";
}

}
