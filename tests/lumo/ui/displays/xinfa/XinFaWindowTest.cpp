// The aura pages: the list in the server's order with each kind's pictures, the upgrade
// window's preview as materials are given, the question before S or A materials, and a preview
// that never runs past the level table.

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/net/data/player/JueListData.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/listRender/XinFaHeadListRender.h"
#include "lumo/ui/components/listRender/XinFaListRender.h"
#include "lumo/ui/data/XinFaDataManager.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "lumo/ui/displays/team/CultivationTest.h"
#include "lumo/ui/displays/xinfa/XinFaUpWindow.h"
#include "lumo/ui/displays/xinfa/XinFaWindow.h"
#include "runtime/JSON.h"
#include "toolkit/controls/ProgressBar.h"
#include "toolkit/data/ListCollection.h"

using lumo::ui::components::listRender::XinFaHeadListRender;
using lumo::ui::components::listRender::XinFaListRender;
using lumo::ui::displays::xinfa::XinFaUpWindow;
using lumo::ui::displays::xinfa::XinFaWindow;
using runtime::Value;
using Preview = XinFaUpWindow::Preview;

namespace {

// Levels 1 to 4 ask 40 a level more each; level 5 asks nothing (the top).
constexpr const char* JUE = R"({"Jue": {
    "1": {"req_vig": 40, "hp": 100, "mp": 10, "atk": 100, "def": 50},
    "2": {"req_vig": 80, "hp": 200, "mp": 20, "atk": 200, "def": 100},
    "3": {"req_vig": 120, "hp": 300, "mp": 30, "atk": 300, "def": 150},
    "4": {"req_vig": 160, "hp": 400, "mp": 40, "atk": 400, "def": 200},
    "5": {"hp": 500, "mp": 50, "atk": 500, "def": 250}
}})";

// Supplies the level table the aura tests share. The numbers they expect, such as 120 asked at
// level 3 and 160 at level 4, come from JUE, so a change there changes the expectations too.
class AuraTest : public cultivation_test::CultivationTest {
protected:
    Value tables() const override
    {
        Value all = Value::newObject();
        all.set("Jue", runtime::JSON::parse(JUE));
        return all;
    }
    lumo::ui::data::XinFaDataManager& auras() { return *center()->xinFaData; }
};

}

// Each case gives the current level, the preview before, the power added and the preview after. A
// Preview holds the amount filled, the amount asked and the levels gained. From level 1 with 130
// power, 40 and then 80 are paid, leaving 10 of 120 and two levels gained. Reaching the
// requirement exactly also raises the level: 100 + 20 at level 3 gives 0 of 160.
TEST_F(AuraTest, ThePreviewRaisesLevelsAndStopsFullWhereTheTableEnds)
{
    Value table = runtime::JSON::parse(JUE)["Jue"];
    struct Case {
        int32_t level;
        Preview now;
        int32_t power;
        Preview after;
    } cases[] = {
        { 3, { 100, 120, 0 }, 27, { 7, 160, 1 } },
        { 3, { 100, 120, 0 }, 20, { 0, 160, 1 } },
        { 1, { 0, 40, 0 }, 130, { 10, 120, 2 } },
        { 3, { 0, 120, 0 }, 4, { 4, 120, 0 } },
        // Past the last level that asks for anything: kept there, full.
        { 4, { 150, 160, 0 }, 72, { 160, 160, 0 } },
        { 3, { 100, 120, 0 }, 500, { 160, 160, 1 } },
        // No requirement at all: nothing moves.
        { 5, { 0, 0, 0 }, 72, { 0, 0, 0 } },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(XinFaUpWindow::addPower(table, c.level, c.now, c.power), c.after) << c.level << " " << c.power;
        EXPECT_LE(XinFaUpWindow::percent(XinFaUpWindow::addPower(table, c.level, c.now, c.power)), 100);
    }
    // With nothing asked there is nothing to divide by, and the top level counts as full.
    EXPECT_EQ(XinFaUpWindow::percent({ 0, 0, 0 }), 100);
}

