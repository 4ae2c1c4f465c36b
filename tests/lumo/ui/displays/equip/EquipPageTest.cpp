// The equipment page in either layout: its tabs and kind buttons, the rows' buttons by tab,
// grade and level, the smelt tab's select-ten and confirm, and the rows' icon taps.

#include <algorithm>

#include "EquipDialogTest.h"
#include "engine/text/TextField.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/player/EquipBagData.h"
#include "lumo/net/data/player/FragmentBagData.h"
#include "lumo/ui/components/listRender/EquipFragmentListRender.h"
#include "lumo/ui/components/EquipIcon.h"
#include "lumo/ui/components/LeafCheckBox.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/listRender/EquipListRender.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/baoshi/GemstoneItemInfoPopWindow.h"
#include "lumo/ui/displays/chongzhu/BtnSelect.h"
#include "lumo/ui/displays/chongzhu/FenJieListRender.h"
#include "lumo/ui/displays/equip/EquipInfoPanel.h"
#include "lumo/ui/displays/equip/EquipPage.h"
#include "lumo/ui/displays/equip/EquipSellPage.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "toolkit/data/ListCollection.h"

using lumo::ui::components::listRender::EquipListRender;
using lumo::ui::displays::chongzhu::FenJieListRender;
using lumo::ui::displays::equip::EquipPage;
using runtime::Value;

namespace {

// Twelve unworn C weapons, a worn S weapon, an A weapon, a B armour and a C accessory.
std::string bagJson()
{
    // The counts in the tests rest on this bag of 15 pieces. All but "s" are unworn and all but
    // "ring" are weapons, so either filter leaves 14.
    std::string equips = R"({"uid": "s", "itemid": 22010001, "strength": 30, "teamMember": 0, "jingLianLevel": 2},
        {"uid": "a", "itemid": 22010003, "strength": 5, "teamMember": -1},
        {"uid": "ring", "itemid": 22030010, "strength": 3, "teamMember": -1})";
    // These are "c0" to "c11" with strengths 1 to 12; the leading letter is what tells them apart
    // in the select-ten test.
    for (int i = 0; i < 12; ++i)
        equips += R"(, {"uid": "c)" + std::to_string(i) + R"(", "itemid": 22010007, "strength": )" + std::to_string(i + 1)
            + R"(, "teamMember": -1})";
    return R"({"equips": [)" + equips + "]}";
}

// Stores the bag before a page opens, because the rows are built from it, and lets each test
// choose the layout through the shared settings.
class EquipPageTest : public equip_test::EquipDialogTest {
protected:
    void SetUp() override
    {
        EquipDialogTest::SetUp();
        auto bag = runtime::make<lumo::net::data::player::EquipBagData>();
        bag->fromObject(runtime::JSON::parse(bagJson()));
        hub()->data()->saveClintData("EquipBagData", Value(bag));
    }
    void TearDown() override
    {
        // The settings are a shared global, so without this reset they would carry over into
        // whatever test runs next.
        lumo::game::GlobalVars::setting = nullptr;
        EquipDialogTest::TearDown();
    }
    runtime::Ref<EquipPage> open(bool operationTabs, bool gems = true)
    {
        // The settings must be in place before the page opens. The first switch chooses between
        // tabs by operation and tabs by kind; the second decides whether rows offer gems and which
        // window an icon tap opens.
        auto setting = runtime::make<lumo::net::data::SwitchSetting>();
        setting->openRec = operationTabs;
        setting->openBaoShi = gems;
        lumo::game::GlobalVars::setting = setting;
        EXPECT_TRUE(openPage("0102"));
        frames(3);
        return page<EquipPage>();
    }
    // Gives the uids in the order of the list; a list without a data provider gives none.
    static std::vector<std::string> uids(EquipPage& page)
    {
        std::vector<std::string> out;
        auto rows = page.list()->dataProvider();
        for (int32_t i = 0; rows && i < rows->length(); ++i)
            out.push_back(lumo::ui::data::support::fieldOf(rows->getItemAt(i), "uid").toString());
        return out;
    }
    // Gives null when the row is of another class than the one asked for. The class changes with
    // the tab, so tests fetch their rows again after switching.
    template <class Row>
    runtime::Ref<Row> row(EquipPage& page, int32_t index)
    {
        return std::dynamic_pointer_cast<Row>(page.list()->getRenderByIndex(index));
    }
    // The ticked uids are kept in the shared data and not in the page, which lets tests both read
    // and set them without touching a row.
    std::vector<std::string> selection() const
    {
        std::vector<std::string> out;
        const Value& ids = hub()->data()->equipData->equipFenJieIds;
        for (size_t i = 0; i < ids.length(); ++i)
            out.push_back(ids[i].toString());
        return out;
    }
};

}

