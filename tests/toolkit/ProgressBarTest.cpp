/*
 * Drives a ProgressBar through its setters and reads the resulting geometry off its skins. Setters
 * take effect on the next frame, so the tests call frame() before measuring. Along the bar's
 * direction the fill is its natural size plus the value's share of the remaining room; across it,
 * the fill spans the bar less the paddings.
 */
#include "ToolkitFixture.h"

#include "engine/display/Quad.h"
#include "runtime/Errors.h"
#include "toolkit/controls/ProgressBar.h"

using engine::display::Quad;
using runtime::make;
using toolkit::controls::ProgressBar;

namespace {

class ProgressBarTest : public toolkit_test::ToolkitTest {
protected:
    runtime::Ref<ProgressBar> bar = make<ProgressBar>();
    // The background gives the bar its 200 x 20 size. The fill's own width of 10 is the length
    // shown at the minimum, not zero.
    runtime::Ref<Quad> background = make<Quad>(200, 20);
    runtime::Ref<Quad> fill = make<Quad>(10, 20);

    void SetUp() override
    {
        // The base set-up comes first, because stage() is used below.
        ToolkitTest::SetUp();
        bar->setBackgroundSkin(background);
        bar->setFillSkin(fill);
        bar->setMaximum(100);
        stage().addChild(bar);
    }
};

}

TEST_F(ProgressBarTest, FillGrowsFromItsNaturalSizeToTheBar)
{
    struct Case {
        double value;
        double fillWidth;
    };
    // Half way is 10 + 0.5 * (200 - 10) = 105. Values outside 0 to 100 are clamped, so -5 draws
    // like 0 and 150 like 100.
    const Case cases[] = { { 50, 105 }, { -5, 10 }, { 150, 200 }, { 100, 200 }, { 0, 10 } };
    for (const auto& c : cases) {
        bar->setValue(c.value);
        frame();
        EXPECT_DOUBLE_EQ(fill->width(), c.fillWidth) << c.value;
        EXPECT_DOUBLE_EQ(fill->height(), 20);
    }
    EXPECT_DOUBLE_EQ(bar->width(), 200);
    EXPECT_DOUBLE_EQ(bar->height(), 20);
    EXPECT_TRUE(fill->visible());
    EXPECT_FALSE(fill->touchable());
}

TEST_F(ProgressBarTest, AMaximumLoweredBelowTheValueKeepsTheValueAndFillsTheBarOnly)
{
    bar->setValue(80);
    // Just below the value and far below it.
    for (double maximum : { 79.0, 40.0 }) {
        // Lowering the maximum does not clamp the stored value. The share 80 / 79 or 80 / 40
        // exceeds 1 and has to be capped when drawing, or the fill would run past the bar.
        bar->setMaximum(maximum);
        frame();
        EXPECT_DOUBLE_EQ(bar->value(), 80) << maximum;
        EXPECT_DOUBLE_EQ(fill->width(), 200) << maximum;
    }
}

TEST_F(ProgressBarTest, VerticalBarWithPaddings)
{
    auto vertical = make<ProgressBar>();
    auto vFill = make<Quad>(10, 10);
    vertical->setFillSkin(vFill);
    vertical->setDirection(ProgressBar::DIRECTION_VERTICAL);
    vertical->setSize(30, 100);
    // The range is left at its default of 0 to 1, so 0.5 is half way.
    vertical->setValue(0.5);
    vertical->setPaddingTop(4);
    vertical->setPaddingLeft(2);
    vertical->setPaddingRight(3);
    stage().addChild(vertical);
    frame();
    EXPECT_DOUBLE_EQ(vFill->y(), 4);
    EXPECT_DOUBLE_EQ(vFill->x(), 2);
    EXPECT_DOUBLE_EQ(vFill->width(), 25);
    // The room is 100 - 4 = 96 high, which gives 10 + 43 = 53, measured from the top padding down.
    EXPECT_DOUBLE_EQ(vFill->height(), 10 + 0.5 * (96 - 10));
}

