#include <gtest/gtest.h>

#include "lumo/common/enum/ItemType.h"

using lumo::common::enum_::ItemType;

namespace {

TEST(ItemType, KindsFollowFromTheMillionsPart)
{
    EXPECT_TRUE(ItemType::isItemASkill(21000001));
    EXPECT_TRUE(ItemType::isItemASkill(21999999));
    EXPECT_FALSE(ItemType::isItemASkill(22000000));
    EXPECT_FALSE(ItemType::isItemASkill(-21000001));
    EXPECT_TRUE(ItemType::isItemAEquip(22010001));
    EXPECT_FALSE(ItemType::isItemAEquip(2201000));
    EXPECT_FALSE(ItemType::isDongTaiLiBao(23029999));
    EXPECT_TRUE(ItemType::isDongTaiLiBao(23030000));
    EXPECT_TRUE(ItemType::isDongTaiLiBao(23039999));
    EXPECT_FALSE(ItemType::isDongTaiLiBao(23040000));
}

}