TEST_F(EquipPageTest, OperationTabsFilterByKindAndShowEachTabsButton)
{
    auto page = open(true);
    ASSERT_TRUE(page && page->list());
    EXPECT_TRUE(page->operationTabs());
    EXPECT_FALSE(page->sellButton()) << "no sell button with the operation tabs";
    ASSERT_TRUE(page->kindButton(0));
    EXPECT_TRUE(page->kindButton(0)->isSelect()) << "all kinds at first";
    EXPECT_EQ(uids(*page).size(), 15u);
    // Button 0 stands for all kinds, so button 3 gives type index 2.
    tapOn(*page->kindButton(3)->defaultSkin());
    EXPECT_EQ(page->typeIndex(), 2);
    EXPECT_EQ(uids(*page), (std::vector<std::string> { "ring" }));
    tapOn(*page->kindButton(1)->defaultSkin());
    // The kind buttons exclude one another: choosing weapons releases the accessories.
    EXPECT_FALSE(page->kindButton(3)->isSelect());

    // Strengthen tab: strengthen and gem buttons; refine tab: refine only from level 18 for A and up.
    auto first = row<EquipListRender>(*page, 0);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->strengthButton()->visible());
    EXPECT_TRUE(first->xiangQianButton()->visible());
    EXPECT_FALSE(first->duanzaoButton()->visible());
    page->selectTab(2);
    frames(2);
    EXPECT_EQ(uids(*page), (std::vector<std::string> { "s", "a" })) << "grade A and up only";
    // The rows are different after the tab change, so the first one is fetched again.
    first = row<EquipListRender>(*page, 0);
    EXPECT_TRUE(first->duanzaoButton()->visible());
    EXPECT_FALSE(first->strengthButton()->visible());
    // A search backwards from position 0 can match only at the start, so this tests for a prefix
    // and leaves the wearer's name open.
    EXPECT_EQ(first->stateField()->text().rfind("已装备于", 0), 0u);
    page->selectTab(1);
    frames(2);
    first = row<EquipListRender>(*page, 0);
    EXPECT_TRUE(first->jinglianButton()->visible()) << "level 20, grade S";
}

TEST_F(EquipPageTest, SelectTenTicksTheFirstTenPlainPiecesAndScrolls)
{
    auto page = open(true);
    page->selectTab(EquipPage::SMELT_TAB);
    frames(2);
    EXPECT_TRUE(page->confirmButton()->visible());
    EXPECT_TRUE(page->selectTenButton()->visible());
    EXPECT_EQ(uids(*page).size(), 14u) << "unworn only";
    tapOn(*page->selectTenButton());
    // "a" and "ring" are on this tab too but are passed over, as a grade A piece and an accessory.
    // That leaves twelve plain pieces, of which ten are taken.
    EXPECT_EQ(selection().size(), 10u);
    for (const auto& uid : selection())
        EXPECT_EQ(uid[0], 'c') << uid;
    // The list moves down by eight rows of 165 units each, 1320 before the interface scale.
    EXPECT_DOUBLE_EQ(page->list()->verticalScrollPosition(), 8 * 165 * lumo::common::Constants::uiScale());

    // Leaving the smelt tab hides its buttons.
    page->selectTab(0);
    frames(2);
    EXPECT_FALSE(page->confirmButton()->visible());
}

