// The skill bag: its tabs by level and switches, the lists per tab, the exchange of ticked
// engravings, and one rebuild per loop turn however many bags arrive.

#include "lumo/game/GlobalVars.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/ui/components/LeafCheckBox.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/listRender/TaBenListRender.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "lumo/ui/displays/chongzhu/BtnSelect.h"
#include "lumo/ui/displays/skill/SkillPage.h"
#include "lumo/ui/displays/skill/SkillTestBase.h"
#include "toolkit/data/ListCollection.h"

using lumo::ui::components::listRender::TaBenListRender;
using lumo::ui::displays::skill::SkillPage;
using runtime::Value;

namespace {

// Stores a bag, opens the real page 0103 on it and compares row counts, button states and sent
// messages after tab changes, taps and new data. The tests share this bag: two skills, three
// engravings of which t3 sits in a slot, and one kind of fragment held three times, which makes
// one row. Ticks live in the skill manager's tanbenToBeSoldIds and not in the page, so the tests
// watch that list too. List changes are read only after some frames have run.
constexpr const char* BAG = R"({"skills": [{"uid": "a", "itemid": 21010001, "level": 1, "teamMember": -1},
    {"uid": "b", "itemid": 21010003, "level": 2, "teamMember": -1}],
    "tuobens": [{"uid": "t1", "itemid": 28010001, "quantity": 1, "skillPos": -1},
                {"uid": "t2", "itemid": 28010002, "quantity": 1, "skillPos": -1},
                {"uid": "t3", "itemid": 28010003, "quantity": 1, "skillPos": 1}],
    "suiPians": [{"itemid": 14010001, "quantity": 3}]})";

class SkillPageTest : public skill_test::SkillTestBase {
protected:
    // The bag is stored before the page opens, so the first lists are built from it. The wait ends
    // once the atlas is loaded and the loading cover is gone, and it tests the pointer first
    // because page() may find nothing.
    runtime::Ref<SkillPage> openBag()
    {
        storeBag(BAG);
        EXPECT_TRUE(openPage("0103"));
        auto p = page<SkillPage>();
        waitFor([&] { return p && p->atlasLoadComplete() && !lumo::ui::common::Loading::isLoading(); });
        frames(3);
        return p;
    }
    // A list without a data provider counts as 0 rows, so callers need no check of their own.
    size_t rows(SkillPage& p) { return p.list()->dataProvider() ? p.list()->dataProvider()->length() : 0; }
    // The frames after the choice let the list take the new tab's rows before a test counts them.
    void chooseTab(SkillPage& p, int32_t tab)
    {
        p.tabPanel()->setSelectIndex(tab);
        frames(3);
    }
};

}

TEST_F(SkillPageTest, TabsFollowTheLevelAndTheSwitches)
{
    // At level 19 one tab is left although both switches are on. From level 20 the engraving
    // switch alone gives three and the training switch adds the fourth. With the engraving switch
    // off there are none, even at level 30.
    struct Case {
        int32_t level;
        bool lyd;
        bool training;
        size_t tabs;
        const char* golden = nullptr;
    } cases[] = { { 19, true, true, 1 }, { 20, true, false, 3 }, { 20, true, true, 4 }, { 30, false, true, 0, "skill_bag_plain" } };
    for (const auto& c : cases) {
        setLevel(c.level);
        // Both switches must be set before openBag(), because the page picks its tabs and the
        // exchange button while it is built.
        lumo::game::GlobalVars::setting->openXBD = c.lyd;
        lumo::game::GlobalVars::setting->openSkillXL = c.training;
        auto p = openBag();
        ASSERT_TRUE(p);
        auto provider = p->tabPanel()->dataProvider();
        // A missing provider and an empty one both count as no tabs.
        EXPECT_EQ(provider ? provider->length() : 0u, c.tabs) << c.level << c.lyd << c.training;
        EXPECT_EQ(rows(*p), 2u) << "the skills first";
        // The exchange button depends on the switch alone: at level 19 it exists although only one
        // tab does.
        EXPECT_EQ(p->exchangeButton() != nullptr, c.lyd);
        if (c.golden)
            expectGolden(c.golden);
        // Leaving for another page makes the next openBag() open the bag again under the next
        // case's settings.
        ASSERT_TRUE(openPage("01"));
    }
}

TEST_F(SkillPageTest, EachTabListsItsItemsAndTheEngravingsTabStartsUnticked)
{
    auto p = openBag();
    expectGolden("skill_bag");
    auto& sold = center()->skillData->tanbenToBeSoldIds;
    // A leftover id is planted so that the check proves the tab clears the list, and does not
    // merely find it empty. The reference follows the manager's own list.
    sold = { "stale" };
    chooseTab(*p, SkillPage::ENGRAVINGS);
    EXPECT_TRUE(sold.empty());
    EXPECT_EQ(rows(*p), 3u);
    EXPECT_TRUE(p->exchangeButton()->visible());
    EXPECT_FALSE(p->caption()->visible());
    expectGolden("engravings");
    chooseTab(*p, SkillPage::FRAGMENTS);
    EXPECT_EQ(rows(*p), 1u);
    EXPECT_FALSE(p->exchangeButton()->visible());
    expectGolden("fragments");
    chooseTab(*p, SkillPage::SKILLS);
    EXPECT_EQ(rows(*p), 2u);
    EXPECT_TRUE(p->caption()->visible());
    // The manager keeps the index of the chosen tab, and it is back at 0 after the round through
    // the other tabs.
    EXPECT_EQ(center()->skillData->skillPageSelectIndex, 0);
}

