// The cultivation page: its tabs by level and switches, the list each tab shows, the tab kept
// across a new build, and the rows' buttons and states.

#include <stdexcept>

#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/listRender/DiscipleListRender.h"
#include "lumo/ui/components/listRender/RealmListRender.h"
#include "lumo/ui/components/listRender/SoulListRender.h"
#include "lumo/ui/data/rows/CrewRow.h"
#include "lumo/ui/displays/team/CultivationTest.h"
#include "lumo/ui/displays/team/DisciplePage.h"
#include "lumo/ui/displays/team/FlyInfoPanel.h"
#include "engine/text/TextField.h"
#include "lumo/ui/data/support/Rows.h"
#include "runtime/JSON.h"
#include "toolkit/data/ListCollection.h"

using lumo::ui::components::listRender::CrewRowBase;
using lumo::ui::components::listRender::DiscipleListRender;
using lumo::ui::components::listRender::RealmListRender;
using lumo::ui::components::listRender::SoulListRender;
using lumo::ui::displays::team::DisciplePage;
using runtime::Value;
using Tab = DisciplePage::Tab;

namespace {

// The helpers go through the page's own list and tab panel, so the tests see the rows a player
// would see.
class DisciplePageTest : public cultivation_test::CultivationTest {
protected:
    // The bag is stored first, so that the page has members and souls to list when it opens.
    runtime::Ref<DisciplePage> openHub()
    {
        storeRoles();
        return open<DisciplePage>("0101");
    }
    // A list without a provider counts as 0 rows, so a comparison fails cleanly instead of reading
    // through null.
    size_t rows(DisciplePage& p) { return p.list()->dataProvider() ? p.list()->dataProvider()->length() : 0; }
    // The rows of the new tab are built during the next frames, so reading them right after the
    // switch would be too early.
    void chooseTab(DisciplePage& p, int32_t tab)
    {
        p.tabPanel()->setSelectIndex(tab);
        frames(3);
    }
    // The cast also checks the kind of row: asking for a SoulListRender on the crew tab throws
    // just as a missing row does.
    template <class R>
    R& row(DisciplePage& p, int32_t index)
    {
        auto r = std::dynamic_pointer_cast<R>(p.list()->getRenderByIndex(index));
        // A missing row fails this case only, not the whole run.
        if (!r)
            throw std::runtime_error("no row " + std::to_string(index));
        return *r;
    }
};

}

