/*
 * Checks how an icon label places its icon, its text and its number, and what each setter keeps or
 * replaces. The order of calls matters: a text set before the icon is moved beside it with a
 * scaled gap of 3, while a text made after the icon starts 5 unscaled pixels from it. A new icon
 * also drops the number shown beside the old one. Sizes are compared with expressions in the
 * current interface scale, so the expectations hold whatever that scale is.
 */
#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/utils/StrictMode.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/fonts/FontSize.h"
#include "support/PageTest.h"

using lumo::common::Constants;
using lumo::ui::GameUI;
using lumo::ui::components::VQIconLabel;

class WidgetIconLabel : public testing_support::PageTest {
protected:
    // Reads the scale at each call, so expectations use the value in force when they are
    // evaluated.
    double s() const { return Constants::uiScale(); }
};

TEST_F(WidgetIconLabel, ATextGivenBeforeTheIconMovesBesideItLater)
{
    auto label = runtime::make<VQIconLabel>(120);
    label->setText("1200");
    auto txt = label->txt();
    ASSERT_TRUE(txt);
    EXPECT_EQ(txt->x(), 0);
    EXPECT_EQ(txt->y(), 0);
    EXPECT_EQ(txt->width(), 120);
    // The field's height is a whole number: at a scale of 1.33, for example, 40 units give 53.2
    // and the field is 53 high. The width of 120 is taken as passed, without scaling.
    EXPECT_EQ(txt->height(), static_cast<int>(40 * s()));
    EXPECT_EQ(txt->fontSize(), lumo::ui::fonts::FontSize::LITTLE_SMALL());
    EXPECT_EQ(txt->hAlign(), "left");
    label->setIcon("gold");
    auto icon = label->icon();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->scaleX(), s());
    EXPECT_FALSE(icon->touchable());
    EXPECT_DOUBLE_EQ(txt->x(), icon->width() + 3 * s());
    EXPECT_DOUBLE_EQ(txt->y(), (icon->height() - txt->textBounds().height) / 2);
    // Once there is text, the label's width ends where the drawn text ends, not at the 120 given
    // for the field.
    EXPECT_DOUBLE_EQ(label->width(), txt->x() + txt->textBounds().width);
    EXPECT_EQ(label->text(), "1200");
}

TEST_F(WidgetIconLabel, WidthBeforeAnyTextAndTheFixedHeight)
{
    auto label = runtime::make<VQIconLabel>(120, 9);
    // Until a text is set the width is a scaled 100, whatever width was passed, and neither an
    // icon nor a number changes that.
    EXPECT_DOUBLE_EQ(label->width(), 100 * s());
    label->setIcon("gold");
    label->setCount(35);
    EXPECT_DOUBLE_EQ(label->width(), 100 * s());
    EXPECT_EQ(label->height(), 20);
    EXPECT_EQ(label->text(), "");
    label->setText("x");
    EXPECT_EQ(label->txt()->fontSize(), 9);
    EXPECT_EQ(label->height(), 20);
}

// A label at the largest size: its line is taller than 40 units and would be cut at the
// field's foot.
TEST_F(WidgetIconLabel, AFieldHoldsALargeFontsWholeLineAndASmallOneKeepsItsForty)
{
    auto large = runtime::make<VQIconLabel>(250 * s(), lumo::ui::fonts::FontSize::getFontSizeFromPC(10), 0xFFFFFE, "Verdana");
    large->setIcon("gold");
    large->setText("300");
    auto txt = large->txt();
    ASSERT_TRUE(txt);
    auto line = txt->textBounds();
    // Guards the next check: a line that fitted into 40 units would pass it without the field
    // having grown.
    ASSERT_GT(line.height, 40 * s());
    EXPECT_LE(line.y + line.height, txt->height());
    EXPECT_EQ(txt->width(), static_cast<int>(250 * s()));
    EXPECT_EQ(large->height(), 20);

    auto small = runtime::make<VQIconLabel>(120);
    small->setText("1200");
    EXPECT_EQ(small->txt()->height(), static_cast<int>(40 * s()));

    // A label that shrinks its text keeps the field it was given: rows 40 units apart stay apart.
    auto shrinking = runtime::make<VQIconLabel>(250 * s(), lumo::ui::fonts::FontSize::getFontSizeFromPC(8), 0xFFFFFE, "Verdana");
    // The empty text creates the field, so that automatic scaling can be switched on before the
    // real text is measured.
    shrinking->setText("");
    shrinking->txt()->setAutoScale(true);
    shrinking->setText("300");
    EXPECT_EQ(shrinking->txt()->height(), static_cast<int>(40 * s()));
}

