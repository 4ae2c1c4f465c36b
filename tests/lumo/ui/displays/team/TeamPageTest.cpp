/*
 * Runs the crew page inside the game's page system and checks that its head strip and its card
 * list stay in step. A test saves a crew record, opens page "02" and reads both lists; later
 * records are sent through the hub, as replies to an open page. Cards are told apart by their
 * class and compared by identity to see whether a refill reuses them. The position last touched,
 * selectRolePos, is shared through the role data and has to be set before the page opens to affect
 * its build.
 */
#include <gtest/gtest.h>

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQLayerPageList.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/common/DataPersistenceServer.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/displays/guide/GameGuide.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/displays/chenghao/ChengHaoCellRender.h"
#include "lumo/ui/displays/subTeam/SubTeamCellRender.h"
#include "lumo/ui/displays/team/CrewTest.h"
#include "lumo/ui/displays/team/TeamPage.h"
#include "lumo/ui/displays/team/TeamRoleCellRender.h"
#include "runtime/JSON.h"
#include "toolkit/controls/ScrollContainer.h"
#include "toolkit/data/ListCollection.h"

namespace team = lumo::ui::displays::team;
using lumo::game::dataCenter::ClientDataType;
using lumo::net::data::player::TeamRes;

namespace {

// The formation text at the end is searched for and replaced by one of the tests, so its spacing
// matters as well as its content.
const char* kTwoMembers = R"({"team": {"members": [
    {"teamMember": 0, "total_shenjia": 300, "role": {"role_id": 10010001, "level": 30}},
    {"teamMember": 1, "total_shenjia": 200, "role": {"role_id": 10010002, "level": 20}}]},
    "chengJiu": [{"id": 101, "level": 2, "available": true}],
    "formation": {"open": 1, "formStates": [1, 0]}})";

class TeamPage : public crew_test::CrewTest {
protected:
    void SetUp() override
    {
        CrewTest::SetUp();
        if (HasFatalFailure())
            return;
        // With a limit of 3, the two members of kTwoMembers leave one open place, which gives
        // three member cards.
        hub()->data()->playerDat = runtime::JSON::parse(R"({"team_limit": 3})");
    }
    runtime::Ref<TeamRes> crew(const std::string& text)
    {
        auto res = runtime::make<TeamRes>();
        res->fromObject(runtime::JSON::parse(text));
        return res;
    }
    // The record is saved before the page opens because the page builds from it. A page that fails
    // to open gives null, which the callers assert on before using it.
    runtime::Ref<team::TeamPage> open(const std::string& text)
    {
        hub()->data()->saveClintData(ClientDataType::TEAM_RES, crew(text));
        if (!openPage("02"))
            return nullptr;
        frames(3);
        return page<team::TeamPage>();
    }
    // Gives -1 for a cell that is not a member card, so a titles or formation card in the wrong
    // place shows up as a failed comparison and not as a crash.
    static int32_t roleOn(const runtime::Ref<lumo::ui::components::VQLayerPageListRender>& cell)
    {
        auto card = std::dynamic_pointer_cast<team::TeamRoleCellRender>(cell);
        return card ? card->data()["role_id"].toInt32() : -1;
    }
    static std::vector<std::string> stripTypes(team::TeamPage& p)
    {
        std::vector<std::string> types;
        auto items = p.headList()->dataProvider();
        for (int32_t i = 0; items && i < items->length(); ++i)
            types.push_back(items->getItemAt(i)["type"].toString());
        return types;
    }
    static std::vector<std::string> cardKinds(team::TeamPage& p)
    {
        std::vector<std::string> kinds;
        // A cell of none of the three classes adds nothing, so an unexpected kind of card makes
        // the list shorter than the expected one.
        for (const auto& cell : p.listLayer()->cells()) {
            if (std::dynamic_pointer_cast<team::TeamRoleCellRender>(cell))
                kinds.push_back("member");
            else if (std::dynamic_pointer_cast<lumo::ui::displays::chenghao::ChengHaoCellRender>(cell))
                kinds.push_back("titles");
            else if (std::dynamic_pointer_cast<lumo::ui::displays::subTeam::SubTeamCellRender>(cell))
                kinds.push_back("subTeam");
        }
        return kinds;
    }
};

}

