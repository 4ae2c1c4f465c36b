#include <gtest/gtest.h>

#include "FixtureFight.h"
#include "SkillFixtures.h"
#include "lumo/common/VQGameSetting.h"
#include "lumo/net/data/fight/FightReport.h"
#include "lumo/net/data/fight/FightReportRound.h"
#include "lumo/net/data/fight/FightTeam.h"
#include "lumo/skills/Battle.h"
#include "lumo/skills/battle/BattleSkillFactory.h"
#include "lumo/skills/fullScreenSkills/SkillFullScreenGroup.h"
#include "lumo/skills/smartSkills/SkillSmartGroup.h"
#include "runtime/JSON.h"
#include "support/ManualLoop.h"
#include "support/StrictMode.h"

using lumo::net::data::fight::FightReport;
using lumo::skills::Battle;
using runtime::Ref;

namespace {

class FixtureFights : public skills_test::SkillTest {
protected:
    Ref<FightReport> read(int n)
    { return skills_test::fixtureFight(n); }
    // One cell per member of each side of each round, as the fight page gives them.
    lumo::skills::battle::CellGrid grid(const Ref<FightReport>& report)
    {
        lumo::skills::battle::CellGrid cellsOf;
        for (const auto& round : report->rounds) {
            for (int side = 0; side < 2; ++side) {
                cellsOf[side].emplace_back();
                for (size_t i = 0; i < (side == 0 ? round->team1 : round->team2)->members.size(); ++i) {
                    auto cell = runtime::make<engine::display::Sprite>();
                    engine->stage()->addChild(cell);
                    cellsOf[side].back().push_back(cell);
                }
            }
        }
        return cellsOf;
    }
};

// Each fight loads, plays every round to its end in order (the bad one too), and fights 1 to 4
// between them play every class of the registry.
TEST_F(FixtureFights, EveryFightEndsItsRoundsInOrder)
{
    lumo::common::VQGameSetting::getInstance().setClickBuffOpen(true);
    std::set<std::string> played;
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE("fight " + std::to_string(n));
        auto report = read(n);
        ASSERT_FALSE(report->rounds.empty());
        auto battle = runtime::make<Battle>(Battle::Rounds(report->rounds.begin(), report->rounds.end()), layer, grid(report));
        for (const auto& round : battle->rounds()) {
            writeNeeds(round->resNeedVec());
            for (const auto& skill : round->queued()) {
                played.insert(skill->className());
                if (auto smart = std::dynamic_pointer_cast<lumo::skills::smartSkills::SkillSmartGroup>(skill))
                    played.insert(smart->skill()->className());
                if (auto full = std::dynamic_pointer_cast<lumo::skills::fullScreenSkills::SkillFullScreenGroup>(skill))
                    played.insert(full->skill()->className());
            }
        }
        writeNeeds({ { 2, lumo::skills::battle::BattleRes::resUrlTotalDamageXml() },
            { 3, lumo::skills::battle::BattleRes::resUrlTotalDamagePng() } });
        bool ready = false;
        {
            testing_support::StrictModeScope strict;
            battle->loadRes([&] { ready = true; });
            ASSERT_TRUE(stepUntil([&] { return ready; }, 5000, true));
        }
        std::vector<int> overs;
        int skillOvers = 0;
        battle->setSkillOverFunc([&](int, int) { ++skillOvers; });
        battle->setRoundOverFunc([&](int round) {
            overs.push_back(round);
            battle->start(round + 1);
        });
        battle->start(0);
        std::vector<int> all;
        for (int r = 0; r < battle->roundNum(); ++r)
            all.push_back(r);
        EXPECT_TRUE(stepUntil([&] { return overs.size() == all.size(); }, 60 * 60 * 10)) << "the fight never ended";
        EXPECT_EQ(overs, all);
        size_t actions = 0;
        for (const auto& round : report->rounds)
            actions += round->isSpecial ? 1 : round->fight.size();
        EXPECT_EQ(static_cast<size_t>(skillOvers), actions);
        battle->clear();
        EXPECT_EQ(layer->numChildren(), 0);
    }
    for (const auto& row : lumo::skills::battle::BattleSkillFactory::SkillList())
        EXPECT_TRUE(played.count(row.cls->name)) << row.cls->name << " is in no fixture fight";
}

}