TEST_F(EquipPageTest, ConfirmAsksForAccessoriesAndGradeAAndNeedsASelection)
{
    connect();
    auto page = open(true);
    page->selectTab(EquipPage::SMELT_TAB);
    frames(2);
    // Nothing is ticked yet, so the tap brings a notice.
    tapOn(*page->confirmButton());
    ASSERT_FALSE(notices().empty());
    EXPECT_EQ(notices().back(), EquipPage::NOTHING_SELECTED);

    // Written straight into the shared selection instead of ticking rows, since that is where the
    // confirm button looks.
    hub()->data()->equipData->equipFenJieIds = runtime::JSON::parse(R"(["c1", "ring"])");
    tapOn(*page->confirmButton());
    auto ask = waitForPopUp<lumo::ui::displays::pop::NoticePopWindow>();
    ASSERT_TRUE(ask) << "an accessory is among them";
    EXPECT_TRUE(gameRequests().empty()) << "nothing sent before the answer";
    // Closing the question gives no consent, so the next step starts with nothing sent.
    ask->closeWindow();

    hub()->data()->equipData->equipFenJieIds = runtime::JSON::parse(R"(["c1", "c2"])");
    tapOn(*page->confirmButton());
    // The smelt reply may bring the bag's refresh after it; the smelt itself must be among them.
    const auto smelt = std::pair<int, int> { 5, 15 };
    EXPECT_TRUE(waitFor([&] {
        const auto& sent = gameRequests();
        return std::find(sent.begin(), sent.end(), smelt) != sent.end();
    }));
}

TEST_F(EquipPageTest, ConfirmAsksForGradeAAndUpAndSmeltsGradeBAndBelowAtOnce)
{
    connect();
    // One unworn weapon of each grade, S (1) to C (4).
    auto bag = runtime::make<lumo::net::data::player::EquipBagData>();
    bag->fromObject(runtime::JSON::parse(R"({"equips": [
        {"uid": "S", "itemid": 22010002, "strength": 1, "teamMember": -1},
        {"uid": "A", "itemid": 22010004, "strength": 1, "teamMember": -1},
        {"uid": "B", "itemid": 22010005, "strength": 1, "teamMember": -1},
        {"uid": "C", "itemid": 22010008, "strength": 1, "teamMember": -1}]})"));
    // Takes the place of the fixture's bag and has to come before the page opens.
    hub()->data()->saveClintData("EquipBagData", Value(bag));
    auto page = open(true);
    page->selectTab(EquipPage::SMELT_TAB);
    frames(2);
    // Counts the smelt requests instead of looking for one, because the loop sends more than one.
    // The list is held in a local so that both iterators belong to the same list.
    const auto smelts = [&] {
        const auto sent = gameRequests();
        return std::count(sent.begin(), sent.end(), std::pair<int, int> { 5, 15 });
    };
    struct Case {
        const char* uid;
        bool asks;
    } cases[] = { { "S", true }, { "A", true }, { "B", false }, { "C", false } };
    for (const auto& c : cases) {
        // The smelt's result window and its indicator stand over the page.
        waitFor([] { return !lumo::ui::common::Loading::isLoading(); });
        toolkit::core::PopUpManager::removeAllPopup();
        frames(2);
        // Taken anew in each round, since an earlier case may already have sent a smelt; only the
        // difference belongs to this tap.
        const auto before = smelts();
        hub()->data()->equipData->equipFenJieIds = runtime::JSON::parse(std::string(R"([")") + c.uid + R"("])");
        tapOn(*page->confirmButton());
        if (c.asks) {
            auto ask = waitForPopUp<lumo::ui::displays::pop::NoticePopWindow>();
            ASSERT_TRUE(ask) << c.uid;
            EXPECT_EQ(smelts(), before) << c.uid << ": nothing sent before the answer";
            ask->closeWindow();
            frames(2);
        } else {
            EXPECT_TRUE(waitFor([&] { return smelts() == before + 1; })) << c.uid;
            EXPECT_FALSE(popUp<lumo::ui::displays::pop::NoticePopWindow>()) << c.uid << " needs no question";
        }
    }
}

TEST_F(EquipPageTest, TickRowsKeepTheirUidOnceInTheSelection)
{
    auto page = open(true);
    page->selectTab(EquipPage::SMELT_TAB);
    frames(2);
    auto tick = row<FenJieListRender>(*page, 0);
    ASSERT_TRUE(tick && tick->check());
    tapOn(*tick->check()->box());
    ASSERT_EQ(selection().size(), 1u);
    // Sets a tick that the tap has already made; the uid must not be added a second time.
    tick->setIsselected(true);
    EXPECT_EQ(selection().size(), 1u) << "twice ticked, once kept";
    tapOn(*tick->check()->box());
    EXPECT_TRUE(selection().empty());
    // Clearing a row that is not ticked must leave the empty selection as it is.
    tick->setIsselected(false);
    EXPECT_TRUE(selection().empty());
}