TEST_F(WidgetIconLabel, ANumberSitsBesideTheIconAndANewIconDropsIt)
{
    auto label = runtime::make<VQIconLabel>(120);
    label->setIcon("silver");
    label->setCount(-45);
    auto number = label->numberImage();
    ASSERT_TRUE(number);
    // -45 makes three children, the sign and two digits, where 7 below makes one.
    EXPECT_EQ(number->numChildren(), 3);
    EXPECT_EQ(number->parent(), label.get());
    EXPECT_DOUBLE_EQ(number->x(), label->icon()->width() + 3 * s());
    EXPECT_DOUBLE_EQ(number->y(), (label->icon()->height() - number->height()) / 2);
    label->setCount(7);
    // A new count builds a new image and detaches the old one; the reference held here keeps the
    // old one alive for this check.
    EXPECT_EQ(number->parent(), nullptr);
    EXPECT_EQ(label->numberImage()->numChildren(), 1);
    label->setIcon("gold");
    EXPECT_EQ(label->numberImage(), nullptr);
    EXPECT_EQ(label->numChildren(), 1);
}

TEST_F(WidgetIconLabel, IconPaddingsPlaceTheIconAndLeaveTheText)
{
    auto label = runtime::make<VQIconLabel>(120);
    label->setIcon("gold");
    label->setText("abc");
    double textX = label->txt()->x();
    double textY = label->txt()->y();
    // The padding is set after the text on purpose: it moves the icon alone, and the text stays
    // where it was placed.
    label->setIconPaddingX(5);
    EXPECT_EQ(label->icon()->x(), 5);
    EXPECT_EQ(label->icon()->y(), 0);
    EXPECT_EQ(label->txt()->x(), textX);
    EXPECT_EQ(label->txt()->y(), textY);
    // A text made while the icon is there starts 5 unscaled pixels right of it.
    auto second = runtime::make<VQIconLabel>(120);
    second->setIcon("gold");
    second->setIconPaddingY(2);
    second->setText("abc");
    EXPECT_DOUBLE_EQ(second->txt()->x(), second->icon()->width() + 5);
}

TEST_F(WidgetIconLabel, ColourAndTextWidth)
{
    auto red = runtime::make<VQIconLabel>(120, 6, 0xFF0000);
    red->setTxtWidth(300); // no text yet: not kept
    red->setText("a");
    EXPECT_EQ(red->txt()->color(), 0xFF0000u);
    EXPECT_EQ(red->txt()->width(), 120);
    red->setColor(0);
    // Colour 0 is applied as black and not taken to mean that no colour was given.
    EXPECT_EQ(red->txt()->color(), 0u);
    red->setTxtWidth(300);
    EXPECT_EQ(red->txt()->width(), 300);
    auto plain = runtime::make<VQIconLabel>(120, 6, 0, "Verdana");
    plain->setText("b");
    EXPECT_EQ(plain->txt()->color(), 0u);
    EXPECT_EQ(plain->txt()->fontName(), "Verdana");
}

TEST_F(WidgetIconLabel, IconsFromANamedOrAGivenAtlasAndAnUnknownName)
{
    auto label = runtime::make<VQIconLabel>(120);
    label->setIcon("head_bg", runtime::Value(GameUI::atlas_head));
    ASSERT_TRUE(label->icon());
    // An icon from an atlas passed by the caller stays touchable, unlike the "gold" icon of the
    // first test, which is set without one.
    EXPECT_TRUE(label->icon()->touchable());
    label->setText("t");
    engine::utils::StrictMode::setHandler(nullptr);
    label->setIcon("no_such_icon");
    // An unknown name still removes the previous icon, leaving the text as the one child, and the
    // label goes on accepting text.
    EXPECT_EQ(label->icon(), nullptr);
    EXPECT_EQ(label->numChildren(), 1);
    label->setText("still here");
    EXPECT_EQ(label->text(), "still here");
    label->dispose();
    EXPECT_EQ(label->numChildren(), 0);
}
