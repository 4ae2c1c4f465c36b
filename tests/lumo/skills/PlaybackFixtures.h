#pragma once

// Playback of whole fights without resource files unless a test writes them: a skill then
// ends on the frame after it starts, enough to follow the order, the pacing and the reports.

#include <string>
#include <utility>
#include <vector>

#include "SkillFixtures.h"
#include "lumo/skills/battle/BattleOneRound.h"
#include "runtime/JSON.h"

namespace skills_test {

// `Report` read from the text of its rounds (after `head`), `BattleT` playing it over a grid
// of `perSide` cells a side for each of three rounds, and every skill's and round's end
// written into `events`.
template <class Report, class BattleT, class Rounds>
class PlaybackTest : public SkillTest {
protected:
    PlaybackTest(std::string head, int perSide) : _head(std::move(head)), _perSide(perSide) {}

    runtime::Ref<Report> report(const std::string& rounds)
    {
        auto fight = runtime::make<Report>();
        EXPECT_TRUE(fight->fromObject(runtime::JSON::parse(_head + rounds + "}")));
        return fight;
    }
    lumo::skills::battle::CellGrid grid()
    {
        lumo::skills::battle::CellGrid cellsOf;
        for (auto& side : cellsOf)
            for (int r = 0; r < 3; ++r) {
                side.emplace_back();
                for (int p = 0; p < _perSide; ++p) {
                    auto cell = runtime::make<engine::display::Sprite>();
                    engine->stage()->addChild(cell);
                    side.back().push_back(cell);
                }
            }
        return cellsOf;
    }
    runtime::Ref<BattleT> battle(const runtime::Ref<Report>& fight, lumo::skills::battle::CellGrid cellsOf)
    {
        Rounds rounds(fight->rounds.begin(), fight->rounds.end());
        auto b = runtime::make<BattleT>(rounds, layer, std::move(cellsOf));
        b->setSkillOverFunc([this](int r, int i) { events.push_back("skill " + std::to_string(r) + "." + std::to_string(i)); });
        b->setRoundOverFunc([this](int r) { events.push_back("round " + std::to_string(r)); });
        return b;
    }

    std::vector<std::string> events;

private:
    std::string _head;
    int _perSide;
};

}
