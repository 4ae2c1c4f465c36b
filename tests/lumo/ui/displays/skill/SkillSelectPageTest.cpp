// The skill choice for a crew slot: the filtered, sorted pages of 100, the wrap-around pager,
// the selection OK sends, and a rebuild without rows.

#include "engine/text/TextField.h"
#include "lumo/ui/components/PointRadioBox.h"
#include "lumo/ui/components/SkillIcon.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/listRender/SkillSelectListRender.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/skill/SkillInfoPanel.h"
#include "lumo/ui/displays/skill/SkillSelectPage.h"
#include "lumo/ui/displays/skill/SkillTestBase.h"
#include "toolkit/data/ListCollection.h"

using lumo::ui::components::listRender::SkillSelectListRender;
using lumo::ui::displays::skill::SkillSelectPage;
using runtime::Value;

namespace {

// Tests put a bag into the data center, open page "0205" over it and read the rows back through
// the list's data provider, so what they compare is the page shown rather than the whole bag. Taps
// go through the base fixture, and requests are read from its record. Anything the page reads from
// the managers, such as the crew position or the slot's skill, is set before openSelect.
class SkillSelectPageTest : public skill_test::SkillTestBase {
protected:
    // n skills of the five records in turn, uids "u0" ...
    static std::string bagOf(int n)
    {
        std::string json = R"({"skills": [)";
        for (int i = 0; i < n; ++i) {
            // A comma precedes every record but the first. The item id cycles through the five
            // records of the Skill table: i = 6 gives uid "u6" with itemid 21010002.
            json += (i ? "," : "") + std::string(R"({"uid": "u)") + std::to_string(i) + R"(", "itemid": )"
                + std::to_string(21010001 + i % 5) + R"(, "level": 1, "teamMember": -1})";
        }
        return json + "]}";
    }
    runtime::Ref<SkillSelectPage> openSelect(const std::string& bag)
    {
        storeBag(bag);
        EXPECT_TRUE(openPage("0205"));
        auto p = page<SkillSelectPage>();
        // p is tested first, so a missing page leaves the condition false instead of being
        // dereferenced, and null goes back to the caller.
        waitFor([&] { return p && p->atlasLoadComplete(); });
        frames(2);
        return p;
    }
    static std::vector<std::string> uids(SkillSelectPage& p)
    {
        std::vector<std::string> out;
        auto provider = p.list()->dataProvider();
        // A list without a data provider reads as an empty vector, the same as a provider of
        // length 0.
        for (int32_t i = 0; provider && i < int32_t(provider->length()); ++i)
            out.push_back(lumo::ui::data::support::fieldOf(provider->getItemAt(i), "uid").toString());
        return out;
    }
    SkillSelectListRender& row(SkillSelectPage& p, int32_t index)
    {
        // The cast result is dereferenced at once, so the index must belong to a row whose
        // renderer exists.
        return *std::dynamic_pointer_cast<SkillSelectListRender>(p.list()->getRenderByIndex(index));
    }
};

}

TEST_F(SkillSelectPageTest, PagesOfAHundredWrapAroundBothEnds)
{
    struct Case {
        int skills;
        // 100 skills still fit one page, and the 101st opens a second with a single row.
        std::vector<size_t> sizes;
    } cases[] = { { 100, { 100 } }, { 101, { 100, 1 } }, { 120, { 100, 20 } } };
    for (const auto& c : cases) {
        auto p = openSelect(bagOf(c.skills));
        ASSERT_TRUE(p);
        EXPECT_EQ(p->pager().count(), c.sizes.size()) << c.skills;
        EXPECT_EQ(p->pageText()->text(), "1/" + std::to_string(c.sizes.size()));
        EXPECT_EQ(uids(*p).size(), c.sizes[0]);
        // The pager stands at 0 here, so one step back has to land on the last index: 1 for two
        // pages, and 0 again for one.
        tapOn(*p->preButton());
        EXPECT_EQ(p->pager().current(), int32_t(c.sizes.size()) - 1) << "previous from the first shows the last";
        EXPECT_EQ(uids(*p).size(), c.sizes.back());
        tapOn(*p->nextButton());
        EXPECT_EQ(p->pager().current(), 0) << "next from the last shows the first";
        // The page is left between cases, so the next openSelect opens it afresh with its own bag.
        ASSERT_TRUE(openPage("01"));
    }
}

TEST_F(SkillSelectPageTest, TheSlotsSkillIsLeftOutAndTheSortTurnsTheGrades)
{
    // Skill "s" below has the same itemid as "u0" and stays in the list, so the slot's skill is
    // told apart by more than its itemid.
    center()->skillData->selectSkill = skill(R"({"uid": "u0", "itemid": 21010001})");
    // "a" is worn by crew member 0 and is still listed. "x" has no Skill record for itemid 99 and
    // the bare 4 is no record, so both drop out.
    auto p = openSelect(R"({"skills": [
        {"uid": "u0", "itemid": 21010001, "level": 1, "teamMember": -1},
        {"uid": "s", "itemid": 21010001, "level": 2, "teamMember": -1},
        {"uid": "c", "itemid": 21010004, "level": 1, "teamMember": -1},
        {"uid": "a", "itemid": 21010002, "level": 1, "teamMember": 0},
        {"uid": "x", "itemid": 99, "level": 1}, 4]})");
    // The aptitudes are 1 for "s", 2 for "a" and 4 for "c"; the rank button turns that order
    // round.
    EXPECT_EQ(uids(*p), (std::vector<std::string> { "s", "a", "c" }));
    expectGolden("skill_select");
    tapOn(*p->rankButton());
    EXPECT_EQ(uids(*p), (std::vector<std::string> { "c", "a", "s" }));
}

