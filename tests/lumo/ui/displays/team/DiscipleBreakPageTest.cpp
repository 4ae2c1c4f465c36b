// The break-through page: on the soul tab the break table's gain and need by layer and grade,
// the member's values now and after, a record raising the member's potential, and the tab
// chosen by the opener; on the realm tab the progress, growth and the one picked soul.

#include <stdexcept>

#include "engine/text/TextField.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/net/data/player/SoulBreakRes.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQProgressBar.h"
#include "lumo/ui/components/listRender/RealmBreakHeadListRender.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/qiyu/RealmHelpPopWindow.h"
#include "runtime/JSON.h"
#include "toolkit/data/ListCollection.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/displays/team/CultivationTest.h"
#include "lumo/ui/displays/team/DiscipleBreakPage.h"
#include "lumo/ui/displays/team/FlyInfoPanel.h"

using lumo::ui::displays::team::DiscipleBreakPage;
using runtime::Value;

namespace {

// The page takes no arguments here: the member and the wanted tab are put into the shared roles
// manager first, and the opened page shows what it finds there.
class BreakTest : public cultivation_test::CultivationTest {
protected:
    // Everything is stored before open(), because the page fills its texts from the manager. Tab 0
    // goes with code 01010106 and any other value with 01010107.
    runtime::Ref<DiscipleBreakPage> openBreak(int32_t tab)
    {
        storeRoles();
        // This is a typed RoleData record, not plain JSON, so the tests below can read it back
        // through as<RoleData>() and see whether the page changed the member itself.
        auto role = manager_test::record<lumo::net::data::player::RoleData>(R"({"role_id": 10010001, "level": 20, "cengci": 10,
            "potential": 12, "cur_realm": {"hp": 100, "atk": 20, "def": 10, "mp": 5},
            "next_realm": {"hp": 120, "atk": 24, "def": 12, "mp": 6}})");
        roles().selectRole = Value(role);
        roles().realmPage(tab);
        return open<DiscipleBreakPage>(tab == 0 ? "01010106" : "01010107");
    }
};

}

// A need of 45 is 15 + 10 × 3 for grade 2 at layer 3, and 120 is 20 + 10 × 10 for grade 1 at layer
// 10. The gain counts one layer less than the one passed: 9 + 2 at layer 3, 12 + 9 at layer 10.
// Layer 0 therefore has a need of 20 but no gain. Grades 0 and 5 and layer 99 find no row and give
// 0 and an empty text, not an error.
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

