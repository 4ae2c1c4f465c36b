/*
 * Puts formation cards and the bonus list pop-up on a real stage and checks what they show and
 * which prompts their taps open. JSON text is parsed into formation, item bag and crew bag
 * records; a card gets its formation directly, while the bags are saved in the hub, where the
 * views find them. Touches then go in as stage events, and the outcome is read from the card's
 * getters, the notices, the open pop-ups and the hub's team data. A card needs the atlases of the
 * shared holder, so SetUp loads them first and TearDown disposes the cards before the holder.
 */
#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/player/FormationData.h"
#include "lumo/net/data/player/ItemBagData.h"
#include "lumo/net/data/player/RoleBagData.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/displays/pop/NoticePopWindowForQMRT.h"
#include "lumo/ui/displays/subTeam/AddAttsIcon.h"
#include "lumo/ui/displays/subTeam/BuyItemPopWindow.h"
#include "lumo/ui/displays/subTeam/NoticePopWindow2.h"
#include "lumo/ui/displays/subTeam/SubTeamCellRender.h"
#include "lumo/ui/displays/subTeam/SubTeamPopWindow.h"
#include "lumo/ui/displays/team/CrewTest.h"
#include "lumo/ui/displays/FaintTexts.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/displays/team/RoleInfoPanel.h"
#include "runtime/JSON.h"
#include "toolkit/data/ListCollection.h"

namespace subTeam = lumo::ui::displays::subTeam;
using lumo::game::dataCenter::ClientDataType;
using lumo::net::data::player::FormationData;

namespace {

// The fixture has the same name as the view it tests, so the view is written with its subTeam::
// qualifier throughout.
class SubTeamCellRender : public crew_test::CrewTest {
protected:
    void SetUp() override
    {
        CrewTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function only; without this check
        // the code below would go on with a half-built world.
        if (HasFatalFailure())
            return;
        holder = runtime::make<crew_test::AtlasHolder>(std::vector<std::string> { "ui_team", "ui2_tibuduiyuan" });
        engine->stage()->addChild(holder);
        // card() takes both atlases from the holder, so no test may start before they are loaded.
        ASSERT_TRUE(waitFor([&] { return holder->built; }));
    }
    static runtime::Ref<FormationData> formation(const std::string& text)
    {
        auto f = runtime::make<FormationData>();
        f->fromObject(runtime::JSON::parse(text));
        return f;
    }
    runtime::Ref<subTeam::SubTeamCellRender> card(const std::string& text, bool isMe = true)
    {
        auto c = runtime::make<subTeam::SubTeamCellRender>(holder->getAtlas("ui_team"), holder->getAtlas("ui2_tibuduiyuan"),
            formation(text), isMe);
        // The owner's size is set before createUIWidthData builds the layout.
        c->setOwnerWidth(640);
        c->setOwnerHeight(700);
        engine->stage()->addChild(c);
        c->createUIWidthData();
        frames(2);
        // Kept so that TearDown can dispose it; a card made without this helper needs its own
        // dispose.
        cards.push_back(c);
        return c;
    }
    void TearDown() override
    {
        // The base TearDown disposes the holder whose atlases the cards were given, so the cards
        // go first.
        for (auto& c : cards)
            c->dispose();
        CrewTest::TearDown();
    }
    void holdTears(int32_t count)
    {
        auto bag = runtime::make<lumo::net::data::player::ItemBagData>();
        // A count of 5 gives {"items": [{"itemid": 24000067, "quantity": 5}]}; a count of 0 still
        // stores an entry, with quantity 0.
        bag->fromObject(runtime::JSON::parse(R"({"items": [{"itemid": 24000067, "quantity": )" + std::to_string(count) + "}]}"));
        hub()->data()->saveClintData(ClientDataType::BAG_DATA, bag);
    }
    void bagOf(const std::string& roles)
    {
        auto bag = runtime::make<lumo::net::data::player::RoleBagData>();
        bag->fromObject(runtime::JSON::parse(R"({"roles": )" + roles + "}"));
        hub()->data()->saveClintData(ClientDataType::ROLE_BAG_DATA, bag);
    }
    // Head cells measure by their own size, not their content's bounds: a tap in their middle.
    void tapCell(engine::display::DisplayObject& cell, double down = 0.5)
    {
        frames(2);
        // width() and height() include the cell's scale, and localToGlobal applies it again, so it
        // is divided out first: a cell 80 wide at scale 0.8 is 100 wide in its own units, and its
        // middle is 50. The down argument is the fraction of the height, 0 at the top.
        auto middle = cell.localToGlobal(runtime::geom::Point(cell.width() / cell.scaleX() / 2, cell.height() / cell.scaleY() * down));
        touch("began", middle.x, middle.y);
        touch("ended", middle.x, middle.y);
        frames(2);
    }
    std::vector<runtime::Ref<subTeam::SubTeamCellRender>> cards;
};

}

