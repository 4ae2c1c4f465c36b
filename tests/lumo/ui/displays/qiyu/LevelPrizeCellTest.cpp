// The level-prize cell: nine rows, their buttons by level and record, and claims.

#include <algorithm>

#include "engine/display/Stage.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/huodong/LevelPrizeGainRes.h"
#include "lumo/net/data/huodong/LevelPrizeQueryRes.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/entry/EntryGolden.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/qiyu/LevelPrizeCell.h"
#include "lumo/ui/displays/qiyu/LevelPrizeElementRender.h"
#include "runtime/JSON.h"

using lumo::game::dataCenter::ClientDataType;
using lumo::ui::displays::qiyu::LevelPrizeCell;
using lumo::ui::displays::qiyu::LevelPrizeElementRender;

namespace {

class LevelPrizeCellTest : public dialog_test::DialogTest {
protected:
    // The cell gets neither level nor record through setData here, so both have to be in place
    // before it is built: the level on the hub's player, the record in the store. claimed is a
    // JSON array of levels, such as "[5]".
    runtime::Ref<LevelPrizeCell> shown(int32_t level, const char* claimed)
    {
        auto player = runtime::make<lumo::net::data::player::PlayerData>();
        player->level = level;
        hub()->data()->player = player;
        auto record = runtime::make<lumo::net::data::huodong::LevelPrizeQueryRes>();
        record->fromObject(runtime::JSON::parse(std::string(R"({"levels": )") + claimed + "}"));
        lumo::ui::data::support::store(ClientDataType::LEVEL_PRIZE_DATA, runtime::Value(record));
        auto cell = runtime::make<LevelPrizeCell>();
        engine->stage()->addChild(cell);
        cell->createUIWidthData();
        EXPECT_TRUE(waitFor([&] { return cell->built(); }, 5000));
        return cell;
    }
    // Per row: "-" no button, "on" enabled, "off" disabled, "hidden".
    static std::vector<std::string> buttons(const LevelPrizeCell& cell)
    {
        // One state for each cell, in the order of cells(), so that a whole list can be compared
        // at once.
        std::vector<std::string> states;
        for (const auto& row : cell.cells()) {
            const auto& btn = row->btn();
            // Rows scrolled out of view are hidden by the list, not by a claim.
            bool hidden = btn && btn->scrollVisible() && !btn->visible();
            // The missing button is ruled out first, since the other tests read through the
            // pointer. Hidden comes before enabled, because a button out of sight may still have
            // either state.
            states.push_back(!btn ? "-" : hidden ? "hidden" : btn->isEnabled() ? "on" : "off");
        }
        return states;
    }
};

TEST(LevelPrizeRules, IconsMarksAndGap)
{
    // The first three ids have icons of their own; from 4 to 9 all share "icon_4". Only ids 1 and
    // 3 carry a VIP mark.
    const char* icons[] = { "icon_1", "icon_2", "icon_3", "icon_4", "icon_4", "icon_4", "icon_4", "icon_4", "icon_4" };
    for (int32_t id = 1; id <= 9; ++id) {
        EXPECT_EQ(LevelPrizeElementRender::levelIcon(id), icons[id - 1]) << id;
        EXPECT_EQ(LevelPrizeElementRender::vipMark(id), id == 1 ? "v1" : id == 3 ? "v2" : "") << id;
    }
    EXPECT_NEAR(LevelPrizeCell::gapFor(700, 1), 113.0 / 6, 1e-9);
}

TEST_F(LevelPrizeCellTest, ButtonsFollowThePlayersLevelAndTheClaimedLevels)
{
    // Level 2 is below even the first row's level, so all nine buttons are there but disabled.
    auto low = shown(2, "[]");
    ASSERT_EQ(low->cells().size(), 9u);
    EXPECT_EQ(buttons(*low), std::vector<std::string>(9, "off"));
    showAlone(*low);
    frames(2);
    EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "level_prizes_low", "lumo/golden/activities"), "");
    // The first cell leaves the stage before the second is built for another level, so the two do
    // not stand over each other.
    low->removeFromParent(true);
    // Level 10 reaches the first three rows. The second is level 5, which the record already lists
    // as claimed, so it is built with no button at all.
    auto cell = shown(10, "[5]");
    EXPECT_EQ(buttons(*cell), (std::vector<std::string> { "on", "-", "on", "off", "off", "off", "off", "off", "off" }));
    // Rows stand one gap apart.
    double u = lumo::common::Constants::uiScale();
    // The second row starts one row height, 116 units times the scale, plus one gap below the
    // first.
    EXPECT_NEAR(cell->cells()[1]->y(), 116 * u + cell->gap(), 1e-6);
}

TEST_F(LevelPrizeCellTest, AClaimSendsTheLevelAndItsReplyHidesOnlyThatButton)
{
    connect();
    auto cell = shown(10, "[]");
    ASSERT_EQ(cell->cells().size(), 9u);
    tapOn(*cell->cells()[1]->btn());
    // The first matching request settles the answer: it must carry level 5, the second row's
    // level, and not the row's index or number. Any other level keeps the condition false until
    // the wait fails.
    ASSERT_TRUE(waitFor([&] {
        for (auto& request : server.requestsTo("cmd.php")) {
            if (request.queryValue("moduleId") == "19" && request.queryValue("actId") == "2")
                return runtime::JSON::parse(request.formValue("data"))["level"].toInt32() == 5;
        }
        return false;
    }));
    auto res = runtime::make<lumo::net::data::huodong::LevelPrizeGainRes>();
    res->level = 5;
    res->suc = true;
    cell->setData(ClientDataType::LEVEL_GAIN_RES.name, runtime::Value(res));
    // A claim answered while the cell is shown hides the button that is already there, hence
    // "hidden" where a row built as claimed has "-". The rows around it keep their states.
    EXPECT_EQ(buttons(*cell), (std::vector<std::string> { "on", "hidden", "on", "off", "off", "off", "off", "off", "off" }));
    // Released and rebuilt from the stored record, which the manager keeps.
    cell->removeDisExceptData();
    EXPECT_TRUE(cell->cells().empty());
    cell->createUIWidthData();
    // The count shows only that the rows come back from the store, with no further setData.
    EXPECT_EQ(cell->cells().size(), 9u);
}

}
