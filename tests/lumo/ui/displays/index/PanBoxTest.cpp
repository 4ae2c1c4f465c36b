#include <gtest/gtest.h>

#include <cmath>

#include "engine/display/Image.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/displays/index/PanBox.h"
#include "HomeTest.h"

namespace {

using lumo::common::Constants;
using lumo::ui::displays::index::PanBox;

class PanBoxTest : public home_test::HomeTest {
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        // The page cache keeps the home page only once the tutorial is over.
        lumo::ui::displays::guide::GuideManager::getInstance().finishOneGuide(19);
    }
};

TEST_F(PanBoxTest, FiveButtonsStandOnAHalfCircleAboveTheOrigin)
{
    auto home = openHome();
    ASSERT_TRUE(home);
    auto& box = *home->panBox();
    const double u = Constants::uiScale();
    EXPECT_EQ(box.radius(), runtime::ecma::toInt32(443 * u * 0.5));
    for (int32_t i = 0; i < 5; ++i) {
        auto button = box.button(i);
        ASSERT_TRUE(button) << i;
        const double r = runtime::ecma::toInt32(box.radius() - 96 * u * 0.5);
        const double a = -i * 45 * M_PI / 180;
        EXPECT_NEAR(button->x(), r * std::cos(a), 1e-9) << i;
        EXPECT_NEAR(button->y(), r * std::sin(a) - 310 * u + (i == 2 ? 20 : 60) * u, 1e-9) << i;
        EXPECT_FALSE(button->selected());
    }
}

TEST_F(PanBoxTest, ATapSelectsAndOpensItsPageTheCacheClearsTheSelection)
{
    auto home = openHome();
    ASSERT_TRUE(home);
    auto box = home->panBox();
    box->onTouchPanButton(*box->button(2));
    EXPECT_TRUE(box->button(2)->selected());
    EXPECT_EQ(box->selectedButton(), box->button(2));
    // Tapped again while selected: it stays so.
    box->onTouchPanButton(*box->button(2));
    EXPECT_TRUE(box->button(2)->selected());
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "03" && !Loading::isLoading(); }));
    EXPECT_TRUE(home->inCache());
    EXPECT_FALSE(box->selectedButton());
    EXPECT_FALSE(box->button(2)->selected());
    ASSERT_TRUE(openPage("01"));
    // Every button opens its page again, the one opened last too.
    for (const auto& row : std::vector<std::pair<int32_t, std::string>> { { 2, "03" }, { 0, "0104" }, { 4, "0101" } }) {
        // Plain names: some compilers cannot capture a structured binding in a lambda.
        const int32_t index = row.first;
        const std::string& code = row.second;
        tapOn(*box->button(index));
        EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == code && !Loading::isLoading(); })) << code;
        ASSERT_TRUE(openPage("01"));
    }
}

TEST_F(PanBoxTest, ATouchCountsWhereItBeganNotWhereItEnds)
{
    auto home = openHome();
    ASSERT_TRUE(home);
    auto box = home->panBox();
    auto skill = centreOf(*box->button(1));
    // Begins beside the box, ends on a button: nothing.
    touch("began", 5, skill.y);
    touch("ended", skill.x, skill.y);
    frames(3);
    EXPECT_FALSE(box->selectedButton());
    EXPECT_EQ(ui()->nowPageIndex(), "01");
    // Begins on a button, ends anywhere: it counts.
    touch("began", skill.x, skill.y);
    touch("ended", 5, 5);
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0103"; }));
}

}