// At level 10 neither switch matters and two tabs remain. From 11 each switch adds its own tab.
// With fusion off, REALM moves from the fourth place to the third, so a place in the bar does not
// identify a tab by itself.
TEST(DisciplePage, TabsFollowTheLevelAndTheSwitches)
{
    struct Case {
        int32_t level;
        bool fuse, realm;
        std::vector<Tab> tabs;
    } cases[] = {
        { 10, true, true, { Tab::CREW, Tab::SOULS } },
        { 11, true, true, { Tab::CREW, Tab::SOULS, Tab::FUSION, Tab::REALM } },
        { 11, false, true, { Tab::CREW, Tab::SOULS, Tab::REALM } },
        { 11, true, false, { Tab::CREW, Tab::SOULS, Tab::FUSION } },
        { 11, false, false, { Tab::CREW, Tab::SOULS } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(DisciplePage::tabsFor(c.level, c.fuse, c.realm), c.tabs) << c.level << c.fuse << c.realm;
}

// Walks through the four tabs, then builds the page twice more: once with a remembered tab the bar
// has, once with one it lacks.
TEST_F(DisciplePageTest, EachTabShowsItsListAndANewBuildOpensOnTheLastOne)
{
    auto p = openHub();
    ASSERT_TRUE(p && p->list());
    EXPECT_EQ(p->tabs().size(), 4u);
    EXPECT_EQ(rows(*p), 3u);
    EXPECT_EQ(p->tip()->text(), "传承、训练船员，提升实力");
    // The tabs share one list, so the class of the first row shows whether the list changed its
    // renderer along with its data.
    EXPECT_TRUE(dynamic_cast<DiscipleListRender*>(p->list()->getRenderByIndex(0).get()));

    chooseTab(*p, 1);
    EXPECT_EQ(rows(*p), 2u);
    EXPECT_EQ(p->tip()->text(), "收集足够数量的灵魂，即可招募该船员");
    EXPECT_EQ(roles().disciplePageSelectIndex, 1);

    // The fusion tab uses neither the list nor the tip. Both must come back on the next tab, which
    // the lines after this check.
    chooseTab(*p, 2);
    EXPECT_FALSE(p->list()->visible());
    EXPECT_FALSE(p->tip()->visible());
    chooseTab(*p, 3);
    EXPECT_TRUE(p->list()->visible());
    EXPECT_EQ(p->tip()->text(), "船员果实能力觉醒及境界提升");
    EXPECT_TRUE(dynamic_cast<RealmListRender*>(p->list()->getRenderByIndex(0).get()));

    // The second tab is chosen, the page is left and a new one is opened: only the index kept in
    // the roles manager can carry the choice over.
    chooseTab(*p, 1);
    ASSERT_TRUE(openPage("01"));
    p = open<DisciplePage>("0101");
    EXPECT_EQ(p->selectedTab(), Tab::SOULS);
    EXPECT_TRUE(dynamic_cast<SoulListRender*>(p->list()->getRenderByIndex(0).get()));

    // A remembered tab a shorter bar lacks shows the first one.
    roles().disciplePageSelectIndex = 3;
    // Level 10 shortens the bar to two tabs, so the remembered index 3 points past its end and the
    // page falls back to the crew tab with its 3 rows.
    setLevel(10);
    ASSERT_TRUE(openPage("01"));
    p = open<DisciplePage>("0101");
    EXPECT_EQ(p->selectedTab(), Tab::CREW);
    EXPECT_EQ(rows(*p), 3u);
    expectPageGolden("hub_two_tabs");
}

// The stored bag is set to null, so the page has nothing to show and must request it. Requests are
// counted before and after, because some may already have been sent earlier.
TEST_F(DisciplePageTest, WithoutAStoredBagThePageAsksForOne)
{
    center()->saveClintData("RoleBagData", Value::null());
    auto before = sentOf(8, 1).size();
    auto p = open<DisciplePage>("0101");
    ASSERT_TRUE(p);
    EXPECT_GT(sentOf(8, 1).size(), before);
}

// The limit is exclusive: for a player of level 20, 59 is offered and 60 is not. At player level 0
// the limit is 0, so even a member of level 1 is refused.
TEST(DiscipleListRender, TransferStopsAtThreeTimesThePlayerLevel)
{
    struct Case {
        int32_t member, player;
        bool offered;
    } cases[] = { { 59, 20, true }, { 60, 20, false }, { 61, 20, false }, { 1, 0, false } };
    for (const auto& c : cases)
        EXPECT_EQ(DiscipleListRender::canTransfer(c.member, c.player), c.offered) << c.member << " " << c.player;
}

TEST_F(DisciplePageTest, CrewRowsShowTheirStateAndLeadToTrainingAndTransfer)
{
    auto p = openHub();
    ASSERT_TRUE(p);
    // Highest level first: the member of level 60 is at three times the player's level.
    auto& top = row<DiscipleListRender>(*p, 0);
    // This member's level is 60 and the player's is 20, which is exactly the limit, so the
    // transfer button is disabled rather than removed.
    EXPECT_EQ(top.data()["role_id"].toInt32(), 10010002);
    EXPECT_FALSE(top.transformButton()->isEnabled());
    auto& next = row<DiscipleListRender>(*p, 1);
    EXPECT_TRUE(next.transformButton()->isEnabled());
    EXPECT_EQ(next.stateText()->text(), "");

    // Plants an old source, so that the null check below proves the button clears it. Otherwise
    // the transfer page would open with a source chosen earlier.
    roles().roleTransFrom = Value(1);
    tapOn(*next.transformButton());
    EXPECT_TRUE(reaches("01010103"));
    EXPECT_EQ(roles().selectRole["role_id"].toInt32(), 10010001);
    EXPECT_TRUE(roles().selectRole["atlas"].isNull());
    // The transfer page's close button uses this code to find its way back.
    EXPECT_EQ(roles().roleOperiateFromPage, "0101");
    EXPECT_TRUE(roles().roleTransFrom.isNull());

    // The tap above left the page, so it is opened again and its row looked up anew. The reference
    // next belongs to the old page.
    p = open<DisciplePage>("0101");
    tapOn(*row<DiscipleListRender>(*p, 2).fosterButton());
    EXPECT_TRUE(reaches("01010101"));
    EXPECT_EQ(roles().selectRole["role_id"].toInt32(), 10010003);
}

namespace {

// The drawn words of a field in stage coordinates, not the field's whole box.
runtime::geom::Rectangle drawnWords(engine::text::TextField& field, engine::display::DisplayObject* stage)
{
    runtime::geom::Rectangle t = field.textBounds();
    auto m = field.getTransformationMatrix(stage);
    // Only shift and scale are applied, so the result holds for fields that are not rotated or
    // skewed against the stage.
    return { m.tx + t.x * m.a, m.ty + t.y * m.d, t.width * m.a, t.height * m.d };
}

}

// "已出战" on the crew and realm tabs, and the crew rows' training button beside it, stand
// inside the tab panel's content, so inside the stage.
TEST_F(DisciplePageTest, TheFightingStateStaysInsideThePanel)
{
    // Two of the three members are put into the team before the page opens, so that two rows on
    // each tab show the state.
    auto team = runtime::make<lumo::net::data::player::TeamRes>();
    team->fromObject(runtime::JSON::parse(R"({"team": {"members": [{"teamMember": 0, "role": {"role_id": 10010001}},
        {"teamMember": 1, "role": {"role_id": 10010003}}]}})"));
    center()->saveClintData(lumo::game::dataCenter::ClientDataType::TEAM_RES, team);
    auto p = openHub();
    ASSERT_TRUE(p && p->tabPanel() && p->tabPanel()->contentBg());
    auto* stage = engine->stage().get();
    // Only the crew and realm tabs are visited. Their rows share CrewRowBase, so one loop can read
    // the state text of both.
    for (int32_t tab : { 0, 3 }) {
        chooseTab(*p, tab);
        frames(2);
        runtime::geom::Rectangle content = p->tabPanel()->contentBg()->getBounds(stage);
        // Counts the rows really measured. Without it the test would pass if no row showed the
        // state at all.
        size_t fighting = 0;
        for (int32_t i = 0; i < 3; ++i) {
            auto* r = dynamic_cast<CrewRowBase*>(p->list()->getRenderByIndex(i).get());
            ASSERT_TRUE(r && r->stateText()) << "tab " << tab << " row " << i;
            if (r->stateText()->text() != "已出战")
                continue;
            ++fighting;
            auto words = drawnWords(*r->stateText(), stage);
            // An empty rectangle would satisfy every limit below, so the words must first have
            // some width.
            EXPECT_GT(words.width, 0) << "tab " << tab << " row " << i;
            EXPECT_LE(words.x + words.width, content.x + content.width) << "tab " << tab << " row " << i;
            EXPECT_GE(words.x, content.x) << "tab " << tab << " row " << i;
            EXPECT_LE(words.x + words.width, lumo::common::Constants::StageWidth()) << "tab " << tab << " row " << i;
            // Realm rows have no training button, so this part applies to crew rows alone.
            if (auto* crew = dynamic_cast<DiscipleListRender*>(r)) {
                runtime::geom::Rectangle button = crew->fosterButton()->getBounds(stage);
                EXPECT_LE(button.x + button.width, content.x + content.width) << "row " << i;
            }
        }
        EXPECT_EQ(fighting, 2u) << "tab " << tab;
    }
}

