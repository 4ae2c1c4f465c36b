#include <gtest/gtest.h>

#include "lumo/net/data/fight/FightReport.h"
#include "lumo/skills/FixtureFight.h"
#include "lumo/ui/displays/fight/FightPage.h"
#include "runtime/JSON.h"
#include "support/PageTest.h"

using lumo::net::data::fight::FightReport;
using lumo::ui::displays::fight::FightPage;
using runtime::Ref;

namespace {

class FightPageTest : public testing_support::PageTest {
protected:
    // The report of a fixture fight; its files are in the resource pack.
    Ref<FightReport> fight(int n)
    { return skills_test::fixtureFight(n); }
};

TEST_F(FightPageTest, PlaysEveryRoundOfAReportAndEndsOnTheResultPage)
{
    auto report = fight(5);
    ui()->createFightView(runtime::Value(report));
    ASSERT_TRUE(waitFor([&] { return page<FightPage>() && page<FightPage>()->battle(); }));
    auto fightPage = page<FightPage>();
    EXPECT_EQ(fightPage->roundShown(), 0);
    EXPECT_EQ(fightPage->_rolePanel->numChildren(), 2) << "two fighters left, none right";
    ASSERT_TRUE(waitFor([&] { return fightPage->roundShown() == 1; }));
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0701"; })) << "the bad fight ends on the result page";
}

}