TEST_F(TeamPage, StripAndCardsStandForTheSameThingsWhileTheFormationIsOpenOrClosed)
{
    struct Case {
        const char* formation;
        std::vector<std::string> strip;
        std::vector<std::string> cards;
    };
    // The strip ends with a "lock" entry that has no card, so it is one longer than the card list:
    // 6 against 5 with the formation open, 5 against 4 with it closed.
    const Case cases[] = {
        { R"({"open": 1, "formStates": [1]})", { "full", "full", "open", "chenghao", "subTeam", "lock" },
            { "member", "member", "member", "titles", "subTeam" } },
        { R"({"open": 0})", { "full", "full", "open", "chenghao", "lock" }, { "member", "member", "member", "titles" } },
    };
    for (const auto& c : cases) {
        auto text = std::string(kTwoMembers);
        // 33 is the length of the text searched for, so the two change together. If kTwoMembers no
        // longer held that text, find() would give npos and replace() would throw
        // std::out_of_range.
        text.replace(text.find(R"({"open": 1, "formStates": [1, 0]})"), 33, c.formation);
        auto p = open(text);
        ASSERT_TRUE(p && p->headList() && p->listLayer());
        EXPECT_EQ(stripTypes(*p), c.strip) << c.formation;
        EXPECT_EQ(cardKinds(*p), c.cards) << c.formation;
        // Another page takes the crew page's place between the rounds, so the next round opens it
        // again with its own record.
        ASSERT_TRUE(openPage("01"));
    }
}

