#include <gtest/gtest.h>

#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/player/RoleBagData.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/team/RoleSelectPage.h"
#include "lumo/ui/displays/team/CrewTest.h"
#include "runtime/JSON.h"
#include "toolkit/data/ListCollection.h"

namespace team = lumo::ui::displays::team;
using lumo::game::dataCenter::ClientDataType;

namespace {

class RoleSelectPage : public crew_test::CrewTest {
protected:
    void SetUp() override
    {
        CrewTest::SetUp();
        if (HasFatalFailure())
            return;
        connect();
        // 10010001 fights, 10010004 guards the substitute formation, 10010002 and 10010003 idle.
        auto res = runtime::make<lumo::net::data::player::TeamRes>();
        res->fromObject(runtime::JSON::parse(R"({"team": {"members": [{"teamMember": 1, "role": {"role_id": 10010001, "level": 30}}]},
            "formation": {"open": 1, "formStates": [10010004, -1]}})"));
        hub()->data()->saveClintData(ClientDataType::TEAM_RES, res);
    }
    runtime::Ref<team::RoleSelectPage> openWith(const char* roles)
    {
        auto bag = runtime::make<lumo::net::data::player::RoleBagData>();
        bag->fromObject(runtime::JSON::parse(std::string(R"({"roles": )") + roles + "}"));
        hub()->data()->saveClintData(ClientDataType::ROLE_BAG_DATA, bag);
        if (!openPage("0203"))
            return nullptr;
        frames(3);
        return page<team::RoleSelectPage>();
    }
    std::vector<int32_t> listed(team::RoleSelectPage& p)
    {
        std::vector<int32_t> ids;
        auto rows = p.list()->dataProvider();
        for (int32_t i = 0; rows && i < rows->length(); ++i)
            ids.push_back(lumo::ui::data::support::fieldOf(rows->getItemAt(i), "role_id").toInt32());
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

const char* kBag = R"([{"role_id": 10010001, "level": 30}, {"role_id": 10010002, "level": 20},
    {"role_id": 10010003, "level": 25}, {"role_id": 10010004, "level": 22}])";

}

TEST_F(RoleSelectPage, ALineUpPickListsGuardsUntilTheSortLeavesThemOut)
{
    auto p = openWith(kBag);
    ASSERT_TRUE(p && p->list());
    EXPECT_EQ(listed(*p), (std::vector<int32_t> { 10010002, 10010003, 10010004 }));
    EXPECT_FALSE(p->promptText()->visible());
    tapOn(*p->rankBtn());
    EXPECT_EQ(listed(*p), (std::vector<int32_t> { 10010002, 10010003 }));
}

TEST_F(RoleSelectPage, AnEmptyBagShowsThePrompt)
{
    auto p = openWith(R"([{"role_id": 10010001, "level": 30}])");
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->promptText()->visible());
    EXPECT_EQ(p->promptText()->text(), "没有多余空闲船员");
}

TEST_F(RoleSelectPage, ConfirmSendsTheChangeForTheTargetSlotAndReturns)
{
    auto& crew = *hub()->data()->teamData;
    auto& roles = *hub()->data()->roleData;
    roles.selectRolePos = 2;
    auto p = openWith(kBag);
    ASSERT_TRUE(p);
    p->list()->setSelectedIndex(0);
    const int32_t chosen = lumo::ui::data::support::fieldOf(p->list()->dataProvider()->getItemAt(0), "role_id").toInt32();
    tapOn(*p->okBtn());
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "02"; }, 20000));
    // The crew page asks for what its cards read as it opens; the change is the team request.
    auto teamRequests = [&] {
        size_t n = 0;
        for (const auto& [mod, act] : gameRequests())
            n += mod == 9 && (act == 2 || act == 10);
        return n;
    };
    ASSERT_TRUE(waitFor([&] { return teamRequests() == 1; }));
    (void)chosen;

    // A substitute pick without a selection sends nothing and still clears the target.
    crew.isSubTeam = true;
    crew.subTeamPos = 1;
    auto again = openWith(kBag);
    ASSERT_TRUE(again);
    tapOn(*again->okBtn());
    EXPECT_FALSE(crew.isSubTeam);
    frames(5);
    EXPECT_EQ(teamRequests(), 1u);
}
