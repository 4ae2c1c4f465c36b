/*
 * Checks where a button puts its icon and label and what size it gives itself. A fake text
 * renderer with fixed character sizes makes each expected coordinate computable by hand. Tests set
 * properties, run a frame so that the pending layout happens, and then read back positions and
 * sizes. One table-driven test covers position, gap, padding and alignment, and the others cover
 * offsets, the remembered skin size and the limit on label width.
 */
#include "FakeTextRenderer.h"
#include "ToolkitFixture.h"

#include <cmath>
#include <limits>

#include "engine/display/Quad.h"
#include "toolkit/controls/Button.h"
#include "support/Numbers.h"

using engine::display::Quad;
using runtime::make;
using runtime::Ref;
using toolkit::controls::Button;
using toolkit::core::ToolkitControl;
using toolkit_test::FakeTextRenderer;

namespace {

using testing_support::Inf;
using testing_support::NaN;

class LayoutButton : public Button {
public:
    using Button::currentIcon;
    // Gives null until a label renderer has been made, so tests read it after a frame.
    DisplayObject* labelObject() { return labelTextRenderer ? labelTextRenderer->displayObject() : nullptr; }
    // Reads through the renderer without a null check, so a frame must have created the label
    // first.
    double labelMaxWidth() const { return labelTextRenderer->maxWidth(); }
    double originalSkinWidth() const { return _originalSkinWidth; }
};

class ButtonLayoutTest : public toolkit_test::ToolkitTest {
protected:
    void SetUp() override
    {
        // The base fixture comes up first and goes down last, so the factory is set only while the
        // stage exists.
        ToolkitTest::SetUp();
        // The factory belongs to the class and not to one button, so it reaches each control that
        // has no factory of its own.
        ToolkitControl::defaultTextRendererFactory = [] { return make<FakeTextRenderer>(); };
    }

    void TearDown() override
    {
        // Cleared because the static would otherwise carry the fake renderer into tests of other
        // fixtures.
        ToolkitControl::defaultTextRendererFactory = nullptr;
        ToolkitTest::TearDown();
    }

    Ref<LayoutButton> addButton()
    {
        // The button goes on the stage because frame() validates what is there. It has no size
        // yet, so it measures itself unless the test calls setSize.
        auto button = make<LayoutButton>();
        stage().addChild(button);
        return button;
    }
};

// Labels are 10 per character by 20 (baseline 16); the icon is a quad.
struct LayoutCase {
    const char* name;
    // An empty string means no label is laid out: the icon is then placed alone and the gap is not
    // counted.
    const char* label;
    double iconWidth, iconHeight; // 0: no icon
    // The baseline positions line up the icon's bottom edge with the text baseline: with the label
    // at y 10 and its baseline at 16, a 10 high icon gets y 10 + 16 - 10 = 16.
    const char* iconPosition;
    // Inf pushes icon and label to opposite padded edges. While measuring, the smaller padding
    // stands in for it: 10 + 40 + 10 + 16 + 10 = 86.
    double gap;
    double padding;
    const char* horizontalAlign;
    const char* verticalAlign;
    // Both are NaN or both are set, since the test looks only at the width to decide whether to
    // call setSize.
    double explicitWidth, explicitHeight; // NaN: measured
    double width, height;
    // Relative to the button, and not compared in rows without an icon.
    double iconX, iconY;
    // NaN in labelX skips both label checks, for rows whose label is empty.
    double labelX, labelY;
};

// The first row adds up as 10 + 16 + 4 + 40 + 10 = 80 wide and 10 + 20 + 10 = 40 high, with the 16
// high icon centred on the label at y 10 + (20 - 16) / 2 = 12. Aligned right in 200, the same 60
// wide group ends at 190, so it starts at 130. With the icon on top in 100 x 100, the group is 20
// + 10 + 20 = 50 high and starts at (100 - 50) / 2 = 25.
const LayoutCase kLayoutCases[] = {
    { "icon left of label, measured", "abcd", 16, 16, "left", 4, 10, "center", "middle", NaN, NaN, 80, 40, 10, 12, 30, 10 },
    { "icon right, group aligned right", "abcd", 16, 16, "right", 4, 10, "right", "middle", 200, 50, 200, 50, 174, 17, 130, 15 },
    { "icon left, group aligned top left", "abcd", 16, 16, "left", 4, 10, "left", "top", 200, 50, 200, 50, 10, 10, 30, 10 },
    { "icon right, infinite gap", "abcd", 16, 16, "right", Inf, 10, "center", "middle", 200, 50, 200, 50, 174, 17, 10, 15 },
    { "icon right, infinite gap, measured as the smaller padding", "abcd", 16, 16, "right", Inf, 10, "center", "middle", NaN,
        NaN, 86, 40, 60, 12, 10, 10 },
    { "icon on top, centred", "ab", 20, 20, "top", 10, 0, "center", "middle", 100, 100, 100, 100, 40, 25, 40, 55 },
    { "icon on top, measured", "ab", 20, 20, "top", 10, 0, "center", "middle", NaN, NaN, 20, 50, 0, 0, 0, 30 },
    { "icon on top, infinite gap", "ab", 20, 20, "top", Inf, 5, "center", "middle", 100, 100, 100, 100, 40, 5, 40, 75 },
    { "icon at the bottom, centred", "ab", 20, 20, "bottom", 10, 0, "center", "middle", 100, 100, 100, 100, 40, 55, 40, 25 },
    { "icon at the bottom, group at the bottom", "ab", 20, 20, "bottom", 10, 0, "left", "bottom", 100, 100, 100, 100, 0, 80,
        0, 50 },
    { "icon on the label's baseline", "abcd", 16, 10, "leftBaseline", 4, 10, "center", "middle", NaN, NaN, 80, 40, 10, 16, 30,
        10 },
    { "icon right of the label's baseline", "abcd", 16, 10, "rightBaseline", 4, 10, "center", "middle", NaN, NaN, 80, 40, 54,
        16, 10, 10 },
    { "manual icon, label alone", "abcd", 16, 16, "manual", 4, 10, "center", "middle", NaN, NaN, 60, 40, 10, 10, 10, 10 },
    { "icon only, bottom right", "", 16, 16, "left", 4, 10, "right", "bottom", 100, 50, 100, 50, 74, 24, NaN, NaN },
    { "icon only, measured", "", 16, 16, "left", 4, 10, "center", "middle", NaN, NaN, 36, 36, 10, 10, NaN, NaN },
    { "label only, measured", "abc", 0, 0, "left", 4, 5, "center", "middle", NaN, NaN, 40, 30, NaN, NaN, 5, 5 },
    { "label only, top right", "abc", 0, 0, "left", 4, 5, "right", "top", 100, 50, 100, 50, NaN, NaN, 65, 5 },
};

}