TEST_F(AuraTest, TheListShowsEachAuraInTheServersOrderAndItsButtonChoosesIt)
{
    EXPECT_TRUE(openPage("0104"));
    auto p = page<XinFaWindow>();
    waitFor([&] { return p && p->atlasLoadComplete(); });
    EXPECT_EQ(sentOf(14, 1).size(), 1u) << "asked for when the page starts";
    // The reply is handed straight to the page. The third entry names an attribute that the level
    // table has no column for, to test a row without a value or pictures.
    p->setData("XinFaListData", Value(manager_test::record<lumo::net::data::player::JueListData>(
        R"({"juelist": [{"attr": "atk", "level": 3, "vigour": 40}, {"attr": "def", "level": 1, "vigour": 0},
            {"attr": "luck", "level": 2, "vigour": 5}]})")));
    frames(4);
    ASSERT_TRUE(p->list() && p->list()->dataProvider());
    ASSERT_EQ(p->list()->dataProvider()->length(), 3);
    auto row = [&](int32_t i) { return std::dynamic_pointer_cast<XinFaListRender>(p->list()->getRenderByIndex(i)); };
    ASSERT_TRUE(row(0) && row(0)->soulField());
    // The first number is the entry's vigour, the second the req_vig of its level 3; the 300 below
    // is that level's "atk" column.
    EXPECT_EQ(row(0)->soulField()->text(), "40/120");
    EXPECT_EQ(row(0)->nowField()->text(), "300");
    EXPECT_TRUE(row(0)->typeIcon());
    ASSERT_TRUE(row(2));
    EXPECT_FALSE(row(2)->kindPicture()) << "a kind outside the four has no pictures";
    EXPECT_EQ(row(2)->nowField()->text(), "") << "never null";

    // The tap must do two things: open the upgrade window and leave the chosen entry in the shared
    // aura data, where that window's tests also put theirs.
    tapOn(*row(0)->upgradeButton());
    EXPECT_TRUE(reaches("01010401"));
    EXPECT_EQ(auras().selectXinFa["attr"].toString(), "atk");
}

namespace {

// A grade C soul held three times, a grade B member and a grade S soul.
constexpr const char* MATERIALS = R"({"roles": [{"role_id": 10010005, "level": 30, "potential": 0}],
  "souls": [{"id": 11010007, "count": 3}, {"id": 11010001, "count": 1}]})";

// Opens the upgrade window on a fixed aura and a small stock of materials, and finds the cells to
// tap by id instead of by position.
class AuraUpTest : public AuraTest {
protected:
    // Materials and the chosen aura are stored before the window opens, because its preview starts
    // from them. The soulMax of 120 agrees with what JUE asks at level 3. Tests that expect a
    // certain preview count from 100 of 120.
    runtime::Ref<XinFaUpWindow> openUpgrade()
    {
        storeRoles(MATERIALS);
        auras().selectXinFa = runtime::JSON::parse(R"({"level": 3, "soul": 100, "soulMax": 120, "type": 2, "attr": "atk", "value": 300})");
        return open<XinFaUpWindow>("01010401");
    }
    // The position in the data provider is also used as the renderer's index. The result is null
    // for a missing list or provider, an id not found, or a renderer of another type, so callers
    // assert it before tapping.
    runtime::Ref<XinFaHeadListRender> head(lumo::ui::components::VQList* list, const char* key, int32_t id)
    {
        for (int32_t i = 0; list && list->dataProvider() && i < list->dataProvider()->length(); ++i) {
            if (lumo::ui::data::support::fieldOf(list->dataProvider()->getItemAt(i), key).toInt32() == id)
                return std::dynamic_pointer_cast<XinFaHeadListRender>(list->getRenderByIndex(i));
        }
        return nullptr;
    }
};

}

