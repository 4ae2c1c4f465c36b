/*
 * Pins how ItemType derives an item's kind from its numeric id, how it converts ids between
 * related kinds, and which answers depend on table records. The first two groups are pure
 * arithmetic and need no files; the last writes its tables first.
 */
#include <gtest/gtest.h>

#include "CommonFixture.h"
#include "DatFixtures.h"
#include "lumo/common/enum/ItemType.h"

using common_test::json;
using lumo::common::enum_::ItemType;

namespace {

TEST(ItemType, KindsFollowFromTheMillionsPart)
{
    // The kind is the id divided by a million: 28999999 gives 28 and so "TuoBen". Only -1 and -2
    // have a meaning below zero; -21000001 must not be taken for a skill by dropping its sign.
    struct Case {
        int32_t id;
        const char* kind;
    } cases[] = {
        { -2, "YinBi" }, { -1, "YuanBao" }, { -3, nullptr }, { -999999, nullptr }, { 0, nullptr },
        { 9999999, nullptr }, { 10000000, "Role" }, { 11000001, "Soul" }, { 12010001, "CanJuan" },
        { 13010001, "ZhuangBeiSuiPian" }, { 14000001, "TaBenSuiPian" }, { 15000001, nullptr }, { 20999999, nullptr },
        { 21010001, "Skill" }, { 22010001, "ZhuangBei" }, { 23000001, "LiBao" }, { 24000001, "FuZhu" },
        { 25000001, "TeShu" }, { 26000001, "Spirit" }, { 27000001, "Stone" }, { 28999999, "TuoBen" },
        { 29000000, nullptr }, { -21000001, nullptr },
    };
    for (const Case& c : cases) {
        const char* kind = ItemType::getItemTypeByItemid(c.id);
        if (c.kind)
            EXPECT_STREQ(kind, c.kind) << c.id;
        else
            EXPECT_EQ(kind, nullptr) << c.id;
        // Compares pointers, not text: both functions must return the same string constant, or
        // both null.
        EXPECT_EQ(ItemType::getDatTypeByItemid(c.id), kind);
    }
    EXPECT_TRUE(ItemType::isItemASkill(21999999));
    EXPECT_FALSE(ItemType::isItemASkill(22000000));
    EXPECT_TRUE(ItemType::isItemAEquip(22010001));
    // Ids from 23030000 to 23039999 count, which is 2303 after dividing by 10000; the neighbours
    // on both sides do not.
    EXPECT_TRUE(ItemType::isDongTaiLiBao(23030000));
    EXPECT_TRUE(ItemType::isDongTaiLiBao(23039999));
    EXPECT_FALSE(ItemType::isDongTaiLiBao(23040000));
    EXPECT_FALSE(ItemType::isDongTaiLiBao(23029999));
    EXPECT_FALSE(ItemType::isDongTaiLiBao(INT32_MIN));
}

TEST(ItemType, IdConversions)
{
    // Related ids differ by a fixed distance: 12010001 + 9000000 = 21010001, 13010001 + 9000000 =
    // 22010001, and 11001001 - 1000000 = 10001001. The skill conversion answers 0 for an id of
    // another kind.
    EXPECT_EQ(ItemType::getSkillIdFromCanjuanId(12010001), 21010001);
    EXPECT_EQ(ItemType::getSkillIdFromCanjuanId(22010001), 0);
    EXPECT_EQ(ItemType::getEquipIdByFragment(13010001), 22010001);
    EXPECT_EQ(ItemType::getSouldByFragment(11001001), 10001001);
}

// A suite of its own, because GoogleTest does not let TEST and TEST_F share one suite name.
class ItemTypeTables : public common_test::CommonTest {};

TEST_F(ItemTypeTables, MaterialsAndRubbingsAreReadFromTheirRecords)
{
    // TeShu keeps its records at the top level, TuoBen under a "tuoBen" member. 25000003 has no
    // "spec", to show that such a record answers false.
    common_test::writeTable(dir / "app", "TeShu",
        json(R"({"25000001":{"spec":{"type":"lingmu"}},"25000002":{"spec":{"type":"baoxiang"}},"25000003":{}})"));
    common_test::writeTable(dir / "app", "TuoBen",
        json(R"({"tuoBen":{"28000001":{"skillId":"21010001","type":"VOLLEY","aptitude":"B"}}})"));
    EXPECT_TRUE(ItemType::isItemALinMu(25000001));
    EXPECT_TRUE(ItemType::isItemAJingLian(25000001));
    EXPECT_FALSE(ItemType::isItemASiJIN(25000001));
    EXPECT_TRUE(ItemType::isItemABaoXiang(25000002));
    EXPECT_FALSE(ItemType::isItemAJingLian(25000002));
    EXPECT_FALSE(ItemType::isItemABaoXiang(25000003));
    // 25000009 has no record and 15000001 not even a kind; both must answer false without an
    // error.
    EXPECT_FALSE(ItemType::isItemABaoXiang(25000009));
    EXPECT_FALSE(ItemType::isItemABaoXiang(15000001));
    // The skill id is stored as text and has to come back as a number.
    EXPECT_EQ(ItemType::getTaBenSkillIdById(28000001), 21010001);
    EXPECT_EQ(ItemType::getTaBenTypeById(28000001), "VOLLEY");
    // The fragment 14000001 is looked up through 28000001, which is 14000000 higher and the only
    // record in the table.
    EXPECT_EQ(ItemType::getTaBenSuiPianAptById(14000001), "B");
}

}
