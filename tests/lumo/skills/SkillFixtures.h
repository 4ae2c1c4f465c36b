#pragma once

// Skills under test: a 640 x 960 headless engine, a drawing layer on its stage, two fighter
// cells, and the battle's files written under the application folder as the placeholder pack
// would hold them (clip documents with every placeholder name, atlases of named regions).

#include <set>
#include <string>
#include <vector>

#include "../common/AtlasFixtures.h"
#include "../common/DatFixtures.h"
#include "../common/EngineFixture.h"
#include "../../vexil/ClipDocFixtures.h"
#include "BattlePack.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/ScreenRatios.h"
#include "lumo/common/Constants.h"
#include "lumo/skills/base/SkillBase.h"
#include "lumo/skills/battle/BattleRes.h"
#include "lumo/skills/battle/BattleResNeed.h"
#include "lumo/ui/fonts/FontManager.h"
#include "support/TempDir.h"

namespace skills_test {

class SkillTest : public common_test::EngineTest {
protected:
    void SetUp() override
    {
        stageWidth = 640;
        stageHeight = 960;
        EngineTest::SetUp();
        lumo::common::Constants::setStageWidth(640);
        lumo::common::Constants::StageHeight = 960;
        lumo::common::Constants::refreshRatioScreen();
        engine::display::ScreenRatios::RationScreenWidth = lumo::common::Constants::RationScreenWidth;
        engine::display::ScreenRatios::RationScreenHeight = lumo::common::Constants::RationScreenHeight;
        runtime::Value table = runtime::Value::newObject();
        for (int face : faces)
            table.set(std::to_string(face), common_test::json(("{\"body\":{\"texture\":\"Face_" + std::to_string(face)
                + "_body\"},\"icon\":{\"texture\":\"Face_" + std::to_string(face) + "_icon\"}}").c_str()));
        common_test::writeTable(dir / "app", "Face", table);
        pack.root = dir / "app";
        layer = runtime::make<engine::display::Sprite>();
        engine->stage()->addChild(layer);
        for (int i = 0; i < 2; ++i) {
            auto cell = runtime::make<engine::display::Sprite>();
            cell->setX(100 + 300 * i);
            cell->setY(200 + 100 * i);
            engine->stage()->addChild(cell);
            cells.push_back(cell);
        }
    }
    void TearDown() override
    {
        lumo::ui::fonts::FontManager::forgetForTests();
        EngineTest::TearDown();
    }

    // One 60 fps step of the engine's juggler; with `turns`, also of the loop (file completions,
    // timers), whose turns also present the stage and so cost far more.
    void step(int frames = 1, bool turns = false)
    {
        for (int i = 0; i < frames; ++i) {
            if (turns)
                loop().advance(1000.0 / 60);
            engine->juggler()->advanceTime(1.0 / 60);
        }
    }
    template <class P>
    bool stepUntil(P done, int maxFrames, bool turns = false)
    {
        for (int i = 0; i < maxFrames; ++i) {
            if (done())
                return true;
            step(1, turns);
        }
        return done();
    }

    void writeFile(const std::string& relative, const std::string& content) { pack.writeFile(relative, content); }
    void writeNeeds(const lumo::skills::battle::ResNeedList& needs) { pack.writeNeeds(needs); }
    void writeClip(const std::string& base, int frames) { pack.writeClip(base, frames); }

    // Sets a skill up as a round sets up a single-target action of team `direction`.
    void aim(const runtime::Ref<lumo::skills::base::SkillBase>& skill, int direction, int damage, int effect)
    {
        skill->setDirection(direction);
        skill->setContainer(layer);
        skill->setTargetRole(cells[direction - 1]);
        skill->setFaceRole(1001);
        skill->initVecEnemy(1);
        skill->setTargetEnemy(cells[2 - direction]);
        skill->addEnemyFaceDamageAt(1002, damage, 0, effect);
    }

    // Loads the requirements into a new resource set, as the battle does before it plays.
    runtime::Ref<lumo::skills::battle::BattleRes> load(const lumo::skills::battle::ResNeedList& needs)
    {
        if (!fromPack)
            writeNeeds(needs);
        auto res = runtime::make<lumo::skills::battle::BattleRes>();
        for (const auto& need : needs)
            if (!need.resUrl.empty())
                res->addRes(need.type, need.resUrl);
        bool ready = false;
        res->setOkFunc([&ready] { ready = true; });
        res->startLoad();
        EXPECT_TRUE(stepUntil([&] { return ready; }, 2000, true)) << "resources never ready";
        res->setOkFunc(nullptr);
        return res;
    }

    runtime::Ref<engine::display::Sprite> layer;
    std::vector<runtime::Ref<engine::display::Sprite>> cells;
    PackWriter pack;
    // Read the battle's files from the built resource pack instead of writing them.
    bool fromPack = false;
    std::set<int>& faces = pack.faces;
    std::set<std::string>& written = pack.written;
};

}
