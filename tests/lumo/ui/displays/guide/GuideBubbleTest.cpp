// The speech box of the steps that point at the first row of a pick list (the crew member to
// put into battle, the weapon to equip): the row the player is asked to tap stays in sight.

#include <gtest/gtest.h>

#include <sstream>

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/player/EquipBagData.h"
#include "lumo/net/data/player/RoleBagData.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/common/DataPersistenceServer.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/displays/equip/EquipDialogTest.h"
#include "lumo/ui/displays/equip/EquipSelectPage.h"
#include "lumo/ui/displays/guide/GameGuide.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/displays/team/CrewTest.h"
#include "lumo/ui/displays/team/RoleSelectPage.h"
#include "runtime/JSON.h"

namespace {

using lumo::game::dataCenter::ClientDataType;
using lumo::ui::displays::guide::GuideManager;
using runtime::geom::Rectangle;

// The tutorial record as the sign-in would bring it.
void guideRecord(lumo::game::handlers::GameHandle& hub, const std::string& flags)
{
    // Written in two shapes from one object: under UserData in the data centre and, through
    // onInit, in the persistence store. Both are filled before the guide manager is told.
    auto config = runtime::Value::newObject();
    config.set("guideInfo", flags);
    auto userData = runtime::Value::newObject();
    userData.set("config", config);
    hub.data()->saveClintData("UserData", userData);
    // Has to come before onUserData, which takes the flags from this store; in the other order the
    // manager would read whatever record was there before.
    lumo::ui::common::DataPersistenceServer::onInit(config);
    GuideManager::getInstance().onUserData();
}

bool overlaps(const Rectangle& a, const Rectangle& b)
{
    // Strict comparisons, so edges that merely touch do not count: a box ending at y 200 leaves a
    // row starting at y 200 clear.
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

std::string text(const Rectangle& r)
{
    std::ostringstream out;
    out << "(" << r.x << ", " << r.y << ") to (" << r.right() << ", " << r.bottom() << ")";
    return out.str();
}

// Which of the overlay's character, box and line lie over the row; empty when none does. The
// circle must still sit on the row.
std::string coveringTheRow(engine::display::Stage& stage, engine::display::DisplayObject& row)
{
    // Dereferenced without a check, so callers wait for built() first.
    auto& overlay = *GuideManager::getInstance().gameGuide();
    // Every rectangle here is measured in the stage's space; the row and the overlay's parts have
    // different parents, and their own x and y could not be compared.
    const Rectangle target = row.getBounds(&stage);
    std::string faults;
    const Rectangle circle = overlay.circle()->getBounds(&stage);
    // Judging the centre and not the edges lets the circle be larger than the row and still pass.
    const double cx = circle.x + circle.width / 2, cy = circle.y + circle.height / 2;
    if (cx < target.x || cx > target.right() || cy < target.y || cy > target.bottom())
        faults += "the circle centre (" + std::to_string(cx) + ", " + std::to_string(cy) + ") is off the row; ";
    for (auto [name, part] : { std::pair<const char*, engine::display::DisplayObject*> { "character", overlay.npc().get() },
             { "box", overlay.box().get() }, { "line", overlay.said().get() } }) {
        // A missing part is reported as a fault, so an empty result also proves that all three
        // parts were there to be measured.
        if (!part) {
            faults += std::string(name) + " missing; ";
            continue;
        }
        const Rectangle bounds = part->getBounds(&stage);
        if (overlaps(bounds, target))
            faults += std::string(name) + " " + text(bounds) + " covers the row " + text(target) + "; ";
    }
    // Faults are gathered and not returned at the first one, so a single failed comparison prints
    // each offending part with its coordinates.
    return faults;
}

class RolePickGuide : public crew_test::CrewTest {
protected:
    void TearDown() override
    {
        // The manager is a singleton and its overlay would outlast the test, so it is taken down
        // before the base class dismantles the rest.
        GuideManager::getInstance().hideGuide();
        CrewTest::TearDown();
    }
};

class EquipPickGuide : public equip_test::EquipDialogTest {
protected:
    void TearDown() override
    {
        GuideManager::getInstance().hideGuide();
        EquipDialogTest::TearDown();
    }
};

// The index check keeps an overlay of some other step from ending the wait early. The null test
// comes first because there may be no overlay yet.
bool built(int32_t step)
{
    auto& overlay = GuideManager::getInstance().gameGuide();
    return overlay && overlay->index() == step && overlay->atlasLoadComplete();
}

}

TEST_F(RolePickGuide, TheBoxOfTheMemberStepLeavesTheFirstRowClear)
{
    connect();
    auto team = runtime::make<lumo::net::data::player::TeamRes>();
    team->fromObject(runtime::JSON::parse(R"({"team": {"members": [{"teamMember": 0, "role": {"role_id": 10010001}}]}})"));
    hub()->data()->saveClintData(ClientDataType::TEAM_RES, team);
    auto bag = runtime::make<lumo::net::data::player::RoleBagData>();
    // Four roles, one of which, 10010001, already stands in the team; the other three do not.
    bag->fromObject(runtime::JSON::parse(R"({"roles": [{"role_id": 10010001, "level": 1}, {"role_id": 10010006, "level": 1},
        {"role_id": 10010002, "level": 5}, {"role_id": 10010003, "level": 8}]})"));
    hub()->data()->saveClintData(ClientDataType::ROLE_BAG_DATA, bag);
    // Flags 0 to 6 are set, so step 7 is due: its own flag is 0 and its predecessor's is 1. The
    // record must be in place before the page opens, as the test itself never calls showGuide.
    guideRecord(*hub(), "1,1,1,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0");
    ASSERT_TRUE(openPage("0203"));
    ASSERT_TRUE(waitFor([] { return built(7); }));
    auto p = page<lumo::ui::displays::team::RoleSelectPage>();
    ASSERT_TRUE(p && p->list());
    auto first = p->list()->getRenderByIndex(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(coveringTheRow(*engine->stage(), *first), "");
}

TEST_F(EquipPickGuide, TheBoxOfTheWeaponStepLeavesTheFirstRowClear)
{
    connect();
    auto team = runtime::make<lumo::net::data::player::TeamRes>();
    team->fromObject(runtime::JSON::parse(R"({"team": {"members": [{"teamMember": 0, "role": {"role_id": 10010001}}]}})"));
    hub()->data()->saveClintData(ClientDataType::TEAM_RES, team);
    auto bag = runtime::make<lumo::net::data::player::EquipBagData>();
    bag->fromObject(runtime::JSON::parse(R"({"equips": [{"uid": "w1", "itemid": 22010003, "strength": 1, "teamMember": -1},
        {"uid": "w2", "itemid": 22010005, "strength": 1, "teamMember": -1}]})"));
    hub()->data()->saveClintData(ClientDataType::EQUIP_BAG_DATA, bag);
    // The chosen slot is shared state in the data centre and no argument of openPage, so it is set
    // before the page is opened.
    hub()->data()->equipData->selectEquipPos = 0;
    // Fifteen flags set, 0 to 14, which makes step 15 the one due.
    guideRecord(*hub(), "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,0,0,0,0,0");
    ASSERT_TRUE(openPage("0207"));
    ASSERT_TRUE(waitFor([] { return built(15); }));
    auto p = page<lumo::ui::displays::equip::EquipSelectPage>();
    ASSERT_TRUE(p && p->list());
    auto first = p->list()->getRenderByIndex(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(coveringTheRow(*engine->stage(), *first), "");
}