// The expected texts are partly fixed numbers and partly calls to breakGain and breakNeed, so this
// test checks that the page uses those functions, while the table test checks what they return.
TEST_F(BreakTest, TheSoulTabShowsNowAndAfterAndARecordRaisesThePotential)
{
    // The member starts at layer 10 with potential 12. With the gain of 21 for layer 10 and grade
    // 1, the potential after the break reads 33.
    auto p = openBreak(0);
    ASSERT_TRUE(p && p->cengciText());
    EXPECT_EQ(p->cengciText()->text(), "10");
    EXPECT_EQ(p->cengciNextText()->text(), "11");
    EXPECT_EQ(p->potentialText()->text(), "12");
    EXPECT_EQ(p->potentialNextText()->text(), std::to_string(12 + DiscipleBreakPage::breakGain(10, 1)));
    EXPECT_EQ(p->hasSoulText()->text(), "30");
    EXPECT_EQ(p->needSoulText()->text(), "120");
    // The labels do not follow the record's field order: index 0 is the attack (20 now) and index
    // 2 the hp (120 after the break).
    EXPECT_EQ(p->attrNow(0)->text(), "20");
    EXPECT_EQ(p->attrNext(2)->text(), "120");
    EXPECT_TRUE(p->breakButton()->visible());

    // The record arrives under the key the page watches and carries a higher layer than the
    // member's, 11 against 10. That difference is what makes the page add the gain.
    p->setData("SoulBreakData", Value(manager_test::record<lumo::net::data::player::SoulBreakRes>(
        R"({"role_id": 10010001, "cengci": 11, "cur_realm": {"hp": 130, "atk": 26, "def": 13, "mp": 7},
            "next_realm": {"hp": 140, "atk": 28, "def": 14, "mp": 8}})")));
    // The gain is read at the record's layer, 11, and is used twice: once for the potential the
    // member has now, and once more for the preview, which gives 12 + gain and 12 + 2 × gain.
    int32_t gain = DiscipleBreakPage::breakGain(11, 1);
    EXPECT_EQ(p->cengciText()->text(), "11");
    EXPECT_EQ(p->potentialText()->text(), std::to_string(12 + gain));
    EXPECT_EQ(p->potentialNextText()->text(), std::to_string(12 + 2 * gain));
    // The selected member is checked as well as the text, because other pages read the potential
    // from that shared record.
    EXPECT_EQ(roles().selectRole.as<lumo::net::data::player::RoleData>()->potential, 12 + gain);
    EXPECT_EQ(p->attrNow(0)->text(), "26");
    EXPECT_EQ(p->needSoulText()->text(), DiscipleBreakPage::breakNeed(11, 1));

    // The same layer again (the realm practice's answer) shows it without raising it twice.
    p->setData("SoulBreakData", Value(manager_test::record<lumo::net::data::player::SoulBreakRes>(
        R"({"role_id": 10010001, "cengci": 11, "realm_Num": 4, "cur_realm": {"hp": 130, "atk": 26, "def": 13, "mp": 7}})")));
    // The record still says layer 11, which the member already has, so nothing is added. If the
    // page added the gain for every record, this would read 12 + 2 × gain.
    EXPECT_EQ(p->potentialText()->text(), std::to_string(12 + gain));
    EXPECT_EQ(roles().selectRole.as<lumo::net::data::player::RoleData>()->potential, 12 + gain);
    EXPECT_EQ(roles().selectRole.as<lumo::net::data::player::RoleData>()->cengci, 11);

    // The tap comes after both records, so the single request also shows that receiving a record
    // sends nothing by itself.
    tapOn(*p->breakButton());
    auto sent = sentOf(8, 8);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["role_id"].toInt32(), 10010001);
}

// Opens with tab 1 through the realm code. The break button belongs to the soul tab and must be
// hidden here, and closing leads back to the cultivation page.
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

// Shows the panel as a pop-up on its own, with no page opened by the test beneath it.
class FlyInfoPanelTest : public cultivation_test::CultivationTest {
protected:
    // Each call builds a new panel, which matters because the item count is stored before the call
    // and must be the one displayed.
    runtime::Ref<lumo::ui::displays::team::FlyInfoPanel> showFly()
    {
        auto role = manager_test::record<lumo::net::data::player::RoleData>(
            R"({"role_id": 10010001, "level": 20, "cengci": 10, "total_attr": {"hp": 100, "atk": 20, "def": 10, "mp": 5}})");
        auto panel = runtime::make<lumo::ui::displays::team::FlyInfoPanel>(role, nullptr, 0);
        // EXPECT and not ASSERT, since a fatal assertion returns without a value and cannot be
        // used in a function that returns one.
        EXPECT_TRUE(showPopUp(panel));
        frames(3);
        return panel;
    }
};

}

// The panel asks for 100 items. 99 is still red and exactly 100 takes the normal colour, so the
// limit itself counts as enough.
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
        // The old panel is removed before the next round. Otherwise panels would pile up, and the
        // check at the end that none is open would fail.
        toolkit::core::PopUpManager::removeAllPopup();
        frames(2);
    }
    // The last case left 0 items stored, so this tap happens while the count is short. Reordering
    // the cases above would change what this part proves.
    auto panel = showFly();
    tapOn(*panel->flyButton());
    auto sent = sentOf(8, 21);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["role_id"].toInt32(), 10010001);
    EXPECT_EQ(sent[0]["item_id"].toInt32(), lumo::ui::displays::team::FlyInfoPanel::ITEM_ID);
    // The tap also closes the panel, whether or not the items were enough.
    EXPECT_TRUE(manager_test::openPopUps<lumo::ui::displays::team::FlyInfoPanel>().empty());
}