TEST_F(AuraUpTest, EachTapGivesOneUnitAndThePreviewFollows)
{
    auto w = openUpgrade();
    ASSERT_TRUE(w && w->soulList() && w->roleList());
    frames(3);
    auto soul = head(w->soulList(), "soul_id", 11010007);
    ASSERT_TRUE(soul && soul->mask());
    EXPECT_EQ(soul->badgeText()->text(), "3");
    for (const char* left : { "2", "1" }) {
        tapOn(*soul->mask());
        EXPECT_EQ(soul->badgeText()->text(), left);
    }
    // The third tap uses the last unit. The badge is hidden instead of showing 0, and the disabled
    // mask keeps a fourth unit from being given.
    tapOn(*soul->mask());
    EXPECT_FALSE(soul->badgeText()->visible());
    EXPECT_EQ(soul->mask()->alpha(), 1);
    EXPECT_FALSE(soul->mask()->isEnabled()) << "used up";

    auto member = head(w->roleList(), "role_id", 10010005);
    ASSERT_TRUE(member);
    tapOn(*member->mask());
    // The second tap on the same member must leave its count at 1, unlike a soul, which can be
    // given as many times as it is held.
    tapOn(*member->mask());
    // The whole string is compared, so key order matters too: the soul was tapped first and comes
    // first, though its id is the larger.
    EXPECT_EQ(runtime::JSON::stringify(w->selection()), R"({"11010007":3,"10010005":1})") << "a member counts once";
    // 3 souls of C (1 each) and a B member (6) on 100 of 120.
    EXPECT_EQ(w->preview(), (Preview { 109, 120, 0 }));
    EXPECT_EQ(w->downText()->text(), "109/120");
    // No level is gained at 109 of 120, so the 4 is the level being filled towards, one above the
    // current 3.
    EXPECT_EQ(w->upText()->text(), "4");

    tapOn(*w->okButton());
    // A C soul and a B member raise no question, so the request goes out on this tap and carries
    // the chosen aura's attribute.
    auto sent = sentOf(14, 2);
    ASSERT_EQ(sent.size(), 1u) << "no S or A: sent at once";
    EXPECT_EQ(sent[0]["jue"].toString(), "atk");
}

TEST_F(AuraUpTest, TheBubblesCountStaysInsideItsBubble)
{
    auto w = openUpgrade();
    ASSERT_TRUE(w && w->downText());
    auto& field = *w->downText();
    // At the bubble's size a count wider than it wraps to a second line, above and below it.
    for (const char* count : { "100/120", "1000/1200" }) {
        field.setText(count);
        frames(1);
        const auto drawn = field.textBounds();
        // Without this check a field that drew nothing would pass all the bounds below.
        EXPECT_GT(drawn.width, 0) << count << " still drawn";
        EXPECT_GE(drawn.x, 0) << count;
        EXPECT_GE(drawn.y, 0) << count;
        EXPECT_LE(drawn.x + drawn.width, field.width()) << count;
        EXPECT_LE(drawn.y + drawn.height, field.height()) << count;
    }
}

// The single S soul is enough to set hasSA. The request list is checked twice: while the question
// is open, and again after leaving through the window's own cancel button.
TEST_F(AuraUpTest, AnSMaterialAsksFirstAndCancelSendsNothing)
{
    auto w = openUpgrade();
    ASSERT_TRUE(w && w->soulList());
    frames(3);
    auto soul = head(w->soulList(), "soul_id", 11010001);
    ASSERT_TRUE(soul);
    tapOn(*soul->mask());
    EXPECT_TRUE(w->hasSA());
    tapOn(*w->okButton());
    auto asks = manager_test::openPopUps<lumo::ui::displays::pop::NoticePopWindow>();
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0]->desc(), XinFaUpWindow::ASK);
    EXPECT_TRUE(sentOf(14, 2).empty());
    // Takes the question away unanswered, so that the next tap is on the upgrade window itself;
    // the frames let the removal take effect.
    toolkit::core::PopUpManager::removeAllPopup();
    frames(2);
    tapOn(*w->cancelButton());
    EXPECT_TRUE(reaches("0104"));
    EXPECT_TRUE(sentOf(14, 2).empty());
}
