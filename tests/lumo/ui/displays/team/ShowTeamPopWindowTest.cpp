#include <gtest/gtest.h>

#include "lumo/net/data/player/TeamData.h"
#include "lumo/ui/components/VQLayerPageList.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/displays/pop/ShowTeamPopWindow.h"
#include "lumo/ui/displays/subTeam/SubTeamCellRender.h"
#include "lumo/ui/displays/team/CrewTest.h"
#include "runtime/JSON.h"
#include "toolkit/data/ListCollection.h"

using lumo::net::data::player::TeamData;
namespace pop = lumo::ui::displays::pop;

namespace {

class ShowTeamPopWindow : public crew_test::CrewTest {
protected:
    runtime::Ref<pop::ShowTeamPopWindow> show(const std::string& formation)
    {
        auto team = runtime::make<TeamData>();
        team->fromObject(runtime::JSON::parse(R"({"members": [
            {"teamMember": 0, "total_shenjia": 10, "role": {"role_id": 10010001, "level": 30}},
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
        EXPECT_TRUE(hub()->data()->teamData->isOtherTeamPop);
        window->closeWindow();
        frames(2);
        EXPECT_FALSE(hub()->data()->teamData->isOtherTeamPop);
    }
}

TEST_F(ShowTeamPopWindow, AViewSwitchFlipsEveryMemberCardButNotTheOwnCrewsView)
{
    auto window = show("");
    const bool own = hub()->data()->teamData->curTeamView;
    const bool before = window->curTeamView();
    hub()->data()->teamData->switchOtherTeamView();
    EXPECT_EQ(window->curTeamView(), !before);
    EXPECT_EQ(hub()->data()->teamData->curTeamView, own);
    window->closeWindow();
}
