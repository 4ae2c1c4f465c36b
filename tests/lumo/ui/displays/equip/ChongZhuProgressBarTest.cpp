// The forge gauge: a vertical value reveals the control from its bottom edge through its clip,
// from a base fixed at the first redraw; an empty range reveals nothing.

#include <gtest/gtest.h>

#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "lumo/ui/displays/chongzhu/ProgressBar.h"
#include "support/PageTest.h"

using engine::display::Quad;
using lumo::ui::displays::chongzhu::ProgressBar;

namespace {

// Each test sets up one bar with a 60 by 200 background and a 40 by 30 fill, then reads the clip
// rectangle the bar computes. The bar joins the stage in SetUp, but skins, range and value come
// from setUpBar inside the test, so a test can set a height first and change the base. Positions
// are read through clipY, which validates the bar so that pending changes are applied before the
// clip is read.
class ChongZhuProgressBar : public testing_support::PageTest {
protected:
    runtime::Ref<ProgressBar> bar = runtime::make<ProgressBar>();
    runtime::Ref<Quad> background = runtime::make<Quad>(60, 200);
    runtime::Ref<Quad> fill = runtime::make<Quad>(40, 30);

    // As the forge page sets each of its three bars up.
    void setUpBar(double maximum = 20, double value = 10)
    {
        bar->setBackgroundSkin(background);
        bar->setFillSkin(fill);
        bar->setDirection(ProgressBar::DIRECTION_VERTICAL);
        bar->setMinimum(0);
        bar->setMaximum(maximum);
        bar->setValue(value);
    }
    void SetUp() override
    {
        PageTest::SetUp();
        // Controls initialise, and so draw, once they are on the stage.
        engine->stage()->addChild(bar);
    }
    // Gives -1 for a bar without a clip. The positions expected here are 0 or more, so a missing
    // clip cannot pass for one of them.
    double clipY()
    {
        bar->validate();
        return bar->clipRect() ? bar->clipRect()->y : -1;
    }
};

}

TEST_F(ChongZhuProgressBar, TheValueRevealsTheControlFromTheBottom)
{
    setUpBar();
    ASSERT_DOUBLE_EQ(clipY(), 100) << "half of 200";
    EXPECT_DOUBLE_EQ(bar->baseHeight(), 0) << "the forge page sets no size: the base is 0";
    EXPECT_DOUBLE_EQ(bar->clipRect()->height, 200);
    EXPECT_DOUBLE_EQ(bar->clipRect()->width, 60);
    EXPECT_DOUBLE_EQ(fill->height(), 30) << "the fill keeps its own size";
    // With a base of 0 the clip starts at 200 * (1 - value / 20), so 5 gives 150. The 25 comes
    // last because the check after the loop reads the value it was clamped to.
    const std::pair<double, double> cases[] = { { 0, 200 }, { 20, 0 }, { 5, 150 }, { 25, 0 } };
    for (auto [value, y] : cases) {
        bar->setValue(value);
        EXPECT_DOUBLE_EQ(clipY(), y) << value;
    }
    EXPECT_DOUBLE_EQ(bar->value(), 20) << "clamped to the maximum";
    bar->setMaximum(10);
    EXPECT_DOUBLE_EQ(bar->value(), 20) << "a lower maximum keeps the stored value";
}

TEST_F(ChongZhuProgressBar, AnExplicitHeightBeforeTheFirstRedrawIsTheBase)
{
    bar->setHeight(200);
    setUpBar(20, 4);
    // The base already covers the whole 200, so nothing is left for the value to reveal and the
    // clip starts at 0 even at 4 of 20.
    EXPECT_DOUBLE_EQ(clipY(), 0);
    EXPECT_DOUBLE_EQ(bar->baseHeight(), 200);
    bar->setPaddingTop(10);
    bar->setPaddingBottom(6);
    // The paddings leave 184 while the base stays 200: 200 + 0.2 * (184 - 200) = 196.8 is
    // revealed, which puts the clip at 3.2.
    EXPECT_NEAR(clipY(), 0.2 * 16, 1e-9);
}

TEST_F(ChongZhuProgressBar, AnEmptyRangeRevealsNothing)
{
    // Minimum, maximum and value are all 0, so a plain share would be 0 / 0, which is NaN.
    setUpBar(0, 0);
    double y = clipY();
    EXPECT_DOUBLE_EQ(y, 200);
    EXPECT_FALSE(std::isnan(y));
}

TEST_F(ChongZhuProgressBar, SkinsAreReplacedWithoutDisposal)
{
    setUpBar();
    clipY();
    // Setting the skin that is already in place must leave it a child of the bar.
    bar->setBackgroundSkin(background);
    EXPECT_EQ(background->parent(), bar.get());
    auto other = runtime::make<Quad>(60, 100);
    bar->setBackgroundSkin(other);
    EXPECT_EQ(background->parent(), nullptr);
    EXPECT_EQ(bar->getChildIndex(other.get()), 0) << "backgrounds go under everything";
}

TEST_F(ChongZhuProgressBar, HorizontallyTheFillStretchesUnclipped)
{
    bar->setBackgroundSkin(background);
    bar->setFillSkin(fill);
    bar->setMaximum(20);
    bar->setValue(10);
    bar->validate();
    EXPECT_FALSE(bar->clipRect());
    // The fill's own 40 is its width at the minimum; half of the 20 left up to the background's 60
    // makes 50.
    EXPECT_DOUBLE_EQ(fill->width(), 40 + 0.5 * (60 - 40));
}