namespace {

using lumo::ui::components::listRender::RealmBreakHeadListRender;

// Souls of grades S (30), A (50) and B: the realm tab lists the first two, A first.
constexpr const char* REALM_BAG = R"({"roles": [{"role_id": 10010001, "level": 20, "cengci": 10}],
  "souls": [{"id": 11010001, "count": 30}, {"id": 11010004, "count": 100}, {"id": 11010005, "count": 7}]})";

// Adds to the base fixture a bag with known souls and a member with realm values, so list order,
// badges and picks can be checked against fixed ids.
class RealmTabTest : public BreakTest {
protected:
    // The soul tab's code is used on purpose together with realmPage(1): the page must follow the
    // manager's tab and not the code it was opened with.
    runtime::Ref<DiscipleBreakPage> openRealm(const std::string& bag = REALM_BAG)
    {
        storeRoles(bag);
        auto role = manager_test::record<lumo::net::data::player::RoleData>(R"({"role_id": 10010001, "level": 20, "cengci": 10,
            "realm_Lv": 12, "realm_Num": 7, "grow_realm": {"hp": 35, "atk": 3, "def": 2, "mp": 1},
            "limit_realm": {"hp": 120, "atk": 30, "def": 20, "mp": 10}})");
        roles().selectRole = Value(role);
        roles().realmPage(1);
        return open<DiscipleBreakPage>("01010106");
    }
    // The list owns the returned head, so the reference is good only while the list keeps that
    // render. Call this again after a refresh instead of storing the result.
    RealmBreakHeadListRender& head(DiscipleBreakPage& p, int32_t index)
    {
        auto r = std::dynamic_pointer_cast<RealmBreakHeadListRender>(p.soulList()->getRenderByIndex(index));
        // A missing head fails this case only, not the whole run.
        if (!r)
            throw std::runtime_error("no head " + std::to_string(index));
        return *r;
    }
    // Turns the pick into text so that "no pick" and a soul id can be compared in the same way.
    std::string pick(DiscipleBreakPage& p) { return p.usedSoul().isNullish() ? "none" : p.usedSoul().toString(); }
};

}

// A level that is itself a multiple of ten already counts toward the next one: 9 gives 10, but 10
// gives 20.
TEST(DiscipleBreakPage, TheRealmProgressReachesTheNextMultipleOfTen)
{
    struct Case {
        int32_t level, most;
    } cases[] = { { 0, 10 }, { 9, 10 }, { 10, 20 }, { 19, 20 }, { 20, 30 } };
    for (const auto& c : cases)
        EXPECT_EQ(DiscipleBreakPage::realmMax(c.level), c.most) << c.level;
}

TEST_F(RealmTabTest, TheRealmTabShowsTheMembersRealmAndItsHighSoulsWhateverTheCode)
{
    auto p = openRealm();
    ASSERT_TRUE(p && p->soulList() && p->expBar());
    EXPECT_EQ(p->tabPanel()->selectIndex(), 1) << "chosen by realmPage, not by the code";
    EXPECT_EQ(p->levelText()->text(), "12");
    // Realm level 12 lies below 20, so the 7 points gained fill 7 of 20 and not 7 of 10.
    EXPECT_DOUBLE_EQ(p->expBar()->value(), 7.0 / 20);
    // Each text is the grown value over its limit, with the attack at index 0 and the hp at index
    // 2, as on the soul tab.
    EXPECT_EQ(p->realmAttr(0)->text(), "3/30");
    EXPECT_EQ(p->realmAttr(2)->text(), "35/120");
    EXPECT_TRUE(p->practiceButton()->visible());
    EXPECT_FALSE(p->breakButton()->visible());
    auto souls = p->soulList()->dataProvider();
    ASSERT_TRUE(souls);
    ASSERT_EQ(souls->length(), 2) << "grade B is left out";
    EXPECT_EQ(lumo::ui::data::support::fieldOf(souls->getItemAt(0), "quality").toInt32(), 2);
    EXPECT_EQ(lumo::ui::data::support::fieldOf(souls->getItemAt(1), "quality").toInt32(), 1);
    // The heads are built over the following frames, so they are looked up only after these have
    // run.
    frames(3);
    EXPECT_STREQ(head(*p, 0).shownBadge(), "bg_point_big") << "100 held";
    EXPECT_STREQ(head(*p, 1).shownBadge(), "bg_point") << "30 held";

    // The two tabs share the page, so each switch has to swap the practice and break buttons.
    p->tabPanel()->setSelectIndex(0);
    frames(3);
    EXPECT_FALSE(p->practiceButton()->visible());
    EXPECT_TRUE(p->breakButton()->visible());
}