TEST_F(SkillSelectPageTest, OkSendsTheSelectedRowForTheSlotAndReturns)
{
    // These two positions come back in the request as teamMember 2 and skillPos 1.
    center()->roleData->selectRolePos = 2;
    center()->skillData->selectSkillPos = 1;
    auto p = openSelect(bagOf(3));
    tapOn(*row(*p, 1).check());
    EXPECT_EQ(p->list()->selectedIndex(), 1);
    tapOn(*row(*p, 1).check());
    EXPECT_EQ(p->list()->selectedIndex(), -1) << "a second tap clears it";
    tapOn(*row(*p, 2).check());
    // The tap on the icon must open the details without reaching the tick set just before.
    tapOn(*row(*p, 0).cell());
    EXPECT_EQ(open<lumo::ui::displays::skill::SkillInfoPanel>().size(), 1u);
    EXPECT_EQ(p->list()->selectedIndex(), 2) << "the icon leaves the selection";
    // The details would otherwise still be up while OK is tapped.
    toolkit::core::PopUpManager::removeAllPopup();
    frames(2);
    // Read while the list is up, because OK leaves for page "02".
    std::string chosen = uids(*p)[2];
    tapOn(*p->okButton());
    auto changes = sentOf(9, 3);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0]["teamMember"].toInt32(), 2);
    EXPECT_EQ(changes[0]["skillPos"].toInt32(), 1);
    EXPECT_EQ(changes[0]["uid"].toString(), chosen);
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "02"; }));
}

TEST_F(SkillSelectPageTest, ARebuildWithoutRowsEmptiesTheListSoOkSendsNothing)
{
    auto p = openSelect(bagOf(3));
    tapOn(*row(*p, 0).check());
    // With this setting the next rebuild yields no rows, although the bag still holds three
    // skills.
    center()->listRankConfig[4].apts = "0000";
    // Sends the stored bag to the open page again, which makes it rebuild under the changed
    // setting.
    hub()->resendDataToUI(ClientDataType::SKILL_BAG_DATA);
    frames(2);
    EXPECT_TRUE(uids(*p).empty());
    // The shown number is the index plus one, so an empty list reads 1 of 0 pages.
    EXPECT_EQ(p->pageText()->text(), "1/0");
    // Row 0 was ticked before the rebuild; that tick must not lead to a request for a row that is
    // gone.
    tapOn(*p->okButton());
    EXPECT_TRUE(sentOf(9, 3).empty());
}

TEST_F(SkillSelectPageTest, SortingBeforeTheFirstBagDoesNothing)
{
    // Overwrites the bag with a value that holds no record, so the page opens with nothing to
    // list.
    center()->saveClintData("SkillBagData", Value());
    ASSERT_TRUE(openPage("0205"));
    auto p = page<SkillSelectPage>();
    waitFor([&] { return p && p->atlasLoadComplete(); });
    EXPECT_EQ(sentOf(6, 1).size(), 1u);
    // Both buttons work on the list's rows, and here they must cope with having none.
    tapOn(*p->rankButton());
    tapOn(*p->nextButton());
    EXPECT_TRUE(uids(*p).empty());
}