// The state and the button exclude each other. Owned members and those still lacking souls get a
// text; a member not owned with nothing left to collect gets the button. Role 10010086 is the
// exception, with neither text nor button.
TEST(SoulListRender, RecruitStateByItem)
{
    struct Case {
        const char* item;
        const char* state;
        bool button;
    } cases[] = {
        { R"({"role_id": 10010001, "has": 1, "leftCount": 0})", "已招募", false },
        { R"({"role_id": 10010086, "has": 0, "leftCount": 0})", "", false },
        { R"({"role_id": 10010001, "has": 0, "leftCount": 0})", "", true },
        { R"({"role_id": 10010001, "has": 0, "leftCount": 3})", "加3可招募", false },
    };
    for (const auto& c : cases) {
        // The functions are given a CrewRow record, as the list would hand them, and not the plain
        // parsed object.
        auto soul = lumo::net::data::makeRecord<lumo::ui::data::rows::CrewRow>();
        soul->fromObject(runtime::JSON::parse(c.item));
        Value item(soul);
        EXPECT_EQ(SoulListRender::recruitState(item), c.state) << c.item;
        EXPECT_EQ(SoulListRender::canRecruit(item), c.button) << c.item;
    }
}

TEST_F(DisciplePageTest, ARecruitableSoulSendsItsRecruitOnce)
{
    auto p = openHub();
    chooseTab(*p, 1);
    SoulListRender* ready = nullptr;
    for (int32_t i = 0; i < 2; ++i) {
        auto& r = row<SoulListRender>(*p, i);
        // A row that cannot be recruited has no button object, so the pointer itself tells the two
        // kinds of row apart.
        if (r.recruitButton())
            ready = &r;
        else
            EXPECT_EQ(r.stateText()->text(),
                lumo::ui::data::support::fieldOf(r.data(), "has").toInt32() == 1 ? "已招募" : SoulListRender::recruitState(r.data()));
    }
    // If no row had the button, the tap below would go through null, so the test stops here.
    ASSERT_TRUE(ready);
    tapOn(*ready->recruitButton());
    auto recruits = sentOf(8, 5);
    ASSERT_EQ(recruits.size(), 1u);
    // The request names the soul and not the member, so it is compared with the row's soul_id.
    EXPECT_EQ(recruits[0]["soul_id"].toInt32(), lumo::ui::data::support::fieldOf(ready->data(), "soul_id").toInt32());
}

