/*
 * Pins down the helpers that prepare rows for lists: sorting by several keys, the grade filter,
 * the shared flip and the plain copy of a typed row. Rows are numbered in input order, so an
 * expected order such as 3, 1, 2, 0 names original positions. Small cases fix one rule each, and a
 * larger seeded run compares sortRows with a simple stable sort. The same pieces are also built as
 * dynamic and as typed rows, which must sort alike.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

#include <span>
#include <string>
#include <vector>

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/data/rows/EquipRow.h"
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
    // A key that names just its field compares as a number, upwards, and ignores the flip. Rows 1
    // and 3 share a = 1 and go first, "y" before "z"; rows 2 and 0 follow, "A" before "b".
    constexpr SortKey order[] = { { "a" }, { "b", By::Text } };
    sortRows(rows, order);
    EXPECT_EQ(ids(rows), (std::vector<int> { 3, 1, 2, 0 }));
}

TEST(Rows, DirectionsAndTheSharedFlipTurnOnlyTheKeysThatFollowIt)
{
    // The fourth member makes a key follow the flip. With the flip on, a runs downwards and rows 0
    // and 2 lead, yet b still runs upwards within each pair: 0, 2, 1, 3.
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
    // As text, 10 would come before 9. The string "100" ends last because it is not a number,
    // whatever its value.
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
    // An unstable sort can happen to keep a short list in order; forty rows with two key values
    // make that unlikely.
    for (int i = 0; i < 40; ++i)
        rows.push_back(makeRow({ { "id", i }, { "a", i % 2 } }));
    constexpr SortKey order[] = { { "a" } };
    sortRows(rows, order);
    auto got = ids(rows);
    // The even ids have a = 0 and fill the first half, the odd ones the second: got[1] is 2 and
    // got[21] is 3.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(got[i], 2 * i);
        EXPECT_EQ(got[20 + i], 2 * i + 1);
    }
}

// Key by key, as the sort is defined: numbers by value before any other value, which compare
// by their text without regard to letter case, as text keys do.
int referenceCompare(const Value& a, const Value& b, By by)
{
    // Two values that are both no numbers skip this branch and compare as text even under a number
    // key, which is how letter grades get their order.
    if (by == By::Number && (a.isNumber() || b.isNumber())) {
        if (a.isNumber() != b.isNumber())
            return a.isNumber() ? -1 : 1;
        return a.toNumber() < b.toNumber() ? -1 : (a.toNumber() > b.toNumber() ? 1 : 0);
    }
    auto folded = [](const Value& v) {
        // A missing value counts as empty text, so it precedes other texts but still follows the
        // numbers. Folding covers the letters A to Z alone.
        std::string text = v.isNullish() ? std::string() : v.toString();
        for (char& c : text)
            c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        return text;
    };
    return folded(a).compare(folded(b));
}

TEST(Rows, ManyRowsAndKeysSortAsAKeyByKeyComparison)
{
    // Keys of few small integers, of integers far apart, of fractions past the few dozen a sort
    // keeps in order as it reads; texts among numbers, missing values; two keys (few key sets
    // for the rows), three (many) and ten (more than one word holds).
    std::vector<SortKey> all;
    std::vector<std::string> names;
    for (int k = 0; k < 10; ++k)
        names.push_back("k" + std::to_string(k));
    // The names are complete before the first key is made, since a key refers to its name and a
    // growing vector would move the strings. Odd keys run downwards, and keys 0, 3, 6 and 9 follow
    // the flip, so key 3 is a text key that does both.
    for (int k = 0; k < 10; ++k)
        all.push_back({ names[k], k == 3 ? By::Text : By::Number, k % 2 ? Dir::Down : Dir::Up, k % 3 == 0 });
    uint32_t seed = 12345;
    // The fixed seed makes each run sort the same rows. The lowest 8 bits are dropped because they
    // repeat quickly in this kind of generator; the result lies between 0 and 999.
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) % 1000; };
    runtime::ValueArray source;
    for (int r = 0; r < 300; ++r) {
        runtime::Value row = makeRow({ { "id", r } });
        for (int k = 0; k < 10; ++k) {
            uint32_t x = next();
            // Fields 0, 4 and 8 hold 0 to 3, so ties are common. Fields 1, 5 and 9 spread from
            // -5000 to 1002991, and the rest are quarters from -10 to 39.75.
            Value v = k % 4 == 0 ? Value(static_cast<int32_t>(x % 4))
                : k % 4 == 1     ? Value(static_cast<int32_t>(x) * 1009 - 5000)
                                 : Value(static_cast<double>(x % 200) / 4 - 10);
            if (x % 37 == 0)
                v = Value(x % 2 ? "B" : "a");
            // This comes after the text step, so an x of 0, which meets both conditions, ends as a
            // missing value.
            if (x % 53 == 0)
                v = Value();
            row.set(names[k], v);
        }
        source.push_back(row);
    }
    for (size_t width : { size_t { 2 }, size_t { 3 }, size_t { 10 } }) {
        for (bool flip : { false, true }) {
            std::span<const SortKey> keys(all.data(), width);
            auto rows = source;
            sortRows(rows, keys, flip);
            auto expected = source;
            // The reference sort has to be stable, because rows equal on all keys are expected in
            // input order and the ids are compared one by one.
            std::stable_sort(expected.begin(), expected.end(), [&](const Value& a, const Value& b) {
                for (const auto& key : keys) {
                    int c = referenceCompare(a[key.field], b[key.field], key.by);
                    // The flip reverses a key only if it follows it: key 1 runs downwards either
                    // way, while key 3 runs downwards without the flip and upwards with it.
                    bool down = (key.dir == Dir::Down) != (flip && key.flips);
                    if (c != 0)
                        return down ? c > 0 : c < 0;
                }
                return false;
            });
            EXPECT_EQ(ids(rows), ids(expected)) << width << " keys, flip " << flip;
        }
    }
}

TEST(Rows, NonObjectRowsSortAsMissingValues)
{
    // The number 5 and the undefined value have no field a, so they count as missing and sort
    // after the object's 1. They stay in the list.
    runtime::ValueArray rows { Value(5), makeRow({ { "a", 1 } }), Value() };
    constexpr SortKey order[] = { { "a" } };
    sortRows(rows, order);
    EXPECT_TRUE(rows[0].isObject());
    EXPECT_EQ(rows.size(), 3u);
}

// The same pieces as dynamic rows and as typed rows, in one order.
struct Piece {
    // A grade may be a number, a letter or missing, so this field is a Value rather than a fixed
    // type.
    Value apt;
    const char* name;
    int32_t level;
    double attr;
    const char* attrType;
    bool selected;
};

std::vector<Piece> pieces()
{
    // The pieces hold names and kinds that differ only in letter case, grades of all three sorts,
    // an absent kind, and numbers whose order as text differs from their order by value, such as 9
    // and 100.
    return { { 2, "b", 3, 1.5, "hp", false }, { "B", "a", 1, 10, nullptr, true }, { 1, "B", 2, 9, "attack", false },
        { 2, "A", 3, -1, "define", true }, { Value(), "a", 2, 100, "hp", false }, { 1, "b", 1, 9, "Attack", true } };
}

runtime::ValueArray dynamicPieces()
{
    runtime::ValueArray rows;
    int id = 0;
    for (const auto& p : pieces()) {
        // The keys carry the names of the typed row's members, so one SortKey serves both forms.
        // The position is id here and equip_id there.
        rows.push_back(makeRow({ { "id", id++ }, { "apt", p.apt }, { "name", p.name }, { "level", p.level },
            { "attr", p.attr }, { "attrType", p.attrType ? Value(p.attrType) : Value::null() },
            { "itemSelected", p.selected } }));
    }
    return rows;
}

runtime::ValueArray typedPieces()
{
    runtime::ValueArray rows;
    int id = 0;
    for (const auto& p : pieces()) {
        auto row = lumo::net::data::makeRecord<lumo::ui::data::rows::EquipRow>();
        row->equip_id = id++;
        row->apt = p.apt;
        row->name = p.name;
        row->level = p.level;
        row->attr = p.attr;
        // An absent kind is left unset here and is an explicit null in the dynamic row; the two
        // must sort to the same place.
        if (p.attrType)
            row->attrType = p.attrType;
        row->itemSelected = p.selected;
        rows.push_back(Value(row));
    }
    return rows;
}

TEST(Rows, TypedRowsSortOnTheirMembersAsDynamicRowsOnTheirKeys)
{
    constexpr SortKey byGradeNameLevel[] = { { "apt" }, { "name", By::Text }, { "level", By::Number, Dir::Down } };
    // Both forms must turn a number into the same text. The two pieces with 9 tie, and their level
    // puts piece 5 before piece 2.
    constexpr SortKey byTextOfNumbers[] = { { "attr", By::Text }, { "level" } };
    constexpr SortKey byKindThenTick[] = { { "attrType", By::Text }, { "itemSelected", By::Number, Dir::Up, true } };
    constexpr SortKey byTickAsNumber[] = { { "itemSelected" }, { "attr", By::Number, Dir::Down, true } };
    // No row has this field, so all tie on it and the level decides.
    constexpr SortKey byUnknownKey[] = { { "nothing" }, { "level" } };
    struct Case {
        const char* name;
        std::span<const SortKey> keys;
        bool flip;
    } cases[] = {
        { "grade, name, level", byGradeNameLevel, false },
        { "numbers as text", byTextOfNumbers, false },
        { "kind then tick", byKindThenTick, false },
        { "kind then tick, flipped", byKindThenTick, true },
        { "tick then attribute, flipped", byTickAsNumber, true },
        { "a key no row has", byUnknownKey, false },
    };
    // The test checks that the two forms agree, not a fixed order, so a rule that changes for both
    // alike goes unnoticed here.
    for (const auto& c : cases) {
        auto dynamic = dynamicPieces();
        auto typed = typedPieces();
        sortRows(dynamic, c.keys, c.flip);
        sortRows(typed, c.keys, c.flip);
        std::vector<int> typedIds;
        for (const auto& row : typed)
            typedIds.push_back(row.as<lumo::ui::data::rows::EquipRow>()->equip_id);
        EXPECT_EQ(typedIds, ids(dynamic)) << c.name;
    }
}

TEST(Rows, TextKeysRankCaseFoldedTextsAsOne)
{
    // Pieces 1, 4 and 3 are named a or A with levels 1, 2 and 3, and pieces 5, 2 and 0 are b or B
    // with levels 1, 2 and 3. Were case to count, the capitals would stand apart.
    auto rows = typedPieces();
    constexpr SortKey order[] = { { "name", By::Text }, { "level" } };
    sortRows(rows, order);
    std::vector<int> got;
    for (const auto& row : rows)
        got.push_back(row.as<lumo::ui::data::rows::EquipRow>()->equip_id);
    EXPECT_EQ(got, (std::vector<int> { 1, 4, 3, 5, 2, 0 })) << "\"A\" and \"a\" tie, and the level decides";
}

TEST(Rows, ARowObjectNamesEveryMemberOfATypedRow)
{
    auto row = lumo::net::data::makeRecord<lumo::ui::data::rows::EquipRow>();
    row->uid = "u1";
    row->level = 7;
    row->attr = 2.5;
    Value object = rowObject(Value(row));
    ASSERT_TRUE(object.isObject());
    EXPECT_EQ(object["uid"].toString(), "u1");
    EXPECT_EQ(object["level"].toInt32(), 7);
    EXPECT_EQ(object["attr"].toNumber(), 2.5);
    EXPECT_TRUE(object["attrType"].isNull()) << "an absent text is null, as the dynamic rows had it";
    EXPECT_TRUE(object["recasts"].isArray());
    object.set("level", 8);
    EXPECT_EQ(row->level, 7) << "the object is a copy a page may edit";
    Value plain = makeRow({ { "a", 1 } });
    // A row that is already a plain object comes back as the same object, not a copy, so an edit
    // to the result changes the row itself.
    EXPECT_TRUE(rowObject(plain).strictEquals(plain));
    EXPECT_TRUE(rowObject(Value()).isUndefined());
}

TEST(Rows, GradeFilterHidesGradesMarkedZero)
{
    // The text has one mark per grade, counted from 1, so "1011" hides grade 2 alone. Grades
    // without a mark of their own, such as 5, 0, -1, NaN or 2.5, are shown.
    UIListRankData setting { 4, "1011", false };
    struct Case {
        double grade;
        bool shown;
    } cases[] = { { 1, true }, { 2, false }, { 3, true }, { 4, true }, { 5, true }, { 0, true }, { -1, true },
        { NAN, true }, { 2.5, true } };
    for (const auto& c : cases)
        EXPECT_EQ(gradeShown(&setting, c.grade), c.shown) << "grade " << c.grade;
    // Without a setting no grade is hidden.
    EXPECT_TRUE(gradeShown(nullptr, 2));
}

TEST(Rows, SharedFlipIsTheToggleTurnedByTheFilterOrder)
{
    UIListRankData reversed { 4, "1111", true };
    UIListRankData plain { 4, "1111", false };
    // The result is the first argument, reversed when the second is true and the setting's own
    // flag is set. So true, true gives false with the reversed setting but stays true with the
    // plain one, and a null setting reverses nothing.
    EXPECT_FALSE(sharedFlip(false, false, &reversed));
    EXPECT_TRUE(sharedFlip(true, false, &reversed));
    EXPECT_TRUE(sharedFlip(false, true, &reversed));
    EXPECT_FALSE(sharedFlip(true, true, &reversed));
    EXPECT_TRUE(sharedFlip(true, true, &plain));
    EXPECT_FALSE(sharedFlip(false, true, nullptr));
}

TEST(Rows, ListRankWithoutAHubIsNone)
{
    // No hub exists in this test. The null result is one that gradeShown and sharedFlip both
    // accept.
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