TEST_F(SkillPageTest, TheExchangeSendsTheTickedEngravingsOnceConfirmed)
{
    auto p = openBag();
    chooseTab(*p, SkillPage::ENGRAVINGS);
    // With nothing ticked the button only asks for a choice, and no exchange is offered.
    tapOn(*p->exchangeButton());
    EXPECT_EQ(noticeTexts(), (std::vector<std::string> { "请选择一个技能刻印" }));
    auto row = std::dynamic_pointer_cast<TaBenListRender>(p->list()->getRenderByIndex(0));
    ASSERT_TRUE(row && row->check());
    tapOn(*row->check());
    auto& sold = center()->skillData->tanbenToBeSoldIds;
    ASSERT_EQ(sold.size(), 1u);
    // The id is copied, because the exchange empties the list before the message is compared.
    // Taking it from the list also frees the test from knowing which engraving comes first.
    std::string ticked = sold[0];
    tapOn(*p->exchangeButton());
    auto confirm = open<lumo::ui::displays::pop::NoticePopWindow>();
    ASSERT_EQ(confirm.size(), 1u);
    // The message is sent on the OK of the notice, and the ticked list is empty afterwards, so a
    // second exchange would start from nothing.
    confirm[0]->clickOk();
    auto sells = sentOf(6, 14);
    ASSERT_EQ(sells.size(), 1u);
    ASSERT_EQ(sells[0]["tuids"].length(), 1u);
    EXPECT_EQ(sells[0]["tuids"][size_t(0)].toString(), ticked);
    EXPECT_TRUE(sold.empty());
}

TEST_F(SkillPageTest, ANewBagRebuildsOnceAndClearsTheTicksItNoLongerShows)
{
    auto p = openBag();
    chooseTab(*p, SkillPage::ENGRAVINGS);
    auto row = std::dynamic_pointer_cast<TaBenListRender>(p->list()->getRenderByIndex(0));
    ASSERT_TRUE(row && row->check());
    tapOn(*row->check());
    ASSERT_EQ(center()->skillData->tanbenToBeSoldIds.size(), 1u);
    // The count is taken after the tab change, which may have rebuilt the list itself.
    int32_t before = p->rebuildCount();
    // The forty bags arrive with no frame between them, so they fall into one turn. Rebuilding on
    // arrival would raise the count by 40 and not by 1.
    for (int i = 0; i < 40; ++i)
        hub()->resendDataToUI(ClientDataType::SKILL_BAG_DATA);
    frames(2);
    EXPECT_EQ(p->rebuildCount(), before + 1) << "one rebuild for a turn's bags";
    EXPECT_TRUE(center()->skillData->tanbenToBeSoldIds.empty()) << "rows shown unticked trade nothing";
}

TEST_F(SkillPageTest, TheGradeFilterListsItsGradeOnTheEngravingAndFragmentTabs)
{
    auto p = openBag();
    ASSERT_TRUE(p->filterButton(0));
    EXPECT_FALSE(p->filterButton(0)->visible()) << "not on the skills tab";
    // Button 0 stands for no filter and is the one selected at the start.
    EXPECT_TRUE(p->filterButton(0)->isSelect());
    chooseTab(*p, SkillPage::ENGRAVINGS);
    // The bag's engravings are of grades A, D and B; its one fragment kind is of grade A.
    struct Case {
        size_t button;
        int32_t aptType;
        size_t engravings;
        size_t fragments;
    } cases[] = { { 1, 0, 1, 1 }, { 2, 1, 1, 0 }, { 3, 2, 0, 0 }, { 0, -1, 3, 1 } };
    // The grade number is one below the button number, with -1 for all. Button 2 gives grade 1, B,
    // which matches one engraving and no fragment. Button 3 gives a grade the bag lacks, so both
    // lists are empty.
    for (const auto& c : cases) {
        // Each case ends on the fragments tab, so the next one has to come back first.
        chooseTab(*p, SkillPage::ENGRAVINGS);
        for (size_t i = 0; i < SkillPage::FILTERS.size(); ++i)
            EXPECT_TRUE(p->filterButton(i)->visible());
        tapOn(*p->filterButton(c.button)->defaultSkin());
        EXPECT_EQ(p->selectAptType(), c.aptType);
        // The buttons exclude each other: exactly the tapped one stays selected.
        for (size_t i = 0; i < SkillPage::FILTERS.size(); ++i)
            EXPECT_EQ(p->filterButton(i)->isSelect(), i == c.button) << SkillPage::FILTERS[i].label;
        frames(2);
        EXPECT_EQ(rows(*p), c.engravings) << SkillPage::FILTERS[c.button].label;
        chooseTab(*p, SkillPage::FRAGMENTS);
        EXPECT_EQ(rows(*p), c.fragments) << "the filter holds on the fragments tab";
    }
    chooseTab(*p, SkillPage::SKILLS);
    EXPECT_FALSE(p->filterButton(0)->visible());
    EXPECT_EQ(rows(*p), 2u) << "skills are not filtered";
}
