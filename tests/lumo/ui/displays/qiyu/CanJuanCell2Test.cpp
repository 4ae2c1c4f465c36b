// The fight hub's fragment pages: the held kinds against those needed, the kind icon, the rob
// button turning into the merge button, and the skill-count badge.

#include <gtest/gtest.h>

#include "engine/text/TextField.h"
#include "engine/display/Stage.h"
#include "lumo/net/data/canjuan/CanjuanSkill.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/data/CanJuanDataManager.h"
#include "lumo/ui/data/QiYuDataManager.h"
#include "lumo/ui/displays/fire/FirePage.h"
#include "lumo/ui/displays/qiyu/CanJuanCell2.h"
#include "support/ManagerTest.h"

using lumo::ui::displays::qiyu::CanJuanCell2;
using lumo::ui::displays::qiyu::SuiPianCell;

namespace {

TEST(SuiPianCellCounts, KindsCountOnlyWithPiecesAndTheKindIconFollowsTheTable)
{
    // Entries with a count above 0 are counted, not the pieces themselves: counts 2, 0 and 1 give
    // 2 kinds, not 3. A missing list, or a value that is no list, gives 0.
    const std::pair<const char*, int32_t> held[] = {
        { R"({"canjuans":[{"count":2},{"count":0},{"count":1}]})", 2 },
        { R"({"canjuans":[]})", 0 },
        { R"({"canjuans":"bad"})", 0 },
        { R"({})", 0 },
    };
    for (auto& [json, count] : held)
        EXPECT_EQ(SuiPianCell::heldKinds(runtime::JSON::parse(json)), count) << json;
    // A fruitType of 0 means no icon, while a missing fruitType falls back to icon_1, so the two
    // cases must not be merged.
    const std::pair<const char*, const char*> icons[] = {
        { R"({"fruitType":2})", "icon_2" },
        { R"({"fruitType":0})", "" },
        { R"({})", "icon_1" },
    };
    for (auto& [json, icon] : icons)
        EXPECT_EQ(SuiPianCell::kindIcon(runtime::JSON::parse(json)), icon) << json;
}

class CanJuanCell2Test : public testing_support::ManagerTest {
protected:
    // Prepares the player and the skills before the page opens, then moves the hub to its second
    // cell, which is the page under test. The early return is needed because a fatal failure in
    // the base SetUp ends only that function, and the lines after it would run on a half-made
    // fixture.
    void SetUp() override
    {
        ManagerTest::SetUp();
        if (HasFatalFailure())
            return;
        if (!center()->player)
            center()->player = runtime::make<lumo::net::data::player::PlayerData>();
        center()->player->level = 12;
        // 21010001 needs three kinds; 21010005 two; 21019999 has no table record.
        serverPush(6, 3, R"({"skills":[{"skill_id":21010001,"skill_count":0,"canjuan":[{"id":1,"count":2},{"id":2,"count":0},{"id":3,"count":1}]},
            {"skill_id":21019999},{"skill_id":21010005,"skill_count":2,"canjuan":[{"id":1,"count":1},{"id":2,"count":1}]}]})");
        // The push above comes first so that the page finds its skills when it is built.
        ASSERT_TRUE(openPage("09"));
        settle();
        auto hub = page<lumo::ui::displays::fire::FirePage>();
        ASSERT_EQ(hub->cellCount(), 2);
        // The fragment page sits at index 1 of the hub. It is switched to before its build is
        // waited for.
        hub->onPageChanged(1);
        page_ = std::dynamic_pointer_cast<CanJuanCell2>(hub->cellAt(1));
        ASSERT_TRUE(page_);
        ASSERT_TRUE(waitFor([&] { return page_->built(); }));
        // Three skills were pushed but two cells are expected: the one without a table record is
        // dropped, not shown empty.
        ASSERT_EQ(page_->cells().size(), 2u);
    }
    void TearDown() override
    {
        // The page reference is let go before the base class takes the application down, so the
        // fixture does not keep the page alive past it.
        page_ = nullptr;
        // pageHeight is static and outlives the test; resetting it keeps one test's page size from
        // carrying over into the next.
        lumo::ui::data::QiYuDataManager::pageHeight = NAN;
        ManagerTest::TearDown();
    }
    // Hands one skill record straight to the page, which has to find the matching cell by
    // skill_id.
    void update(const char* json)
    {
        page_->setData("", runtime::Value(record(json)));
    }
    static runtime::Ref<lumo::net::data::canjuan::CanjuanSkill> record(const char* json)
    {
        auto skill = runtime::make<lumo::net::data::canjuan::CanjuanSkill>();
        skill->fromObject(runtime::JSON::parse(json));
        return skill;
    }
    runtime::Ref<CanJuanCell2> page_;
};

TEST_F(CanJuanCell2Test, TheLastMissingKindTurnsRobIntoMergeAndTheBadgeFollowsTheCount)
{
    // Cells follow the order of the push with the unknown skill left out, so index 0 is 21010001
    // and index 1 is 21010005. Both references are kept through the updates below, which therefore
    // have to change the existing cells and not replace them.
    auto short_ = page_->cells()[0], full = page_->cells()[1];
    // Counts 2, 0 and 1 make two held kinds of the three needed. The second cell holds both of its
    // kinds, which is enough to offer the merge.
    EXPECT_EQ(short_->countField()->text(), "2/3");
    EXPECT_FALSE(short_->merging());
    EXPECT_FALSE(short_->skillCountField()) << "no badge at skill count 0";
    EXPECT_EQ(full->countField()->text(), "2/2");
    EXPECT_TRUE(full->merging());
    EXPECT_EQ(full->skillCountField()->text(), "2");

    // Only the count of piece 2 goes from 0 to 1, which completes the third kind. The skill count
    // rises from 0 to 3 in the same record, so a badge has to appear where there was none.
    update(R"({"skill_id":21010001,"skill_count":3,"canjuan":[{"id":1,"count":2},{"id":2,"count":1},{"id":3,"count":1}]})");
    EXPECT_EQ(short_->countField()->text(), "3/3");
    EXPECT_TRUE(short_->merging());
    EXPECT_EQ(short_->skillCountField()->text(), "3");
    // Going back to 0 must remove the badge's background along with its number, or an empty badge
    // would stay on the cell.
    update(R"({"skill_id":21010001,"skill_count":0,"canjuan":[]})");
    EXPECT_FALSE(short_->skillCountField());
    EXPECT_FALSE(short_->piece("badgeBg"));
    // A skill of no page changes nothing.
    update(R"({"skill_id":21010004,"skill_count":9})");
    EXPECT_EQ(full->skillCountField()->text(), "2");

}

TEST_F(CanJuanCell2Test, RobOpensTheOwnersOfThatSkillWithItsCounts)
{
    auto short_ = page_->cells()[0];
    frames(2);
    // The bounds are taken in stage coordinates because tap works on the stage, and the middle of
    // the button is tapped. The frames before it let the layout settle, so the position is
    // current.
    auto bounds = short_->button()->getBounds(engine->stage().get());
    tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0401"; }, 5000));
    auto& fragments = *center()->canjuanData;
    // The tapped skill and its 2 of 3 kinds are left in the shared fragment data, where the owners
    // page reads the skill id for its query.
    EXPECT_EQ(fragments.selectSkillId, 21010001);
    EXPECT_EQ(fragments.curSkillGot, 2);
    EXPECT_EQ(fragments.curSkillTotal, 3);
}

}
