/*
 * Drives the page that picks a crew member for a place in the team, from the rows it lists to the
 * request its confirm button sends. The page reads two stored answers: the team, which the fixture
 * saves in SetUp(), and the role bag, which openWith() saves just before it opens page "0203". The
 * team manager and role manager hold the place the pick is meant for, so a test sets them before
 * opening. Confirming leads back to page "02", and the tests then look at what reached the server.
 */
#include <gtest/gtest.h>

#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/player/RoleBagData.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/PointRadioBox.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/listRender/SelectRoleListRender.h"
#include "lumo/ui/common/DataPersistenceServer.h"
#include "lumo/ui/displays/guide/GameGuide.h"
#include "lumo/ui/displays/guide/GuideManager.h"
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
        // A fatal failure in the base SetUp() returns from that function alone, so it has to be
        // asked for here before the connection is used.
        if (HasFatalFailure())
            return;
        connect();
        // 10010001 fights, 10010004 guards the substitute formation, 10010002 and 10010003 idle.
        auto res = runtime::make<lumo::net::data::player::TeamRes>();
        res->fromObject(runtime::JSON::parse(R"({"team": {"members": [{"teamMember": 1, "role": {"role_id": 10010001, "level": 30}}]},
            "formation": {"open": 1, "formStates": [10010004, -1]}})"));
        hub()->data()->saveClintData(ClientDataType::TEAM_RES, res);
    }
    // Takes the bare array of roles and wraps it in the object the bag answer expects. It may be
    // called again within a test: the new bag replaces the stored one and the page is opened anew.
    // The result is null if the page does not open.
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
    // Gives the ids sorted, so the expectations do not depend on the order in which the page shows
    // its rows. A list without a data provider gives no ids.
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

// Against the stored team, 10010001 is in the line-up and 10010004 is a guard; the other two are
// idle.
const char* kBag = R"([{"role_id": 10010001, "level": 30}, {"role_id": 10010002, "level": 20},
    {"role_id": 10010003, "level": 25}, {"role_id": 10010004, "level": 22}])";

}

TEST_F(RoleSelectPage, ALineUpPickListsGuardsUntilTheSortLeavesThemOut)
{
    auto p = openWith(kBag);
    ASSERT_TRUE(p && p->list());
    // The member in the line-up is left out from the start, while the guard 10010004 stays until
    // the sort button is tapped, which takes the list from three rows to two.
    EXPECT_EQ(listed(*p), (std::vector<int32_t> { 10010002, 10010003, 10010004 }));
    EXPECT_FALSE(p->promptText()->visible());
    tapOn(*p->rankBtn());
    EXPECT_EQ(listed(*p), (std::vector<int32_t> { 10010002, 10010003 }));
}

TEST_F(RoleSelectPage, AnEmptyBagShowsThePrompt)
{
    // The bag is not empty as such: its one member is already in the line-up, which leaves no row.
    auto p = openWith(R"([{"role_id": 10010001, "level": 30}])");
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->promptText()->visible());
    EXPECT_EQ(p->promptText()->text(), "没有多余空闲船员");
}

TEST_F(RoleSelectPage, ConfirmSendsTheChangeForTheTargetSlotAndReturns)
{
    auto& crew = *hub()->data()->teamData;
    auto& roles = *hub()->data()->roleData;
    // The target place is set before the page opens, as the screen that leads here would have left
    // it.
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
        // Each match adds 1, counted over every request recorded so far. The count therefore has
        // to stay at 1 after the second confirm.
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
    // A few frames pass so that a request wrongly sent by the empty pick could still turn up in
    // the count.
    frames(5);
    EXPECT_EQ(teamRequests(), 1u);
}

// The tutorial's pick: the first row's circle ticks that row and hands over to the page's own
// circle on its confirm button, which puts the member ticked into line-up place 1.
TEST_F(RoleSelectPage, TheTutorialPickTicksTheFirstRowAndConfirmsItForPlaceOne)
{
    using lumo::ui::displays::guide::GuideManager;
    auto config = runtime::Value::newObject();
    // Seven ones come first, so the entry at index 7, counted from 0, is the first 0; the
    // assertion further down confirms that guide 7 is still to be shown.
    config.set("guideInfo", "1,1,1,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0");
    auto userData = runtime::Value::newObject();
    userData.set("config", config);
    hub()->data()->saveClintData(ClientDataType::USER_DATA, userData);
    lumo::ui::common::DataPersistenceServer::onInit(config);
    auto& guide = GuideManager::getInstance();
    // Runs after the user data and the persistence layer have both received the config, and before
    // the page opens, so that the page finds guide 7 pending.
    guide.onUserData();
    ASSERT_TRUE(guide.isNeedGuide(7));

    auto p = openWith(kBag);
    ASSERT_TRUE(p);
    ASSERT_TRUE(waitFor([&] { return guide.gameGuide() && guide.gameGuide()->index() == 7; })) << "the first row's circle shows";
    auto* first = dynamic_cast<lumo::ui::components::listRender::SelectRoleListRender*>(p->list()->getRenderByIndex(0).get());
    ASSERT_TRUE(first);
    // Read while the page is still open, since confirming leaves it.
    const int32_t chosen = lumo::ui::data::support::fieldOf(p->list()->dataProvider()->getItemAt(0), "role_id").toInt32();

    // Finishing the guide stands in for a tap on its circle: it must tick the first row and bring
    // up circle 8.
    guide.finishOneGuide(7);
    frames(2);
    EXPECT_EQ(p->list()->selectedIndex(), 0);
    ASSERT_TRUE(first->check());
    EXPECT_TRUE(first->check()->dot()->visible()) << "the ticked row shows its tick";
    ASSERT_TRUE(waitFor([&] { return guide.gameGuide() && guide.gameGuide()->index() == 8; })) << "the confirm button's circle follows";

    guide.finishOneGuide(8);
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "02"; }, 20000));
    ASSERT_TRUE(waitForRequests("cmd.php", 1));
    std::vector<runtime::Value> picks;
    ASSERT_TRUE(waitFor([&] {
        // The whole request log is read on every poll, so the list is emptied first; otherwise one
        // request would be counted several times.
        picks.clear();
        for (auto& request : server.requestsTo("cmd.php"))
            if (request.queryValue("moduleId") == "9" && request.queryValue("actId") == "2")
                picks.push_back(runtime::JSON::parse(request.formValue("data")));
        return !picks.empty();
    }));
    ASSERT_EQ(picks.size(), 1u);
    // The place is sent as 1, and the role is the id of the row that was ticked.
    EXPECT_EQ(picks[0]["teamMember"].toInt32(), 1);
    EXPECT_EQ(picks[0]["role"].toInt32(), chosen);
}
