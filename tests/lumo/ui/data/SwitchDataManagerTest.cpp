#include <gtest/gtest.h>

#include "lumo/ui/data/SwitchDataManager.h"
#include "lumo/ui/displays/index/FirstPage.h"
#include "support/ManagerTest.h"

namespace {

class SwitchDataManager : public testing_support::ManagerTest {};

TEST_F(SwitchDataManager, TheHomePageShowsTheSecretShopButtonExactlyForOne)
{
    auto& switches = center()->switchData;
    EXPECT_EQ(switches->mystery(), 0);
    auto home = page<lumo::ui::displays::index::FirstPage>();
    ASSERT_TRUE(home);
    for (int32_t value : { 1, 2, 1, 0 }) {
        switches->setMystery(value);
        EXPECT_EQ(switches->mystery(), value);
        EXPECT_EQ(home->lianyuedaoBtnVisible, value == 1) << value;
    }
}

TEST_F(SwitchDataManager, AnotherPageOnlyChangesTheStoredValue)
{
    auto home = page<lumo::ui::displays::index::FirstPage>();
    ASSERT_TRUE(openPage("0101"));
    center()->switchData->setMystery(1);
    EXPECT_EQ(center()->switchData->mystery(), 1);
    EXPECT_FALSE(home->lianyuedaoBtnVisible);
}

}