TEST_F(SubTeamCellRender, PositionsAreLockedEmptyOrHeldAndAShortListLocksTheRest)
{
    auto c = card(R"({"open": 1, "formStates": [10010002, 1, 0]})");
    ASSERT_EQ(c->cells().size(), 8u);
    std::vector<int32_t> states;
    for (const auto& cell : c->cells())
        states.push_back(cell->headStats());
    // A role id means held, 1 open and empty, 0 locked. Three states were given for eight
    // positions, and the other five read 0.
    EXPECT_EQ(states, (std::vector<int32_t> { 10010002, 1, 0, 0, 0, 0, 0, 0 }));
    // Position 1 is the lowest gem, "mp", lit by its member, whose name replaces the label.
    EXPECT_EQ(c->gems()[0]->type(), "mp");
    EXPECT_TRUE(c->gems()[0]->lit());
    EXPECT_FALSE(c->gems()[1]->lit());
    // The member's name comes from the role table, so this only asks that the position's own label
    // is gone.
    EXPECT_NE(c->cellLabels()[0]->text(), "第一位");
    EXPECT_EQ(c->cellLabels()[1]->text(), "第二位");
    EXPECT_EQ(c->gemLabels()[7]->text(), "第八位");
    // Every gem's caption, the fourth's too, stands 20 units up from its gem's foot.
    for (size_t i = 0; i < 8; ++i) {
        auto* gem = c->gems()[i].get();
        EXPECT_NEAR(c->gemLabels()[i]->y(), gem->y() + gem->icon()->height() - 20 * lumo::common::Constants::uiScale(), 0.01)
            << c->gemLabels()[i]->text();
    }
    EXPECT_EQ(faint_texts::faint(*engine, { "第" }), std::vector<std::string>()) << "each caption reads on its gem";
}

TEST_F(SubTeamCellRender, ALockedPositionActivatesOnlyInOrder)
{
    // With five tears in the bag, a shortage cannot be what refuses the first tap.
    holdTears(5);
    auto c = card(R"({"open": 1, "formStates": [1]})");
    // Only index 0 is open, so index 1 is next in line and index 2 gets the notice without a
    // prompt.
    tapCell(*c->cells()[2]);
    EXPECT_EQ(notices(), (std::vector<std::string> { subTeam::SubTeamCellRender::NOT_NEXT }));
    EXPECT_FALSE(popUp<subTeam::NoticePopWindow2>());

    tapCell(*c->cells()[1]);
    auto prompt = waitForPopUp<subTeam::NoticePopWindow2>();
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->itemid(), 24000067);
    EXPECT_EQ(prompt->poolid(), c->poolid());

    // New formation data close the prompt and redraw the slots and totals.
    c->updateView(formation(R"({"open": 1, "formStates": [1, 1], "attr": {"hp": 120, "atk": 30, "def": 4, "mp": 7}})"));
    frames(2);
    EXPECT_FALSE(popUp<subTeam::NoticePopWindow2>());
    EXPECT_EQ(c->cells()[1]->headStats(), 1);
    // Totals are indexed hp first and mp last: index 0 shows the 120 of "hp", index 3 the 7 of
    // "mp".
    EXPECT_EQ(c->total(0)->text(), "120");
    EXPECT_EQ(c->total(3)->text(), "7");
}

TEST_F(SubTeamCellRender, WithoutEnoughTearsThePurchasePromptOpensInstead)
{
    holdTears(0);
    // An empty state list leaves all positions locked and makes index 0 the next one, so this tap
    // passes the order check and comes to the tears.
    auto c = card(R"({"open": 1, "formStates": []})");
    tapCell(*c->cells()[0]);
    auto prompt = waitForPopUp<subTeam::BuyItemPopWindow>();
    ASSERT_TRUE(prompt);
    EXPECT_FALSE(popUp<subTeam::NoticePopWindow2>());
    frames(10);
    expectGoldenOf(*prompt, "purchase_prompt");
}

