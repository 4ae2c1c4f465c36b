// The gem rules on the real hub: levels from item ids, slot openings, the highest gem a
// strengthen level takes, counts from the stored stone bag, and the gem list items.

#include <gtest/gtest.h>

#include "ManagerChecks.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/StoneBagData.h"
#include "lumo/ui/displays/baoshi/EquipXiangQianData.h"
#include "lumo/ui/displays/baoshi/GemStoneDataManger.h"
#include "support/ManagerTest.h"
#include "toolkit/data/ListCollection.h"

using lumo::game::dataCenter::ClientDataType;
using lumo::net::data::player::StoneBagData;
using lumo::ui::displays::baoshi::EquipXiangQianData;
using lumo::ui::displays::baoshi::GemStoneDataManger;
using manager_test::json;
using manager_test::record;
using runtime::Value;

namespace {

class GemStoneDataMangerTest : public testing_support::ManagerTest {
protected:
    // A small Stone table takes the place of the full one. It has two gems with known attributes
    // and one with an unlisted attribute, the strength each gem level needs, and the strength at
    // which each slot opens.
    Value tables() const override
    {
        return json(R"({"Stone": {
            "items": {"27020007": {"name": "atk7", "attrType": "ATK", "attrValue": 84},
                      "27030002": {"name": "hp2", "attrType": "HP", "attrValue": 120},
                      "27040001": {"name": "odd", "attrType": "SPEED", "attrValue": 1}},
            "level": {"1": 0, "2": 0, "3": 10},
            "equip": {"0": 1, "1": 30, "2": 60}
        }})");
    }
    GemStoneDataManger& gems() { return *center()->gemStoneData; }
    // Takes the JSON text of the items array alone, wraps it into a whole bag record and stores
    // that under the key the count lookup reads.
    void storeBag(const char* items)
    {
        center()->saveClintData(ClientDataType::BAOSHI_OPEN_RES, record<StoneBagData>(std::string(R"({"items": )") + items + "}"));
    }
    // Reads one field of every row in list order, so a single comparison covers both the values
    // and the order.
    static std::vector<int32_t> column(const runtime::Ref<toolkit::data::ListCollection>& list, const char* key)
    {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < list->length(); ++i)
            out.push_back(list->getItemAt(i)[key].toInt32());
        return out;
    }
};

TEST_F(GemStoneDataMangerTest, LevelsAreTheLastTwoDigitsAndIconsComeFromTheTable)
{
    EXPECT_EQ(GemStoneDataManger::levelOf(27010001), 1);
    EXPECT_EQ(GemStoneDataManger::levelOf(27010010), 10);
    // An id ending in 00 gives level 0; it is not raised to the lowest real level.
    EXPECT_EQ(GemStoneDataManger::levelOf(27010000), 0);
    EXPECT_EQ(GemStoneDataManger::getAttrType(27020007), "attack+");
    EXPECT_EQ(GemStoneDataManger::getAttrType(27030002), "hp+");
    EXPECT_EQ(GemStoneDataManger::getAttrType(27040001), "hp+") << "an unknown attribute";
    EXPECT_EQ(GemStoneDataManger::getAttrType(27990001), "hp+") << "no record";
}

TEST_F(GemStoneDataMangerTest, TheHighestGemIsTheLargestLevelTheStrengthReaches)
{
    // The table needs strength 0 for levels 1 and 2 and 10 for level 3. Strength 5 therefore gives
    // 2, exactly 10 already gives 3, and -1 reaches no level, which is reported as -1.
    const std::pair<int32_t, int32_t> cases[] = { { 5, 2 }, { 10, 3 }, { 0, 2 }, { -1, -1 } };
    for (auto [strength, level] : cases)
        EXPECT_EQ(GemStoneDataManger::getStoneMaxLevelByQhLevle(strength), level) << strength;
    EXPECT_EQ(GemStoneDataManger::getEquipQhLevel(1), 30);
    EXPECT_EQ(GemStoneDataManger::getEquipQhLevel(7), -1);
}

TEST_F(GemStoneDataMangerTest, CountsComeFromTheStoredBagOnly)
{
    EXPECT_EQ(GemStoneDataManger::getStoneCountByStoneid(27020007), 0) << "no bag yet";
    // Two stacks share one id. The count is the first stack's 4, not the sum 13.
    storeBag(R"([{"itemid": 27020007, "quantity": 4}, {"itemid": 27020007, "quantity": 9}])");
    EXPECT_EQ(GemStoneDataManger::getStoneCountByStoneid(27020007), 4);
    EXPECT_EQ(GemStoneDataManger::getStoneCountByStoneid(27030002), 0);
}

TEST_F(GemStoneDataMangerTest, SlotItemsShowGemsOverLocksAndEmptyListsStayEmpty)
{
    auto view = runtime::make<EquipXiangQianData>();
    EXPECT_TRUE(view->stones.isArray()) << "empty, not null, at first";
    EXPECT_EQ(gems().getbaoshiStats(view, Value(), 1)->length(), 0);
    view->qianhuaLevel = 20;
    view->uid = "u";
    view->stones = json("[0, 100, 27020007]");
    // With strength 20, slot 0 opens at 1 and its 0 stays 0. Slot 1 holds 100 and comes out as
    // itemid 1, and slot 2 keeps its gem id although it needs 60.
    auto slots = gems().getbaoshiStats(view, Value(), 2);
    // Slot 1 is sealed below 30, slot 2 too, but a gem there still shows.
    EXPECT_EQ(column(slots, "itemid"), (std::vector<int32_t> { 0, 1, 27020007 }));
    EXPECT_EQ(column(slots, "index"), (std::vector<int32_t> { 0, 1, 2 }));
    EXPECT_EQ(slots->getItemAt(2)["uid"].toString(), "u");
}

TEST_F(GemStoneDataMangerTest, GemItemsFollowTheBagOrSortHighestFirst)
{
    // A null bag gives an empty list, not a null one, so length() can be called on the result.
    EXPECT_EQ(gems().getStoneInfo(nullptr, Value(), 1, true)->length(), 0);
    auto bag = record<StoneBagData>(R"({"items": [{"itemid": 27020001, "quantity": 7}, {"itemid": 27020010, "quantity": 1},
        {"itemid": 27020003, "quantity": 2}]})");
    EXPECT_EQ(column(gems().getStoneInfo(bag, Value(), 1, false), "lv"), (std::vector<int32_t> { 1, 10, 3 }));
    // Levels sort as numbers: 10 comes before 3, which a text sort would reverse. The quantities
    // below move with their gems, so level 10 still has 1 and level 1 still has 7.
    auto sorted = gems().getStoneInfo(bag, Value(), 1, true);
    EXPECT_EQ(column(sorted, "lv"), (std::vector<int32_t> { 10, 3, 1 }));
    EXPECT_EQ(column(sorted, "quantity"), (std::vector<int32_t> { 1, 2, 7 }));
}

}