// The fill grows inside the paddings on every side, whichever way the bar runs.
TEST_F(ProgressBarTest, TheFillStaysInsideEveryPadding)
{
    bar->setPaddingLeft(4);
    bar->setPaddingRight(6);
    bar->setPaddingTop(2);
    bar->setPaddingBottom(3);
    bar->setValue(50);
    frame();
    EXPECT_DOUBLE_EQ(fill->x(), 4);
    EXPECT_DOUBLE_EQ(fill->y(), 2);
    // 10 + 0.5 * 180 = 100.
    EXPECT_DOUBLE_EQ(fill->width(), 10 + 0.5 * (200 - 4 - 6 - 10));
    EXPECT_DOUBLE_EQ(fill->height(), 20 - 2 - 3);

    bar->setDirection(ProgressBar::DIRECTION_VERTICAL);
    bar->setSize(30, 100);
    frame();
    EXPECT_DOUBLE_EQ(fill->width(), 30 - 4 - 6);
    // 20 + 0.5 * 75 = 57.5. The natural height is still 20 although the previous frame drew the
    // fill 15 high, so the bar must remember the skin's first size rather than measure it again.
    EXPECT_DOUBLE_EQ(fill->height(), 20 + 0.5 * (100 - 2 - 3 - 20));
}

TEST_F(ProgressBarTest, EqualBoundsShowAnEmptyBar)
{
    // Minimum and maximum are both 0 here, so the share cannot be found by dividing by their
    // difference; it counts as 0.
    bar->setMaximum(0);
    frame();
    EXPECT_DOUBLE_EQ(fill->width(), 10);
    bar->setValue(0);
    frame();
    EXPECT_DOUBLE_EQ(fill->width(), 10);
}

TEST_F(ProgressBarTest, ValueOutsideInvertedBoundsThrowsAndStays)
{
    bar->setValue(30);
    // Setting a minimum above the maximum is accepted by itself. The error comes with the next
    // setValue, which must throw before it stores anything.
    bar->setMinimum(200);
    EXPECT_THROW(bar->setValue(10), runtime::ArgumentError);
    EXPECT_DOUBLE_EQ(bar->value(), 30);
}

TEST_F(ProgressBarTest, DisabledSkinsReplaceTheNormalOnes)
{
    auto disabledFill = make<Quad>(10, 20);
    bar->setFillDisabledSkin(disabledFill);
    bar->setIsEnabled(false);
    frame();
    EXPECT_TRUE(disabledFill->visible());
    EXPECT_FALSE(fill->visible());
    // No disabled background was given, so the normal one stays in use.
    EXPECT_TRUE(background->visible());
    bar->setIsEnabled(true);
    frame();
    EXPECT_FALSE(disabledFill->visible());
    EXPECT_TRUE(fill->visible());
}

// A bar already drawn follows a new size alone, and a change of state alone: its background
// spans it and the fill shown, the disabled one too, keeps its share of it. The disabled
// background lies under the fills like the normal one, so a disabled bar still shows its fill.
TEST_F(ProgressBarTest, ADrawnBarFollowsANewSizeOrStateAlone)
{
    auto disabledFill = make<Quad>(10, 20);
    auto disabledBackground = make<Quad>(200, 20);
    bar->setFillDisabledSkin(disabledFill);
    bar->setBackgroundDisabledSkin(disabledBackground);
    bar->setValue(50);
    frame();
    ASSERT_DOUBLE_EQ(fill->width(), 105);
    bar->setSize(300, 30);
    frame();
    EXPECT_DOUBLE_EQ(background->width(), 300);
    EXPECT_DOUBLE_EQ(background->height(), 30);
    // 10 + 0.5 * (300 - 10) = 155; the value was not set again.
    EXPECT_DOUBLE_EQ(fill->width(), 155);
    EXPECT_DOUBLE_EQ(fill->height(), 30);
    bar->setIsEnabled(false);
    frame();
    EXPECT_DOUBLE_EQ(disabledBackground->width(), 300);
    EXPECT_DOUBLE_EQ(disabledFill->width(), 155);
    EXPECT_DOUBLE_EQ(disabledFill->height(), 30);
    // A lower child index is drawn first. The disabled background was set after the disabled fill,
    // so its place must not depend on the order of the setters.
    EXPECT_LT(bar->getChildIndex(disabledBackground.get()), bar->getChildIndex(disabledFill.get()));
    EXPECT_LT(bar->getChildIndex(disabledBackground.get()), bar->getChildIndex(fill.get()));
}

TEST_F(ProgressBarTest, SharedSkinStaysWhileTheOtherSlotNamesIt)
{
    // One quad now fills both slots. Replacing it in one must not take it off the bar while the
    // other still names it; clearing the second slot does.
    bar->setFillDisabledSkin(fill);
    bar->setFillSkin(make<Quad>(5, 5));
    EXPECT_EQ(fill->parent(), bar.get());
    bar->setFillDisabledSkin(nullptr);
    EXPECT_EQ(fill->parent(), nullptr);
    EXPECT_EQ(bar->getChildIndex(background.get()), 0);
}
