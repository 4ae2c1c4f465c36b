/*
 * Drives two list cells and a few page buttons to pin down who holds a button at each moment. A
 * cell becomes the parent of the button it is given, ignores a second button with the same page
 * code, and loses its button when another cell receives it. Disposing a cell detaches its button,
 * and the cell keeps its size afterwards.
 */
#include <gtest/gtest.h>

#include "lumo/common/Constants.h"
#include "lumo/ui/components/bottomMenu/BtnBottomMenuItem.h"
#include "lumo/ui/components/listRender/ButtomListRender.h"
#include "support/PageTest.h"

namespace {

using lumo::ui::components::bottomMenu::BtnBottomMenuItem;
using lumo::ui::components::listRender::ButtomListRender;

class ButtomListRenderTest : public testing_support::PageTest {};

TEST_F(ButtomListRenderTest, ShowsTheMenusButtonsAndNeverDisposesThem)
{
    auto first = runtime::make<ButtomListRender>();
    auto second = runtime::make<ButtomListRender>();
    auto war = runtime::make<BtnBottomMenuItem>("03");
    auto shop = runtime::make<BtnBottomMenuItem>("06");
    first->setData(runtime::Value(war));
    EXPECT_EQ(war->parent(), first.get());
    // The same page code again changes nothing, even as another object.
    auto warAgain = runtime::make<BtnBottomMenuItem>("03");
    first->setData(runtime::Value(warAgain));
    EXPECT_EQ(first->dis(), war);
    EXPECT_FALSE(warAgain->parent());
    // Another renderer takes the button over; the first shows its new one.
    second->setData(runtime::Value(war));
    EXPECT_EQ(war->parent(), second.get());
    first->setData(runtime::Value(shop));
    EXPECT_EQ(first->dis(), shop);
    EXPECT_EQ(shop->parent(), first.get());
    // Taking a new button must not detach the old one from its new parent, so war stays with the
    // second cell.
    EXPECT_EQ(war->parent(), second.get());
    first->dispose();
    second->dispose();
    EXPECT_FALSE(shop->parent());
    // The width is a sixth of 640, about 106.67, without the interface scale; only the height is
    // scaled.
    EXPECT_DOUBLE_EQ(first->width(), 640 / 6.0);
    EXPECT_DOUBLE_EQ(first->height(), 87 * lumo::common::Constants::uiScale());
}

}
