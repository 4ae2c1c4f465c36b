// The sell page "02010203": its list by kind and order, the ticks, the grade question, the sale
// it sends, and new bags over the list.

#include "EquipDialogTest.h"
#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/player/EquipBagData.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/LeafCheckBox.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/equip/EquipInfoPanel.h"
#include "lumo/ui/displays/equip/EquipSellElementRender.h"
#include "lumo/ui/displays/equip/EquipSellPage.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"

using lumo::game::dataCenter::ClientDataType;
using lumo::ui::displays::equip::EquipSellElementRender;
using lumo::ui::displays::equip::EquipSellPage;
using runtime::Value;

namespace {

// Grades S, A, B, C; two C weapons of one name at levels 1 and 4, one worn at level 1; an armour.
const char* kSellBag = R"({"equips": [
    {"uid": "s", "itemid": 22010001, "strength": 30, "teamMember": -1},
    {"uid": "a", "itemid": 22010003, "strength": 5, "teamMember": -1},
    {"uid": "b", "itemid": 22010005, "strength": 2, "teamMember": -1},
    {"uid": "c4", "itemid": 22010007, "strength": 4, "teamMember": -1},
    {"uid": "cworn", "itemid": 22010007, "strength": 1, "teamMember": 0},
    {"uid": "c1", "itemid": 22010007, "strength": 1, "teamMember": -1},
    {"uid": "arm", "itemid": 22020005, "strength": 1, "teamMember": -1}]})";

// Each test stores a bag, opens the page for one kind of equipment and works on the rows through
// their uids. The helpers look rows up again on each call, because a new bag can replace them.
class EquipSellPageTest : public equip_test::EquipDialogTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base ends only the base call, so it is checked before the hub is
        // used.
        EquipDialogTest::SetUp();
        if (HasFatalFailure())
            return;
        // One member is enough here: "cworn" is the only worn piece and belongs to teamMember 0.
        auto team = runtime::make<lumo::net::data::player::TeamRes>();
        team->fromObject(runtime::JSON::parse(R"({"team": {"members": [{"teamMember": 0, "role": {"role_id": 10010001}}]}})"));
        hub()->data()->saveClintData(ClientDataType::TEAM_RES, team);
        storeBag(kSellBag);
    }
    // Replaces the saved bag. A test that does this under an open page follows it with
    // resendDataToUI() to bring the page up to date.
    void storeBag(const char* json)
    {
        auto bag = runtime::make<lumo::net::data::player::EquipBagData>();
        bag->fromObject(runtime::JSON::parse(json));
        hub()->data()->saveClintData(ClientDataType::EQUIP_BAG_DATA, bag);
    }
    runtime::Ref<EquipSellPage> open(int32_t kind)
    {
        // The kind is stored before the page opens, since the page takes it from the shared data.
        // With -1 the list holds all kinds, with 1 the armour only.
        hub()->data()->equipData->selectType = kind;
        if (!openPage("02010203"))
            return nullptr;
        frames(3);
        return page<EquipSellPage>();
    }
    // Gives the uids in the order of the page's cells, which is the order the tests compare.
    static std::vector<std::string> uids(EquipSellPage& p)
    {
        std::vector<std::string> out;
        for (auto& cell : p.cells())
            out.push_back(lumo::ui::data::support::fieldOf(cell->data(), "uid").toString());
        return out;
    }
    // Returns null when no cell carries the uid. Call it again after a new bag instead of keeping
    // the old pointer.
    runtime::Ref<EquipSellElementRender> cell(EquipSellPage& p, const std::string& uid)
    {
        for (auto& c : p.cells()) {
            if (lumo::ui::data::support::fieldOf(c->data(), "uid").toString() == uid)
                return c;
        }
        return nullptr;
    }
    // Scrolls the element to the top of the list, where a tap reaches it.
    void reveal(EquipSellPage& p, EquipSellElementRender& c)
    {
        // The row's own y is used as the scroll position, which puts its upper edge at the top of
        // the list. The page must have a container, which it lacks after an empty bag.
        p.container()->setVerticalScrollPosition(c.y());
        frames(2);
    }
    // Taps the boxes in the order given. An ASSERT that fails here ends only this helper, and the
    // calling test goes on.
    void tick(EquipSellPage& p, std::initializer_list<const char*> which)
    {
        for (const char* uid : which) {
            auto c = cell(p, uid);
            ASSERT_TRUE(c && c->check()) << uid;
            reveal(p, *c);
            tapOn(*c->check());
            EXPECT_TRUE(c->selected()) << uid;
        }
    }
    // A banner still on the screen could take a tap meant for the page, so the sale tests wait for
    // it to go before they tap.
    void waitForBannerToPass() { ASSERT_TRUE(waitFor([&] { return notices().empty(); })); }
};

}

TEST_F(EquipSellPageTest, ListsTheKindWorstGradeFirstThenLevelThenUnwornFirst)
{
    auto p = open(-1);
    ASSERT_TRUE(p);
    // Among the C weapons level 1 comes before level 4, and of the two at level 1 the unworn "c1"
    // comes before "cworn". The armour follows them, and then B, A and S.
    EXPECT_EQ(uids(*p), (std::vector<std::string> { "c1", "cworn", "c4", "arm", "b", "a", "s" }));
    const double u = lumo::common::Constants::uiScale();
    ASSERT_EQ(p->cells().size(), 7u);
    // A row is 160 units high with a gap of 5, so the row at index 2 starts at 2 * 165 = 330 units
    // times the interface scale.
    EXPECT_DOUBLE_EQ(p->cells()[2]->y(), 2 * (160 * u + 5 * u));
    auto worn = cell(*p, "cworn");
    EXPECT_EQ(worn->stateTxt()->text().rfind(EquipSellElementRender::WORN_BY, 0), 0u);
    // The wearer's line takes up room in a worn row, so its box stands lower than the one in "c1".
    EXPECT_GT(worn->check()->y(), cell(*p, "c1")->check()->y());
}

