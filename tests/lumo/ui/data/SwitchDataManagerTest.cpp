#include <gtest/gtest.h>

#include "lumo/ui/data/SwitchDataManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/index/FirstPage.h"
#include "support/ManagerTest.h"

namespace {

class SwitchDataManager : public testing_support::ManagerTest {
protected:
    const char* loginSetting() const override { return R"({"openXBD":true})"; }
};

TEST_F(SwitchDataManager, TheHomePageShowsTheSecretShopButtonExactlyForOne)
{
    auto& switches = center()->switchData;
    EXPECT_EQ(switches->mystery(), 0);
    auto home = page<lumo::ui::displays::index::FirstPage>();
    ASSERT_TRUE(home);
    for (int32_t value : { 1, 2, 1, 0 }) {
        switches->setMystery(value);
        EXPECT_EQ(switches->mystery(), value);
        EXPECT_EQ(home->lianyuedaoBtn()->visible(), value == 1) << value;
    }
}

TEST_F(SwitchDataManager, AnotherPageOnlyChangesTheStoredValue)
{
    auto home = page<lumo::ui::displays::index::FirstPage>();
    center()->switchData->setMystery(0);
    // The tree owns the button; the test keeps it to look at it after the page is gone.
    auto button = home->lianyuedaoBtn().ref();
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->visible());
    ASSERT_TRUE(openPage("0101"));
    // The home page leaves the stage once the new page's switch has finished.
    ASSERT_TRUE(waitFor([&] { return !page<lumo::ui::displays::index::FirstPage>(); }));
    center()->switchData->setMystery(1);
    EXPECT_EQ(center()->switchData->mystery(), 1);
    EXPECT_FALSE(button->visible());
}

}
