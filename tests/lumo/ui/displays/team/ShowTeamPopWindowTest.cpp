/*
 * Opens the pop-up that shows another player's crew and checks what it builds from that crew's
 * record. One helper parses the record, shows the window and runs a few frames; the tests then
 * read the strip, the card pages and the formation card. The window shares state with the team
 * data manager, which holds the flag for an open pop-up and the switch for its view, so the tests
 * close the window before they end.
 */
#include <gtest/gtest.h>

#include "lumo/net/data/player/TeamData.h"
#include "engine/text/TextField.h"
#include "lumo/ui/components/EquipCell.h"
#include "lumo/ui/components/VQLayerPageList.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/displays/pop/ShowTeamPopWindow.h"
#include "lumo/ui/displays/subTeam/SubTeamCellRender.h"
#include "lumo/ui/displays/team/CrewTest.h"
#include "lumo/ui/displays/team/TeamRoleCellRender.h"
#include "runtime/JSON.h"
#include "toolkit/data/ListCollection.h"

using lumo::net::data::player::TeamData;
namespace pop = lumo::ui::displays::pop;

namespace {

class ShowTeamPopWindow : public crew_test::CrewTest {
protected:
    // formation goes in before the record's closing brace, so it is empty or begins with a comma.
    // The three members are fixed, and member 0 alone has a skill and a piece of equipment.
    runtime::Ref<pop::ShowTeamPopWindow> show(const std::string& formation)
    {
        auto team = runtime::make<TeamData>();
        team->fromObject(runtime::JSON::parse(R"({"members": [
            {"teamMember": 0, "total_shenjia": 10, "role": {"role_id": 10010001, "level": 30},
             "skills": [{"itemid": 21010001, "memberPos": 0, "level": 3}], "equips": [{"itemid": 22010001, "strength": 4}]},
            {"teamMember": 1, "total_shenjia": 20, "role": {"role_id": 10010002, "level": 20}},
            {"teamMember": 2, "total_shenjia": 30, "role": {"role_id": 10010003, "level": 10}}],
            "chengJiu": [{"id": 101, "level": 1, "available": true}])" + formation + "}"));
        auto window = runtime::make<pop::ShowTeamPopWindow>(team);
        EXPECT_TRUE(showPopUp(window));
        frames(3);
        return window;
    }
};

}

TEST_F(ShowTeamPopWindow, TheStripAndPagesFollowTheOtherCrewsFormation)
{
    struct Case {
        const char* formation;
        int32_t items;
        bool subTeam;
    };
    // Three members and one further page make 4 items, whether the formation is absent or closed.
    // An open formation adds its own card, which makes 5.
    const Case cases[] = { { "", 4, false }, { R"(, "formation": {"open": 0})", 4, false },
        { R"(, "formation": {"open": 1, "formStates": [1, 10010002]})", 5, true } };
    for (const auto& c : cases) {
        auto window = show(c.formation);
        ASSERT_TRUE(window->headList() && window->listLayer()) << c.formation;
        EXPECT_EQ(window->headList()->dataProvider()->length(), c.items) << c.formation;
        EXPECT_EQ(window->listLayer()->cells().size(), size_t(c.items)) << c.formation;
        EXPECT_EQ(window->subTeamCell() != nullptr, c.subTeam) << c.formation;
        if (c.subTeam) {
            EXPECT_FALSE(window->subTeamCell()->isMe());
        }
        // The flag lives in the shared manager, not in the window. It must be set while the pop-up
        // shows and fall back after closing, or the next round would start from a stale value.
        EXPECT_TRUE(hub()->data()->teamData->isOtherTeamPop);
        window->closeWindow();
        frames(2);
        EXPECT_FALSE(hub()->data()->teamData->isOtherTeamPop);
    }
}

TEST_F(ShowTeamPopWindow, AViewSwitchFlipsEveryMemberCardButNotTheOwnCrewsView)
{
    auto window = show("");
    // Both views are read before the switch, so the test does not depend on which one is the
    // default: the window's must flip and the own crew's must stay.
    const bool own = hub()->data()->teamData->curTeamView;
    const bool before = window->curTeamView();
    hub()->data()->teamData->switchOtherTeamView();
    EXPECT_EQ(window->curTeamView(), !before);
    EXPECT_EQ(hub()->data()->teamData->curTeamView, own);
    window->closeWindow();
}

// The cards stand on the pop-up's dark frame, whose navy shows around them where the slots'
// names are written: they read in the light tone, not the crew page's black.
TEST_F(ShowTeamPopWindow, TheSlotNamesReadLightOnTheDarkFrame)
{
    auto window = show("");
    ASSERT_TRUE(window->listLayer());
    auto card = std::dynamic_pointer_cast<lumo::ui::displays::team::TeamRoleCellRender>(window->listLayer()->cells().at(0));
    ASSERT_TRUE(card);
    ASSERT_GE(card->cells().size(), 6u);
    // Cell 0 holds member 0's skill and cell 3 the equipment, so both have a name to draw; the
    // size check above keeps index 3 in range.
    for (size_t slot : { size_t(0), size_t(3) }) {
        auto& name = card->cells()[slot]->nameLine();
        ASSERT_TRUE(name) << slot;
        EXPECT_FALSE(name->text().empty()) << slot;
        EXPECT_EQ(name->color(), 0xEDE4D1u) << slot;
    }
    window->closeWindow();
}