TEST_F(ButtonLayoutTest, PlacesIconAndLabelByPositionGapPaddingAndAlignment)
{
    for (const auto& c : kLayoutCases) {
        // Names the row in a failure message, as all rows share the same expectations.
        SCOPED_TRACE(c.name);
        auto button = addButton();
        button->setLabel(c.label);
        // Stays null for rows without an icon, which also switches off the icon checks below.
        Ref<Quad> icon;
        if (c.iconWidth > 0) {
            icon = make<Quad>(c.iconWidth, c.iconHeight);
            button->setDefaultIcon(icon);
        }
        button->setIconPosition(c.iconPosition);
        button->setGap(c.gap);
        // Sets all four sides through member function pointers, so a row cannot tell one side from
        // another; the offset and label width tests use uneven paddings.
        for (auto setter : { &Button::setPaddingTop, &Button::setPaddingRight, &Button::setPaddingBottom, &Button::setPaddingLeft })
            ((*button).*setter)(c.padding);
        button->setHorizontalAlign(c.horizontalAlign);
        button->setVerticalAlign(c.verticalAlign);
        // Without setSize the button measures itself, and width and height are then results of the
        // layout.
        if (!std::isnan(c.explicitWidth))
            button->setSize(c.explicitWidth, c.explicitHeight);
        frame();

        EXPECT_DOUBLE_EQ(button->width(), c.width);
        EXPECT_DOUBLE_EQ(button->height(), c.height);
        if (icon) {
            EXPECT_DOUBLE_EQ(icon->x(), c.iconX);
            EXPECT_DOUBLE_EQ(icon->y(), c.iconY);
        }
        if (!std::isnan(c.labelX)) {
            EXPECT_DOUBLE_EQ(button->labelObject()->x(), c.labelX);
            EXPECT_DOUBLE_EQ(button->labelObject()->y(), c.labelY);
        }
        // Takes the button off the stage so that the next row's frame lays out only its own
        // button.
        button->removeFromParent(true);
    }
}

