// The break-through page's soul tab: the break table's gain and need by layer and grade, the
// member's values now and after, a record raising the member's potential, and the tab chosen
// by the opener.

#include "engine/text/TextField.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/net/data/player/SoulBreakRes.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/displays/team/CultivationTest.h"
#include "lumo/ui/displays/team/DiscipleBreakPage.h"
#include "lumo/ui/displays/team/FlyInfoPanel.h"

using lumo::ui::displays::team::DiscipleBreakPage;
using runtime::Value;

namespace {

class BreakTest : public cultivation_test::CultivationTest {
protected:
    runtime::Ref<DiscipleBreakPage> openBreak(int32_t tab)
    {
        storeRoles();
        auto role = manager_test::record<lumo::net::data::player::RoleData>(R"({"role_id": 10010001, "level": 20, "cengci": 10,
            "potential": 12, "cur_realm": {"hp": 100, "atk": 20, "def": 10, "mp": 5},
            "next_realm": {"hp": 120, "atk": 24, "def": 12, "mp": 6}})");
        roles().selectRole = Value(role);
        roles().realmPage(tab);
        return open<DiscipleBreakPage>(tab == 0 ? "01010106" : "01010107");
    }
};

}

TEST_F(BreakTest, TheBreakTableGivesGainAndNeedByLayerAndGrade)
{
    // The pack's rows: potential base + layer (A 12, B 9), souls A 20 + 10 × layer, B 15 + 10 × layer.
    struct Case {
        int32_t cengci, apt;
        int32_t gain;
        const char* need;
    } cases[] = {
        { 3, 2, 9 + 2, "45" },
        { 0, 1, 0, "20" },
        { 10, 1, 12 + 9, "120" },
        { 3, 0, 0, "" },
        { 3, 5, 0, "" },
        { 99, 1, 0, "" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DiscipleBreakPage::breakGain(c.cengci, c.apt), c.gain) << c.cengci << " " << c.apt;
        EXPECT_EQ(DiscipleBreakPage::breakNeed(c.cengci, c.apt), c.need) << c.cengci << " " << c.apt;
    }
}

TEST_F(BreakTest, TheSoulTabShowsNowAndAfterAndARecordRaisesThePotential)
{
    auto p = openBreak(0);
    ASSERT_TRUE(p && p->cengciText());
    EXPECT_EQ(p->cengciText()->text(), "10");
    EXPECT_EQ(p->cengciNextText()->text(), "11");
    EXPECT_EQ(p->potentialText()->text(), "12");
    EXPECT_EQ(p->potentialNextText()->text(), std::to_string(12 + DiscipleBreakPage::breakGain(10, 1)));
    EXPECT_EQ(p->hasSoulText()->text(), "30");
    EXPECT_EQ(p->needSoulText()->text(), "120");
    EXPECT_EQ(p->attrNow(0)->text(), "20");
    EXPECT_EQ(p->attrNext(2)->text(), "120");
    EXPECT_TRUE(p->breakButton()->visible());

    p->setData("SoulBreakData", Value(manager_test::record<lumo::net::data::player::SoulBreakRes>(
        R"({"role_id": 10010001, "cengci": 11, "cur_realm": {"hp": 130, "atk": 26, "def": 13, "mp": 7},
            "next_realm": {"hp": 140, "atk": 28, "def": 14, "mp": 8}})")));
    int32_t gain = DiscipleBreakPage::breakGain(11, 1);
    EXPECT_EQ(p->cengciText()->text(), "11");
    EXPECT_EQ(p->potentialText()->text(), std::to_string(12 + gain));
    EXPECT_EQ(p->potentialNextText()->text(), std::to_string(12 + 2 * gain));
    EXPECT_EQ(roles().selectRole.as<lumo::net::data::player::RoleData>()->potential, 12 + gain);
    EXPECT_EQ(p->attrNow(0)->text(), "26");
    EXPECT_EQ(p->needSoulText()->text(), DiscipleBreakPage::breakNeed(11, 1));

    tapOn(*p->breakButton());
    auto sent = sentOf(8, 8);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["role_id"].toInt32(), 10010001);
}

TEST_F(BreakTest, TheRealmOpenerShowsTheSecondTabAndCloseGoesBack)
{
    auto p = openBreak(1);
    ASSERT_TRUE(p && p->tabPanel());
    EXPECT_EQ(p->tabPanel()->selectIndex(), 1);
    EXPECT_FALSE(p->breakButton()->visible());
    tapOn(*p->closeButton());
    EXPECT_TRUE(reaches("0101"));
}

namespace {

class FlyInfoPanelTest : public cultivation_test::CultivationTest {
protected:
    runtime::Ref<lumo::ui::displays::team::FlyInfoPanel> showFly()
    {
        auto role = manager_test::record<lumo::net::data::player::RoleData>(
            R"({"role_id": 10010001, "level": 20, "cengci": 10, "total_attr": {"hp": 100, "atk": 20, "def": 10, "mp": 5}})");
        auto panel = runtime::make<lumo::ui::displays::team::FlyInfoPanel>(role, nullptr, 0);
        EXPECT_TRUE(showPopUp(panel));
        frames(3);
        return panel;
    }
};

}

TEST_F(FlyInfoPanelTest, TheCountIsRedWhileShortAndTheButtonSendsAnyway)
{
    struct Case {
        int32_t owned;
        const char* text;
        uint32_t color;
    } cases[] = { { 99, "99/100", 0xFF0000 }, { 100, "100/100", 0xFFFFFE }, { 0, "0/100", 0xFF0000 } };
    for (const auto& c : cases) {
        storeItems(lumo::ui::displays::team::FlyInfoPanel::ITEM_ID, c.owned);
        auto panel = showFly();
        ASSERT_TRUE(panel->itemText());
        EXPECT_EQ(panel->itemText()->text(), c.text);
        EXPECT_EQ(panel->itemText()->color(), c.color) << c.owned;
        toolkit::core::PopUpManager::removeAllPopup();
        frames(2);
    }
    auto panel = showFly();
    tapOn(*panel->flyButton());
    auto sent = sentOf(8, 21);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["role_id"].toInt32(), 10010001);
    EXPECT_EQ(sent[0]["item_id"].toInt32(), lumo::ui::displays::team::FlyInfoPanel::ITEM_ID);
    EXPECT_TRUE(manager_test::openPopUps<lumo::ui::displays::team::FlyInfoPanel>().empty());
}
