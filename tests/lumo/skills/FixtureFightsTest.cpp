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

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

using lumo::net::data::fight::FightReport;
using lumo::skills::Battle;
using runtime::Ref;

namespace {

class FixtureFights : public skills_test::SkillTest {
protected:
    Ref<FightReport> read(const std::string& name) { return skills_test::fixtureFight(name); }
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

// Each fight loads, plays every round to its end in order (the broken one too), and fights 1 to 4
// between them play every class of the registry.
TEST_F(FixtureFights, EveryFightEndsItsRoundsInOrder)
{
    lumo::common::VQGameSetting::getInstance().setClickBuffOpen(true);
    std::set<std::string> played;
    for (const char* name : { "1", "2", "3", "4", "5", "broken_actions" }) {
        SCOPED_TRACE(std::string("fight ") + name);
        auto report = read(name);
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

// Every fight report a reply of the world takes in is one the player watches: each action has
// its skill, its caster and its target among the fighters the fight page shows (one cell per
// member of the first rounds, at most three, that the result counts), so none plays nothing.
// The broken report answers only the campaign's mission 99, which no page offers: a scenario
// sends it to show that such a report still ends.
TEST_F(FixtureFights, EveryFightTheWorldServesPlaysEveryAction)
{
    const std::filesystem::path world = testing_support::sourcePath("fixtures/server/world");
    const std::regex reference(R"re("\$file"\s*:\s*"fights/([^"]+)\.json")re");
    std::set<std::string> served;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(world)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json"
            || entry.path().parent_path().filename() == "fights")
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string body = text.str();
        for (std::sregex_iterator it(body.begin(), body.end(), reference), end; it != end; ++it)
            served.insert((*it)[1]);
    }
    ASSERT_TRUE(served.count("5") && served.count("dungeon")) << "the campaign's and the dungeon's fights are served";
    ASSERT_TRUE(served.erase("broken_actions"));
    for (const auto& name : served) {
        SCOPED_TRACE("fight " + name);
        auto report = read(name);
        ASSERT_FALSE(report->rounds.empty());
        const size_t shown = std::min<size_t>({ size_t(report->result ? std::max(0, report->result->round) : 0), 3, report->rounds.size() });
        Battle::Rounds rounds(report->rounds.begin(), report->rounds.begin() + shown);
        auto battle = runtime::make<Battle>(std::move(rounds), layer, grid(report));
        for (size_t r = 0; r < battle->rounds().size(); ++r)
            for (const auto& skill : battle->rounds()[r]->queued())
                EXPECT_NE(skill->className(), "lumo.skills.battle::SkippedAction") << "an action of round " << r << " plays nothing";
        battle->clear();
    }
}

}