TEST_F(ButtonLayoutTest, OffsetsMoveIconAndLabelAfterLayout)
{
    auto button = addButton();
    auto icon = make<Quad>(16, 16);
    button->setDefaultIcon(icon);
    button->setLabel("abcd");
    // A manual icon takes no part in the group: it sits at the left and top padding, here (10,
    // 10), before its offsets are added.
    button->setIconPosition(Button::ICON_POSITION_MANUAL);
    button->setPaddingLeft(10);
    button->setPaddingTop(10);
    button->setIconOffsetX(3);
    button->setIconOffsetY(4);
    button->setLabelOffsetX(-2);
    button->setLabelOffsetY(1);
    frame();
    // 10 + 3 across and 10 + 4 down.
    EXPECT_DOUBLE_EQ(icon->x(), 13);
    EXPECT_DOUBLE_EQ(icon->y(), 14);
    // Alone and centred in 50 x 30 (10 + max(16, 40) by 10 + max(16, 20)): (10, 10).
    EXPECT_DOUBLE_EQ(button->labelObject()->x(), 8);
    EXPECT_DOUBLE_EQ(button->labelObject()->y(), 11);

    // Offsets are added to a fresh layout, not to the last one.
    button->setLabelOffsetX(0);
    // Only the label offset changed, yet the whole layout runs again. Were offsets added to the
    // last positions, the icon would now be at 16 and not 13.
    frame();
    EXPECT_DOUBLE_EQ(button->labelObject()->x(), 10);
    EXPECT_DOUBLE_EQ(icon->x(), 13);
}

TEST_F(ButtonLayoutTest, TheFirstSkinMeasuredIsTheSmallestNaturalSize)
{
    auto button = addButton();
    button->setDefaultIcon(make<Quad>(16, 16));
    button->setLabel("abcd");
    button->setGap(4);
    for (auto setter : { &Button::setPaddingTop, &Button::setPaddingRight, &Button::setPaddingBottom, &Button::setPaddingLeft })
        ((*button).*setter)(10);
    // The content needs 80 x 40 and the skin is 100 x 30. The larger value wins on each axis,
    // giving 100 x 40, and the skin is stretched to that.
    auto firstSkin = make<Quad>(100, 30);
    button->setDefaultSkin(firstSkin);
    frame();
    EXPECT_DOUBLE_EQ(button->width(), 100);
    EXPECT_DOUBLE_EQ(button->height(), 40);
    EXPECT_DOUBLE_EQ(firstSkin->width(), 100);
    EXPECT_DOUBLE_EQ(firstSkin->height(), 40);

    auto smallerSkin = make<Quad>(20, 10);
    button->setDefaultSkin(smallerSkin);
    frame();
    // The size remembered from the first skin still counts after the swap, so the button stays 100
    // wide and does not shrink to the 80 its content needs. The 20 wide skin is stretched to
    // match.
    EXPECT_DOUBLE_EQ(button->originalSkinWidth(), 100);
    EXPECT_DOUBLE_EQ(button->width(), 100);
    EXPECT_DOUBLE_EQ(smallerSkin->width(), 100);
}

TEST_F(ButtonLayoutTest, AButtonWithNothingButASkinTakesTheSkinsSize)
{
    auto button = addButton();
    // No label, icon, padding or explicit size is set, so the skin is the only source of a size.
    button->setDefaultSkin(make<Quad>(33, 22));
    frame();
    EXPECT_DOUBLE_EQ(button->width(), 33);
    EXPECT_DOUBLE_EQ(button->height(), 22);
}

TEST_F(ButtonLayoutTest, TheLabelIsLimitedByTheButtonsWidthOrItsMaximumWhenMeasured)
{
    auto button = addButton();
    button->setLabel("abcdefghij");
    button->setPaddingLeft(5);
    button->setPaddingRight(5);
    // The maximum applies only while the width is measured; the later setSize(100, 30) gives a
    // width above it.
    button->setMaxWidth(50);
    frame();
    // 100 wide by nature, limited to 50 - 5 - 5 while measuring.
    EXPECT_DOUBLE_EQ(button->width(), 50);
    EXPECT_DOUBLE_EQ(button->labelObject()->width(), 40);

    // Beside an icon the limit also loses the icon and the gap (or the smaller padding).
    auto icon = make<Quad>(16, 16);
    button->setDefaultIcon(icon);
    button->setSize(100, 30);
    button->setGap(4);
    frame();
    // 70 is left for the label once both paddings, the icon and the gap are taken off.
    EXPECT_DOUBLE_EQ(button->labelMaxWidth(), 100 - 5 - 5 - 16 - 4);
    button->setGap(Inf);
    // Makes the paddings unequal, so the result shows that the smaller one, 2 and not 5, replaces
    // the infinite gap: 75.
    button->setPaddingLeft(2);
    frame();
    EXPECT_DOUBLE_EQ(button->labelMaxWidth(), 100 - 2 - 5 - 16 - 2);
    button->setIconPosition(Button::ICON_POSITION_TOP);
    frame();
    // An icon above the label takes no width, so only the paddings are taken off: 93.
    EXPECT_DOUBLE_EQ(button->labelMaxWidth(), 100 - 2 - 5);
}
