#include <gtest/gtest.h>
#include <cmath>

#include <string>
#include <vector>

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/data/support/Rows.h"
#include "toolkit/data/ListCollection.h"

namespace {

using lumo::game::dataCenter::UIListRankData;
using namespace lumo::ui::data::support;
using runtime::Value;

runtime::ValueArray rowsOf(const std::vector<std::pair<Value, Value>>& pairs)
{
    runtime::ValueArray rows;
    int id = 0;
    for (const auto& [a, b] : pairs)
        rows.push_back(makeRow({ { "id", id++ }, { "a", a }, { "b", b } }));
    return rows;
}

std::vector<int> ids(const runtime::ValueArray& rows)
{
    std::vector<int> out;
    for (const auto& row : rows)
        out.push_back(row["id"].toInt32());
    return out;
}

TEST(Rows, FirstKeyDecidesAndLaterKeysBreakTies)
{
    auto rows = rowsOf({ { 2, "b" }, { 1, "z" }, { 2, "A" }, { 1, "y" } });
    constexpr SortKey order[] = { { "a" }, { "b", By::Text } };
    sortRows(rows, order);
    EXPECT_EQ(ids(rows), (std::vector<int> { 3, 1, 2, 0 }));
}

TEST(Rows, DirectionsAndTheSharedFlipTurnOnlyTheKeysThatFollowIt)
{
    constexpr SortKey order[] = { { "a", By::Number, Dir::Up, true }, { "b", By::Text } };
    struct Case {
        bool flip;
        std::vector<int> expected;
    } cases[] = {
        { false, { 1, 3, 0, 2 } },
        { true, { 0, 2, 1, 3 } },
    };
    for (const auto& c : cases) {
        auto rows = rowsOf({ { 2, "a" }, { 1, "a" }, { 2, "b" }, { 1, "b" } });
        sortRows(rows, order, c.flip);
        EXPECT_EQ(ids(rows), c.expected) << "flip " << c.flip;
    }
    auto rows = rowsOf({ { 1, "a" }, { 3, "a" }, { 2, "a" } });
    constexpr SortKey down[] = { { "a", By::Number, Dir::Down } };
    sortRows(rows, down, true);
    EXPECT_EQ(ids(rows), (std::vector<int> { 1, 2, 0 })) << "a key that does not flip ignores the flip";
}

TEST(Rows, NumbersCompareByValueNotAsText)
{
    auto rows = rowsOf({ { 10, 0 }, { 9, 0 }, { "100", 0 }, { 1.5, 0 } });
    constexpr SortKey order[] = { { "a" } };
    sortRows(rows, order);
    EXPECT_EQ(ids(rows), (std::vector<int> { 3, 1, 0, 2 }));
}

TEST(Rows, LetterGradesFollowNumbersInLetterOrder)
{
    auto rows = rowsOf({ { "C", 0 }, { "a", 0 }, { 2, 0 }, { Value(), 0 }, { "B", 0 }, { "D", 0 } });
    constexpr SortKey order[] = { { "a" } };
    sortRows(rows, order);
    EXPECT_EQ(ids(rows), (std::vector<int> { 2, 3, 1, 4, 0, 5 }))
        << "numbers first, then the missing value (empty text), then A to D without regard to case";
}

TEST(Rows, EqualRowsKeepTheirOrder)
{
    runtime::ValueArray rows;
    for (int i = 0; i < 40; ++i)
        rows.push_back(makeRow({ { "id", i }, { "a", i % 2 } }));
    constexpr SortKey order[] = { { "a" } };
    sortRows(rows, order);
    auto got = ids(rows);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(got[i], 2 * i);
        EXPECT_EQ(got[20 + i], 2 * i + 1);
    }
}

TEST(Rows, NonObjectRowsSortAsMissingValues)
{
    runtime::ValueArray rows { Value(5), makeRow({ { "a", 1 } }), Value() };
    constexpr SortKey order[] = { { "a" } };
    sortRows(rows, order);
    EXPECT_TRUE(rows[0].isObject());
    EXPECT_EQ(rows.size(), 3u);
}

TEST(Rows, GradeFilterHidesGradesMarkedZero)
{
    UIListRankData setting { 4, "1011", false };
    struct Case {
        double grade;
        bool shown;
    } cases[] = { { 1, true }, { 2, false }, { 3, true }, { 4, true }, { 5, true }, { 0, true }, { -1, true },
        { NAN, true }, { 2.5, true } };
    for (const auto& c : cases)
        EXPECT_EQ(gradeShown(&setting, c.grade), c.shown) << "grade " << c.grade;
    EXPECT_TRUE(gradeShown(nullptr, 2));
}

TEST(Rows, SharedFlipIsTheToggleTurnedByTheFilterOrder)
{
    UIListRankData reversed { 4, "1111", true };
    UIListRankData plain { 4, "1111", false };
    EXPECT_FALSE(sharedFlip(false, false, &reversed));
    EXPECT_TRUE(sharedFlip(true, false, &reversed));
    EXPECT_TRUE(sharedFlip(false, true, &reversed));
    EXPECT_FALSE(sharedFlip(true, true, &reversed));
    EXPECT_TRUE(sharedFlip(true, true, &plain));
    EXPECT_FALSE(sharedFlip(false, true, nullptr));
}

TEST(Rows, ListRankWithoutAHubIsNone)
{
    EXPECT_EQ(listRank(0), nullptr);
}

TEST(Rows, CollectionHoldsTheRowsInOrder)
{
    auto rows = rowsOf({ { 1, 2 }, { 3, 4 } });
    auto list = collectionOf(rows);
    ASSERT_EQ(list->length(), 2);
    EXPECT_EQ(list->getItemAt(1)["a"].toInt32(), 3);
    EXPECT_EQ(collectionOf({})->length(), 0);
}

}