TEST_F(EquipSellPageTest, EveryWordAndFigureOfARowReadsInTheCaptionsBrown)
{
    // The rows stand on the tab panel's light content, whose captions are brown.
    constexpr uint32_t kCaptionBrown = 0x442E13;
    auto p = open(-1);
    ASSERT_TRUE(p);
    // A worn row is taken because it also carries the wearer's text, so that colour is checked
    // with the others.
    auto worn = cell(*p, "cworn");
    ASSERT_TRUE(worn);
    std::vector<std::string> texts;
    for (auto& piece : *worn->getChildrenByName("layerText")) {
        auto field = std::dynamic_pointer_cast<engine::text::TextField>(piece);
        ASSERT_TRUE(field);
        texts.push_back(field->text());
        EXPECT_EQ(field->color(), kCaptionBrown) << field->text();
    }
    // Name, grade, level, attribute, value, wearer and price.
    EXPECT_EQ(texts.size(), 7u) << ::testing::PrintToString(texts);
}

TEST_F(EquipSellPageTest, AKindListsThatKindOnly)
{
    auto p = open(1);
    ASSERT_TRUE(p);
    EXPECT_EQ(uids(*p), (std::vector<std::string> { "arm" }));
}

TEST_F(EquipSellPageTest, LowGradesSellAtOnceAndHighGradesAskFirst)
{
    connect();
    auto p = open(-1);
    ASSERT_TRUE(p);
    waitForBannerToPass();
    // The A piece is what brings up the question. The ticks are made out of list order, which
    // matters for the uids sent below.
    tick(*p, { "c4", "a", "cworn" });
    tapOn(*p->okBtn());
    auto ask = waitForPopUp<lumo::ui::displays::pop::NoticePopWindow>();
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->desc(), EquipSellPage::CONFIRM_TEXT);
    EXPECT_TRUE(sent(5, 4).empty()) << "nothing before the answer";
    ask->clickCancel();
    frames(2);
    EXPECT_EQ(ui()->nowPageIndex(), "02010203");
    EXPECT_TRUE(cell(*p, "a")->selected()) << "cancelling keeps the ticks";

    // No box is touched in between, so this second question and the sale rest on the ticks that
    // survived the cancel.
    tapOn(*p->okBtn());
    ask = waitForPopUp<lumo::ui::displays::pop::NoticePopWindow>();
    ASSERT_TRUE(ask);
    ask->clickOk();
    ASSERT_TRUE(waitFor([&] { return !sent(5, 4).empty(); }));
    // The uids go out in list order, not in the order of the ticks "c4", "a", "cworn". The worn
    // piece is sold along with the rest.
    EXPECT_EQ(runtime::JSON::stringify(sent(5, 4).back()["equips"]), R"(["cworn","c4","a"])");
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0102"; }, 20000));
}

TEST_F(EquipSellPageTest, OnlyLowGradesSendWithoutAQuestion)
{
    connect();
    auto p = open(-1);
    ASSERT_TRUE(p);
    waitForBannerToPass();
    tick(*p, { "b", "c1" });
    tapOn(*p->okBtn());
    ASSERT_TRUE(waitFor([&] { return !sent(5, 4).empty(); }));
    EXPECT_EQ(runtime::JSON::stringify(sent(5, 4).back()["equips"]), R"(["c1","b"])");
    // Checked after the sale has arrived, so it shows that B and C pieces went out with no
    // question on the screen.
    EXPECT_FALSE(popUp<lumo::ui::displays::pop::NoticePopWindow>());
}

TEST_F(EquipSellPageTest, TheIconOpensTheInformationWithoutATick)
{
    auto p = open(-1);
    ASSERT_TRUE(p);
    auto c = cell(*p, "b");
    ASSERT_TRUE(c && c->cell());
    reveal(*p, *c);
    tapOn(*c->cell());
    auto info = waitForPopUp<lumo::ui::displays::equip::EquipInfoPanel>();
    ASSERT_TRUE(info);
    // Mode 0 is the one this page uses, while the selection page opens the same panel in mode 1.
    EXPECT_EQ(info->mode(), 0);
    EXPECT_FALSE(c->selected());
}

TEST_F(EquipSellPageTest, ANewBagClearsTheTicksAndAnEmptyOneTakesTheListDown)
{
    auto p = open(-1);
    ASSERT_TRUE(p);
    tick(*p, { "b" });
    hub()->resendDataToUI(ClientDataType::EQUIP_BAG_DATA);
    frames(2);
    // The cell is looked up again because the re-sent bag may have built new rows. The same pieces
    // return, but without their ticks.
    ASSERT_TRUE(cell(*p, "b"));
    EXPECT_FALSE(cell(*p, "b")->selected());
    // Ticks the piece again so that the empty bag arrives while a row is still selected.
    tick(*p, { "b" });

    storeBag(R"({"equips": []})");
    hub()->resendDataToUI(ClientDataType::EQUIP_BAG_DATA);
    frames(2);
    EXPECT_TRUE(p->cells().empty());
    // The scroll container goes too, not just its rows, so code that runs after an empty bag has
    // to expect null here.
    EXPECT_FALSE(p->container());
}