TEST_F(TeamPage, ARebuildRefillsTheCardsInPlaceAndKeepsTitlesAndFormationLast)
{
    auto p = open(kTwoMembers);
    ASSERT_TRUE(p);
    // A copy of the vector, not a reference: it keeps the first cards alive through the rebuild,
    // so an equal pointer later means the same card and not a new one at a reused address.
    const auto first = p->listLayer()->cells();
    ASSERT_EQ(first.size(), 5u);
    auto titles = p->chenghaoCell();
    auto formation = p->subTeamCell();

    // One member instead of two, under the same limit of 3, still needs three member cards: one
    // filled and two open. The record has no titles either, yet the title card must stay.
    hub()->sendDataToUI(ClientDataType::TEAM_RES.name,
        runtime::Value(crew(R"({"team": {"members": [{"teamMember": 0, "total_shenjia": 50, "role": {"role_id": 10010003, "level": 9}}]},
            "formation": {"open": 1, "formStates": [10010003]}})")));
    frames(3);
    const auto& again = p->listLayer()->cells();
    ASSERT_EQ(again.size(), 5u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(again[i], first[i]) << i;
    EXPECT_EQ(roleOn(again[0]), 10010003);
    EXPECT_EQ(p->chenghaoCell(), titles);
    EXPECT_EQ(p->subTeamCell(), formation);
    EXPECT_EQ(again[3].get(), titles);
    EXPECT_EQ(again[4].get(), formation);
    // The formation card builds once its page comes near, from the latest record.
    p->selectRole(4);
    ASSERT_TRUE(waitFor([&] { return formation->cells().size() == 8; }, 5000));
    EXPECT_EQ(formation->cells()[0]->headStats(), 10010003);
}

TEST_F(TeamPage, AMemberChangeRedrawsItsOwnCardOnly)
{
    auto p = open(kTwoMembers);
    ASSERT_TRUE(p);
    const auto cards = p->listLayer()->cells();
    auto member = runtime::make<lumo::net::data::player::TeamMember>();
    member->fromObject(runtime::JSON::parse(R"({"teamMember": 1, "role": {"role_id": 10010005, "level": 44}})"));
    hub()->sendDataToUI(ClientDataType::TEAM_MEMBER_DATA.name, runtime::Value(member));
    frames(3);
    ASSERT_EQ(p->listLayer()->cells().size(), cards.size());
    EXPECT_EQ(p->listLayer()->cells()[1], cards[1]);
    // cards still holds the objects from before the message, so reading the new role through it
    // shows that the card was refilled and not replaced.
    EXPECT_EQ(roleOn(cards[1]), 10010005);
    EXPECT_EQ(roleOn(cards[0]), 10010001);

    // A position beyond the member cards gets one, still ahead of the titles and the formation.
    member->teamMember = 3;
    // Cards 0 to 2 stand for members, so position 3 is the first one past them. The new card
    // pushes the titles from index 3 to 4 and the formation from 4 to 5.
    hub()->sendDataToUI(ClientDataType::TEAM_MEMBER_DATA.name, runtime::Value(member));
    frames(3);
    EXPECT_EQ(cardKinds(*p), (std::vector<std::string> { "member", "member", "member", "member", "titles", "subTeam" }));
}

TEST_F(TeamPage, TheCardListAndTheStripFollowEachOther)
{
    hub()->data()->roleData->selectRolePos = 3;
    auto p = open(kTwoMembers);
    ASSERT_TRUE(p);
    // A build opens on the page last touched: here the title card.
    EXPECT_TRUE(waitFor([&] { return p->listLayer()->horizontalPageIndex() == 3; }, 5000));

    p->selectRole(1);
    EXPECT_EQ(p->selectIndex(), 1);
    EXPECT_TRUE(waitFor([&] { return p->listLayer()->horizontalPageIndex() == 1; }, 5000));
    // The scroll handler is called directly with page 4, the formation card, to check the way from
    // the cards to the strip; selectRole() above covers the other way.
    p->list_scrollHandler(4);
    EXPECT_EQ(p->selectIndex(), 4);
    EXPECT_EQ(p->headList()->selectedIndex(), 4);
}

TEST_F(TeamPage, OpenedBeforeAnyCardWasTouchedItShowsTheFirstMember)
{
    // -1 means no card was touched yet. It is no valid page, so the page has to fall back to index
    // 0 without scrolling to the left of the first card.
    hub()->data()->roleData->selectRolePos = -1;
    auto p = open(kTwoMembers);
    ASSERT_TRUE(p);
    // A crew reply over the laid-out list: the scroller no longer settles the position itself.
    hub()->sendDataToUI(ClientDataType::TEAM_RES.name, runtime::Value(crew(kTwoMembers)));
    frames(3);
    const auto& cards = p->listLayer()->cells();
    ASSERT_FALSE(cards.empty());
    EXPECT_EQ(p->listLayer()->scroll()->horizontalScrollPosition(), 0);
    EXPECT_TRUE(cards[0]->isCreate());
    EXPECT_EQ(roleOn(cards[0]), 10010001);
    EXPECT_EQ(p->selectIndex(), 0);
}

TEST_F(TeamPage, TheFormationButtonOpensTheFormationPage)
{
    auto p = open(kTwoMembers);
    ASSERT_TRUE(p && p->buzhenBtn());
    tapOn(*p->buzhenBtn());
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0201"; }, 20000));
}

// The tutorial's circle on the empty line-up place stands for a tap on that card: the member
// choice page it opens picks for that place, so a plain confirm there sends place 1, not -1.
TEST_F(TeamPage, TheTutorialCircleOnTheEmptyPlaceChoosesForThatPlace)
{
    using lumo::ui::displays::guide::GuideManager;
    // The first six entries are 1 and the rest 0, which leaves step 6 pending, as the assertion on
    // isNeedGuide(6) confirms. The guide manager is a singleton, so it has to load this state here
    // and not keep what it had before.
    auto config = runtime::Value::newObject();
    config.set("guideInfo", "1,1,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    auto userData = runtime::Value::newObject();
    userData.set("config", config);
    hub()->data()->saveClintData(ClientDataType::USER_DATA, userData);
    lumo::ui::common::DataPersistenceServer::onInit(config);
    auto& guide = GuideManager::getInstance();
    guide.onUserData();
    ASSERT_TRUE(guide.isNeedGuide(6));
    auto& roles = *hub()->data()->roleData;
    // Starting from -1 makes the final check meaningful: the 1 can only have been written on the
    // way to the member choice page.
    roles.selectRolePos = -1;

    auto p = open(R"({"team": {"members": [{"teamMember": 0, "total_shenjia": 300, "role": {"role_id": 10010001, "level": 30}}]}})");
    ASSERT_TRUE(p);
    ASSERT_TRUE(waitFor([&] { return guide.gameGuide() && guide.gameGuide()->index() == 6; })) << "the empty place's circle shows";
    // Finishing the step stands for a tap on the circle. With one member at position 0, the first
    // empty place is 1, and that is the place the choice page must pick for.
    guide.finishOneGuide(6);
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0203"; }, 20000));
    EXPECT_EQ(roles.selectRolePos, 1);
}
