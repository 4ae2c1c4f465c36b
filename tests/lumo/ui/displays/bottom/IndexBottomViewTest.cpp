/*
 * Checks the mail badge on the home page's button bar: which stored counts show it, where it
 * stands, and what updates or clears it. The count lives in the shared data under
 * "mailNewMessege", and the bar reads it when showMessegeTip runs or when the home page is shown.
 * Storing a count therefore does not by itself change the badge.
 */
#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/bottom/BottomPage.h"
#include "lumo/ui/displays/bottom/IndexBottomView.h"
#include "lumo/ui/displays/index/HomeTest.h"

namespace {

class IndexBottomView : public home_test::HomeTest {
protected:
    runtime::Ref<lumo::ui::displays::bottom::IndexBottomView> bar() { return ui()->bottomBoard->indexButtons(); }
    void mail(int32_t count) { hub()->data()->saveClintData("mailNewMessege", runtime::Value(count)); }
    // The badge holds its picture as child 0 and its number as child 1. No badge reads as an empty
    // string, while a badge without a text field gives a marker, so that a broken badge cannot
    // pass for a hidden one.
    std::string badge()
    {
        auto tip = bar()->messegeTip();
        if (!tip)
            return "";
        auto text = std::dynamic_pointer_cast<engine::text::TextField>(tip->getChildAt(1));
        return text ? text->text() : "(no text)";
    }
};

TEST_F(IndexBottomView, TheMailBadgeShowsPositiveCountsOnOnePicture)
{
    ASSERT_TRUE(openHome());
    struct Case {
        int32_t count;
        const char* shown;
    } cases[] = { { 0, "" }, { -3, "" }, { 1, "1" }, { 123, "123" } };
    for (const Case& c : cases) {
        mail(c.count);
        bar()->showMessegeTip();
        EXPECT_EQ(badge(), c.shown) << c.count;
        if (auto tip = bar()->messegeTip()) {
            auto picture = std::dynamic_pointer_cast<engine::display::Image>(tip->getChildAt(0));
            ASSERT_TRUE(picture);
            // The picture keeps the width of the plain point for 1 and 123 alike, so longer
            // numbers do not stretch it.
            EXPECT_EQ(picture->texture()->width(), iconTexture("bg_point")->width());
            // It stands on the mail button's top right corner and never reaches the next button.
            const auto& mailButton = bar()->button(2);
            EXPECT_GE(tip->x(), mailButton->x()) << c.count;
            EXPECT_LE(tip->x() + tip->width(), mailButton->x() + mailButton->width() + 0.5) << c.count;
            EXPECT_LT(tip->x() + tip->width(), bar()->button(3)->x()) << c.count;
            EXPECT_GT(tip->x() + tip->width() / 2, mailButton->x() + mailButton->width() / 2) << c.count;
            // Its lower half lies on the button's top edge, above the caption.
            EXPECT_DOUBLE_EQ(tip->y() + tip->height() / 2, mailButton->y()) << c.count;
        }
    }
    // A stored count of another shape shows nothing.
    hub()->data()->saveClintData("mailNewMessege", runtime::Value("many"));
    EXPECT_NO_THROW(bar()->showMessegeTip());
    EXPECT_EQ(badge(), "");
}

// A pushed 0 is ignored while 4 is showing; only the tap on the mail button empties both the badge
// and the stored count, and it opens page 0107 as well.
TEST_F(IndexBottomView, AZeroPushKeepsTheBadgeAndTheMailButtonClearsIt)
{
    // The count is stored before home opens, so the badge has to appear without any push.
    mail(4);
    ASSERT_TRUE(openHome());
    EXPECT_EQ(badge(), "4");
    bar()->receiveData("mailNewMessege", runtime::Value(0));
    EXPECT_EQ(badge(), "4");
    tapOn(*bar()->button(2));
    EXPECT_EQ(badge(), "");
    EXPECT_EQ(hub()->data()->getDataByType("mailNewMessege").toInt32(), 0);
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0107"; }));
}

// The bar is detached while page 02 is open, so the push draws nothing; the 6 comes from the
// stored count once home is back.
TEST_F(IndexBottomView, APushOffStageWaitsForTheNextReturn)
{
    ASSERT_TRUE(openHome());
    ASSERT_TRUE(openPage("02"));
    EXPECT_FALSE(bar()->parent());
    mail(6);
    bar()->receiveData("mailNewMessege", runtime::Value(6));
    EXPECT_EQ(badge(), "");
    ASSERT_TRUE(openPage("01"));
    EXPECT_EQ(badge(), "6");
}

}