TEST_F(SubTeamCellRender, AGemExplainsItsBonus)
{
    auto c = card(R"({"open": 1, "formStates": [1]})");
    // The gems overlap down the chain: the top gem shows only its upper part.
    tapCell(*c->gems()[7]->icon(), 0.1);
    auto notice = waitForPopUp<lumo::ui::displays::pop::NoticePopWindowForQMRT>();
    ASSERT_TRUE(notice);
    // Only the first position is open here, so a locked position's gem explains itself too.
    EXPECT_EQ(notice->desc(), "第八位上船员可以激活出战船员的义，根据自身攻击给所有出战船员提供8%攻击加成");
}

TEST_F(SubTeamCellRender, AHeldPositionShowsItsMemberOnlyWhenTheCrewBagHasIt)
{
    auto c = card(R"({"open": 1, "formStates": [10010002, 10010003]})");
    // Stored after the card was built: the tap goes by the bag as it is then.
    bagOf(R"([{"role_id": 10010002, "level": 12}])");
    tapCell(*c->cells()[1]);
    frames(3);
    EXPECT_FALSE(popUp<lumo::ui::displays::team::RoleInfoPanel>());
    // The tap marks the team data as sub-team and notes the position, counted from 0, even when
    // the member is missing and no panel opens.
    EXPECT_TRUE(hub()->data()->teamData->isSubTeam);
    EXPECT_EQ(hub()->data()->teamData->subTeamPos, 1);

    tapCell(*c->cells()[0]);
    EXPECT_TRUE(waitForPopUp<lumo::ui::displays::team::RoleInfoPanel>());
}

TEST_F(SubTeamCellRender, AnotherPlayersCardIsSmallerAndTakesNoTaps)
{
    auto c = card(R"({"open": 1, "formStates": [1, 1, 1]})", false);
    const double u = lumo::common::Constants::uiScale();
    EXPECT_DOUBLE_EQ(c->contentBg()->scaleX(), 0.8);
    EXPECT_DOUBLE_EQ(c->cells()[0]->scaleX(), 0.8);
    EXPECT_NEAR(c->cells()[2]->y() - c->cells()[0]->y(), 136 * u, 0.01);
    EXPECT_NEAR(c->cells()[0]->x(), c->contentBg()->x() - 90 * u, 0.01);
    // Taken before the taps, so that a page change caused by either of them would show.
    const std::string shown = ui()->nowPageIndex();
    tapCell(*c->cells()[0]);
    tapCell(*c->gems()[0]->icon());
    frames(3);
    EXPECT_EQ(ui()->nowPageIndex(), shown);
    EXPECT_FALSE(popUp<lumo::ui::displays::pop::NoticePopWindowForQMRT>());
}

namespace {

// A subclass with nothing of its own: gtest names a suite after its fixture class, so the pop-up's
// tests get their own suite and keep the card fixture's helpers.
class SubTeamPopWindow : public SubTeamCellRender {};

}

TEST_F(SubTeamPopWindow, EachHeldPositionListsItsMembersBonus)
{
    auto res = runtime::make<lumo::net::data::player::TeamRes>();
    // Of these five positions three hold a role id; the 1 and the 0 give no row.
    res->fromObject(runtime::JSON::parse(R"({"formation": {"open": 1, "formStates": [1, 10010002, 0, 10010003, 10010004]}})"));
    hub()->data()->saveClintData(ClientDataType::TEAM_RES, res);
    bagOf(R"([{"role_id": 10010002, "total_attr": {"hp": 2001}}, {"role_id": 10010003, "total_attr": {"atk": 1234}}])");
    auto window = runtime::make<subTeam::SubTeamPopWindow>();
    ASSERT_TRUE(showPopUp(window));
    frames(3);
    ASSERT_TRUE(window->list());
    ASSERT_EQ(window->list()->dataProvider()->length(), 3);
    // Returns "?" for a missing row or text field, so that it cannot pass for the empty amount
    // expected of the last row.
    auto amount = [&](int32_t i) {
        auto row = std::dynamic_pointer_cast<subTeam::MemberAttrListRender>(window->list()->getRenderByIndex(i));
        return row && row->atkTf() ? row->atkTf()->text() : std::string("?");
    };
    // Both amounts fit a twentieth of the member's attribute, rounded down: 2001 / 20 = 100.05
    // gives 100, and 1234 / 20 = 61.7 gives 61.
    EXPECT_EQ(amount(0), "血量：100");
    EXPECT_EQ(amount(1), "攻击：61");
    // A member the crew bag lacks has no amount.
    EXPECT_EQ(amount(2), "");
}

