/*
 * Checks the fixed lookups that turn item ids into icon kinds, attribute codes into mark names and
 * grade letters into numbers. The functions are called directly on IconKinds, with no stage or
 * page behind them. Input that a lookup does not know is tested too, and gets a fallback instead
 * of an error: OTHER for an id or type, the code itself for an attribute, 0 for a letter.
 */
#include <gtest/gtest.h>

#include "lumo/ui/components/IconKinds.h"

using lumo::ui::components::IconKinds;

TEST(WidgetIconKinds, ItemIdsGiveTheirIconKind)
{
    struct Case {
        int32_t id;
        int32_t kind;
    } cases[] = {
        { 22000004, IconKinds::EQUIPMENT },
        { 21000001, IconKinds::SKILL },
        { 10000007, IconKinds::ROLE },
        { 24000001, IconKinds::OTHER },          // FuZhu
        { 25000001, IconKinds::OTHER },          // TeShu
        { 23000001, IconKinds::GIFT_PACK },
        { 11000007, IconKinds::SOUL },
        { 13000004, IconKinds::EQUIPMENT_FRAGMENT },
        { 26000001, IconKinds::SPIRIT },
        { 27000001, IconKinds::STONE },
        { 28000001, IconKinds::ENGRAVING },
        { 14000001, IconKinds::ENGRAVING_FRAGMENT },
        { 12000001, IconKinds::OTHER },          // skill fragment: a kind of its own, drawn as an item
        { -1, IconKinds::OTHER },                // gold
        { -2, IconKinds::OTHER },                // silver
        { 99000001, IconKinds::OTHER },          // outside every range
        { 0, IconKinds::OTHER },
    };
    // The id is streamed into the message because the loop carries on after a failure, and the
    // line number alone would not tell which case failed.
    for (const Case& c : cases)
        EXPECT_EQ(IconKinds::kindOfItem(c.id), c.kind) << c.id;
    EXPECT_EQ(IconKinds::kindOfType(""), IconKinds::OTHER);
    // The count is pinned, so adding or removing a kind means changing it here as well.
    EXPECT_EQ(IconKinds::kinds().size(), 12u);
}

TEST(WidgetIconKinds, AttributeCodesNameTheirMarkAndOtherCodesThemselves)
{
    EXPECT_EQ(IconKinds::attributeMark("HP"), "keying_hp_icon");
    EXPECT_EQ(IconKinds::attributeMark("BSKHURT"), "keying_violent_icon");
    EXPECT_EQ(IconKinds::attributeMark("VOLLEY"), "keying_aoe_icon");
    EXPECT_EQ(IconKinds::attributeMark("SPEED"), "SPEED");
    EXPECT_EQ(IconKinds::attributeMark(""), "");
    EXPECT_EQ(IconKinds::attributeMarks().size(), 9u);
}

// The lookup is case-sensitive: "A" gives 1 but "a" gives 0, the same answer as for "E" and the
// empty string.
TEST(WidgetIconKinds, GradeLettersAToDAreGradesOneToFour)
{
    EXPECT_EQ(IconKinds::gradeOfLetter("A"), 1);
    EXPECT_EQ(IconKinds::gradeOfLetter("B"), 2);
    EXPECT_EQ(IconKinds::gradeOfLetter("C"), 3);
    EXPECT_EQ(IconKinds::gradeOfLetter("D"), 4);
    EXPECT_EQ(IconKinds::gradeOfLetter("E"), 0);
    EXPECT_EQ(IconKinds::gradeOfLetter("a"), 0);
    EXPECT_EQ(IconKinds::gradeOfLetter(""), 0);
}