// In these cases ascension needs status 1 and a layer that is a multiple of ten above 0: 10 and 20
// qualify, while 0, 15 and layer 10 with status 0 do not.
TEST(RealmListRender, AscensionTakesTheBreakButtonsPlace)
{
    struct Case {
        int32_t cengci, status;
        bool ascend;
    } cases[] = { { 0, 1, false }, { 10, 1, true }, { 10, 0, false }, { 15, 1, false }, { 20, 1, true } };
    for (const auto& c : cases)
        EXPECT_EQ(RealmListRender::offersAscension(c.cengci, c.status), c.ascend) << c.cengci << " " << c.status;
}

// Covers both kinds of realm row: row 1 offers ascension in place of the break button, row 0 keeps
// the break button.
TEST_F(DisciplePageTest, RealmRowsOpenTheBreakThroughPageOnTheirTab)
{
    auto p = openHub();
    chooseTab(*p, 3);
    auto& ascending = row<RealmListRender>(*p, 1);
    ASSERT_EQ(ascending.data()["role_id"].toInt32(), 10010001);
    EXPECT_TRUE(ascending.flyButton()->visible());
    EXPECT_FALSE(ascending.tupoButton()->visible());
    EXPECT_EQ(ascending.realmText()->text(), "觉醒：2重");
    auto& plain = row<RealmListRender>(*p, 0);
    EXPECT_TRUE(plain.tupoButton()->visible());
    EXPECT_FALSE(plain.flyButton()->visible());

    // Ascension opens a pop-up over the page, so the realm tab stays selected below it.
    tapOn(*ascending.flyButton());
    EXPECT_EQ(manager_test::openPopUps<lumo::ui::displays::team::FlyInfoPanel>().size(), 1u);
    EXPECT_EQ(p->selectedTab(), Tab::REALM);
    // The pop-up is taken away first, because it would lie over the button tapped next.
    toolkit::core::PopUpManager::removeAllPopup();
    frames(2);

    tapOn(*plain.realmButton());
    EXPECT_TRUE(reaches("01010107"));
    // The button leaves tab 1 in the manager, and the break-through page opens on its realm tab
    // because of it.
    EXPECT_EQ(roles().realmpage(), 1);
    EXPECT_EQ(lumo::ui::data::support::fieldOf(roles().selectRole, "role_id").toInt32(), 10010002);
}