TEST_F(EquipPageTest, AnIconTapOpensTheInformationWindowOfTheSwitch)
{
    auto page = open(true, true);
    auto first = row<EquipListRender>(*page, 0);
    ASSERT_TRUE(first && first->cell());
    // With the gems switched on the icon opens the gem window; with them off it opens the plain
    // information panel, as the kind-tabs test checks.
    tapOn(*first->cell());
    EXPECT_TRUE(waitForPopUp<lumo::ui::displays::baoshi::GemstoneItemInfoPopWindow>());
}

TEST_F(EquipPageTest, KindTabsHaveASellButtonAndAFragmentTitle)
{
    auto page = open(false, false);
    ASSERT_TRUE(page && page->sellButton() && page->title());
    // The kind buttons do not exist in this layout, because its tabs already stand for the kinds.
    EXPECT_FALSE(page->kindButton(0));
    expectPageGolden("equip_kinds");
    EXPECT_EQ(uids(*page).size(), 15u);
    auto first = row<EquipListRender>(*page, 0);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->xiangQianButton()->visible()) << "gems are off";
    tapOn(*first->cell());
    EXPECT_TRUE(waitForPopUp<lumo::ui::displays::equip::EquipInfoPanel>());
    // The panel has to go before the tabs are used again.
    lumo::ui::common::VQPopUpManager::getPopUpByClassName<lumo::ui::displays::equip::EquipInfoPanel>()->closeWindow();
    // Tab 1 leaves out the one accessory, so 14 of the 15 pieces remain.
    page->selectTab(1);
    frames(2);
    EXPECT_EQ(uids(*page).size(), 14u) << "weapons";
    page->selectTab(EquipPage::FRAGMENT_TAB);
    frames(2);
    EXPECT_FALSE(page->sellButton()->visible());
    EXPECT_EQ(page->title()->text(), "收集装备碎片，合成完整装备");
    // The sell button is hidden on the fragment tab, so the test goes back to a tab that shows it
    // before tapping.
    page->selectTab(0);
    frames(2);
    tapOn(*page->sellButton());
    // The local variable page hides the fixture's function of the same name, so the call has to go
    // through this.
    EXPECT_TRUE(waitFor([&] { return this->page<lumo::ui::displays::equip::EquipSellPage>() != nullptr; }));
}

TEST_F(EquipPageTest, FragmentRowsMergeACompleteSetAndShowWhatIsMissing)
{
    connect();
    auto fragments = runtime::make<lumo::net::data::player::FragmentBagData>();
    // A set takes ten fragments: the first entry is complete and the second is 6 short. Both have
    // the same id and still make two rows.
    fragments->fromObject(runtime::JSON::parse(R"({"fragments": [{"id": 13010001, "count": 10}, {"id": 13010001, "count": 4}]})"));
    hub()->data()->saveClintData("FragmentBagData", Value(fragments));
    auto page = open(true);
    page->selectTab(EquipPage::FRAGMENT_TAB);
    frames(2);
    EXPECT_TRUE(page->hint()->visible());
    EXPECT_FALSE(page->kindButton(0)->visible());
    using lumo::ui::components::listRender::EquipFragmentListRender;
    auto complete = row<EquipFragmentListRender>(*page, 0);
    auto partial = row<EquipFragmentListRender>(*page, 1);
    ASSERT_TRUE(complete && partial);
    EXPECT_EQ(complete->countField()->text(), "数量：10");
    EXPECT_EQ(complete->stateField()->text(), "");
    ASSERT_TRUE(complete->mergeButton());
    EXPECT_FALSE(partial->mergeButton());
    EXPECT_EQ(partial->stateField()->text(), "加6可合成");
    // The name must end with the suffix: its last occurrence has to start exactly its own length
    // before the end. Both sides count bytes, so characters of several bytes do not matter.
    EXPECT_EQ(partial->nameField()->text().rfind(" 碎片"), partial->nameField()->text().size() - std::string(" 碎片").size());

    tapOn(*partial->cell());
    auto panel = waitForPopUp<lumo::ui::displays::equip::EquipInfoPanel>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->mode(), 3);
    // The panel shows the piece the fragments make, 22010001, and not the fragment's own id
    // 13010001; mode 3 offers only a button to close it.
    EXPECT_EQ(panel->equip()->itemid, 22010001);
    // The panel lies over the rows, so it must be closed before the merge button can be tapped.
    panel->closeWindow();
    frames(2);
    tapOn(*complete->mergeButton());
    EXPECT_TRUE(waitFor([&] { return !gameRequests().empty() && gameRequests().back() == std::pair<int, int> { 5, 6 }; }));
}
