// The shell equip page "0505": picking a row, OK with and without a pick, the practice
// placeholder, and a page opened without its slot.

#include <gtest/gtest.h>

#include "ShellTestBase.h"
#include "engine/text/TextField.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/components/PointRadioBox.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/displays/entry/EntryGolden.h"
#include "lumo/ui/displays/rendao/RenDaoItem.h"
#include "lumo/ui/displays/rendao/RenDaoManager.h"
#include "lumo/ui/displays/rendao/RenDaoSelectPage.h"
#include "toolkit/data/ListCollection.h"

using lumo::ui::displays::rendao::RenDaoItem;
using lumo::ui::displays::rendao::RenDaoSelectListRender;
using lumo::ui::displays::rendao::RenDaoSelectPage;
using runtime::Value;

namespace {

// Drives the equip page with taps: a test stores the panel's shells, opens the page for a team
// member and a slot, reads the drawn rows back, then checks the request sent and the page that
// follows. Member and slot reach the page through state shared on the center, not through the open
// call, so open() writes them before "0505" opens. Row pointers are borrowed from the live list,
// so rows() has to be called again after the list's data changes.
class RenDaoSelectPageTest : public shell_test::ShellTestBase {
protected:
    lumo::ui::displays::rendao::RenDaoManager& shells() { return *center()->rendaoData; }

    // Returns null when the page did not come up: the wait's predicate tests p first, and its
    // result is not checked here, so callers assert the page themselves. A slot of -1 stands for a
    // page opened without one.
    runtime::Ref<RenDaoSelectPage> open(int32_t member, int32_t slot)
    {
        center()->roleData->selectRolePos = member;
        shells().pos = slot;
        EXPECT_TRUE(openPage("0505"));
        auto p = page<RenDaoSelectPage>();
        waitFor([&] { return p && p->atlasLoadComplete() && p->list(); });
        frames(3);
        return p;
    }
    std::vector<RenDaoSelectListRender*> rows(RenDaoSelectPage& p)
    {
        // Rows exist once the list has laid itself out, so frames run before its children are
        // read.
        frames(2);
        std::vector<RenDaoSelectListRender*> out;
        auto* list = p.list();
        for (int32_t i = 0; list && i < list->viewPort()->numChildren(); ++i) {
            if (auto* row = dynamic_cast<RenDaoSelectListRender*>(list->viewPort()->getChildAt(i).get()))
                out.push_back(row);
        }
        // Child order in the view port is not relied on; sorting by index makes drawn[0] the first
        // list item.
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->index() < b->index(); });
        return out;
    }
};

TEST_F(RenDaoSelectPageTest, ATapSelectsARowASecondClearsItAndOkSendsOnlyWithAPick)
{
    storePanel({ shell("a", 26000001, 5), shell("b", 26000002) });
    auto p = open(2, 1);
    ASSERT_TRUE(p);
    // Stored shells show at once, without asking.
    EXPECT_TRUE(sentOf(32, 1).empty());
    auto drawn = rows(*p);
    ASSERT_EQ(drawn.size(), 2u);
    tapOn(*drawn[0]->check());
    EXPECT_EQ(p->list()->selectedIndex(), 0);
    EXPECT_TRUE(drawn[0]->check()->selected());
    tapOn(*drawn[0]->check());
    EXPECT_EQ(p->list()->selectedIndex(), -1);
    EXPECT_FALSE(drawn[0]->check()->selected());

    tapOn(*drawn[1]->check());
    // The uid is copied before OK is tapped, because OK leaves the page and the row may not
    // outlive it.
    const std::string picked = drawn[1]->record()->uid;
    tapOn(*p->okButton());
    auto sent = sentOf(9, 8);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["teamMember"].toInt32(), 2);
    EXPECT_EQ(sent[0]["spiritPos"].toInt32(), 1);
    EXPECT_EQ(sent[0]["uid"].toString(), picked);
    EXPECT_FALSE(center()->teamData->curTeamView);
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "02"; }));
}

TEST_F(RenDaoSelectPageTest, OkWithoutAPickOrWithoutASlotSendsNothingAndReturns)
{
    // Each pass breaks one condition: slot 1 has a place but no pick, slot -1 has a pick but no
    // place. Both must return to "02" without a request.
    for (int32_t slot : { 1, -1 }) {
        storePanel({ shell("a", 26000001) });
        auto p = open(0, slot);
        ASSERT_TRUE(p);
        if (slot < 0)
            tapOn(*rows(*p)[0]->check());
        tapOn(*p->okButton());
        EXPECT_TRUE(sentOf(9, 8).empty()) << slot;
        EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "02"; })) << slot;
    }
}

TEST_F(RenDaoSelectPageTest, RowsShowWearerAndBonusesAtTheShellsLevel)
{
    storePanel({ shell("a", 26000001, 5), shell("w", 26000003, 2, 0, 0, 1) });
    auto p = open(0, 0);
    auto drawn = rows(*p);
    ASSERT_EQ(drawn.size(), 2u);
    for (auto* row : drawn) {
        if (row->record()->uid == "a") {
            // This shell starts at 10 and gains 2 per level, so level 5 shows 10 + 4 * 2 = 18.
            EXPECT_EQ(row->bonus(0)->text(), "+18");
            EXPECT_EQ(row->wearerField()->text(), "");
        } else {
            // A two-attribute shell gains 5 and 7 per level; from 10 and 20 at level 1, level 2
            // gives 15 and 27.
            EXPECT_EQ(row->bonus(0)->text(), "+15");
            EXPECT_EQ(row->bonus(1)->text(), "+27");
        }
    }
    // The same record again does not rebuild the row.
    auto* check = drawn[0]->check();
    drawn[0]->setData(Value(drawn[0]->record()));
    EXPECT_EQ(drawn[0]->check(), check);
}

TEST_F(RenDaoSelectPageTest, ThePracticePlaceholderOnlyLeadsToThePracticeTab)
{
    storePanel({ shell("a", 26000001) });
    auto p = open(0, 0);
    auto placeholder = runtime::make<RenDaoItem>();
    placeholder->uid = RenDaoSelectListRender::PRACTICE_PLACEHOLDER;
    placeholder->atlas = p->getAtlas(RenDaoSelectPage::ATLAS);
    // The placeholder goes in at index 0, so after sorting it is drawn[0], ahead of the stored
    // shell.
    p->list()->dataProvider()->addItemAt(Value(placeholder), 0);
    auto drawn = rows(*p);
    ASSERT_FALSE(drawn.empty());
    ASSERT_TRUE(drawn[0]->practiceButton());
    EXPECT_EQ(drawn[0]->check(), nullptr);
    EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "equip_practice_row", "lumo/golden/rendao"), "");
    if (!center()->player)
        center()->player = runtime::make<lumo::net::data::player::PlayerData>();
    center()->player->level = 20;
    // Starts on another tab, so the 0 checked below can only come from the tap.
    shells().tabSelect = 2;
    tapOn(*drawn[0]->practiceButton());
    EXPECT_EQ(shells().tabSelect, 0);
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0503"; }));
}

}