TEST_F(RealmTabTest, OneSoulIsPickedAtATimeAndPracticeSendsIt)
{
    auto p = openRealm();
    ASSERT_TRUE(p && p->soulList());
    frames(3);
    // Tapped before anything is picked: the quick request names no soul (soul_id 0) and sets
    // is_all to 1.
    tapOn(*p->quickPracticeButton());
    tapOn(*head(*p, 0).mask());
    EXPECT_EQ(pick(*p), "11010004");
    // The head's mask doubles as the mark of the pick: alpha 1 when picked, 0 when not.
    EXPECT_EQ(head(*p, 0).mask()->alpha(), 1);
    tapOn(*head(*p, 1).mask());
    EXPECT_EQ(pick(*p), "11010004") << "a second soul is refused";
    EXPECT_EQ(head(*p, 1).mask()->alpha(), 0);
    EXPECT_EQ(noticeTexts().back(), RealmBreakHeadListRender::ONE_PICKED);
    tapOn(*p->practiceButton());

    // Across the tabs the pick stays; a refresh of the same length keeps it, another drops it.
    p->tabPanel()->setSelectIndex(0);
    frames(2);
    p->tabPanel()->setSelectIndex(1);
    frames(2);
    auto record = [](int32_t level) {
        return Value(manager_test::record<lumo::net::data::player::SoulBreakRes>(
            R"({"role_id": 10010001, "cengci": 10, "realm_Lv": )" + std::to_string(level) + R"(, "realm_Num": 3})"));
    };
    // The record repeats the member's layer 10 and changes only the realm. The bag still holds
    // both souls, so the list keeps its length and the pick survives.
    p->setData("SoulBreakData", record(9));
    EXPECT_EQ(pick(*p), "11010004");
    ASSERT_TRUE(p->expBar()->textField());
    EXPECT_EQ(p->expBar()->textField()->text(), "3/10");
    // One soul instead of two changes the list's length, and the next record then clears the pick.
    storeRoles(R"({"roles": [{"role_id": 10010001}], "souls": [{"id": 11010001, "count": 30}]})");
    p->setData("SoulBreakData", record(9));
    EXPECT_EQ(pick(*p), "none");
    frames(2);
    tapOn(*head(*p, 0).mask());
    EXPECT_EQ(pick(*p), "11010001");
    tapOn(*head(*p, 0).mask());
    EXPECT_EQ(pick(*p), "none") << "the picked soul tapped again drops the pick";

    // Read at the end, so the count of two proves that picking, refusing, dropping and refreshing
    // sent nothing. The requests are compared as whole JSON texts, which fixes the field order
    // too.
    auto sent = sentOf(8, 20);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(runtime::JSON::stringify(sent[0]), R"({"role_id":10010001,"soul_id":0,"is_all":1})");
    EXPECT_EQ(runtime::JSON::stringify(sent[1]), R"({"role_id":10010001,"soul_id":11010004,"is_all":0})");
}

TEST_F(RealmTabTest, TheHelpExplainsAwakening)
{
    auto p = openRealm();
    ASSERT_TRUE(p && p->helpButton());
    tapOn(*p->helpButton());
    frames(3);
    auto help = manager_test::openPopUps<lumo::ui::displays::qiyu::RealmHelpPopWindow>();
    ASSERT_EQ(help.size(), 1u);
}
