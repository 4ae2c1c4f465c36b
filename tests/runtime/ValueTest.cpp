/*
 * Checks that Value converts, compares and prints like a script value, and that its storage is
 * shared and released correctly. The first tests walk tables of inputs through the conversions and
 * loose equality. The following ones copy, move and overwrite handles to arrays, objects and
 * texts, looking at the same container through a second handle to see whether a change or a growth
 * reached both. JSON::stringify often serves as a compact way to compare a whole container, order
 * included. The arena tests let the arena go out of scope before they read the values cut from it.
 */
#include <cmath>
#include <variant>

#include <gtest/gtest.h>

#include "runtime/Ecma.h"
#include "runtime/JSON.h"
#include "runtime/Value.h"

using runtime::JSON;
using runtime::Value;
using runtime::ValueArray;
namespace ecma = runtime::ecma;

TEST(Value, ConversionTable)
{
    struct Case {
        Value v;
        double number;
        int32_t int32;
        bool boolean;
        const char* text;
    };
    // The two large numbers wrap modulo 2^32 for toInt32: 4294967297 is 2^32 + 1 and gives 1, and
    // -2147483649 is one below the smallest int32 and gives 2147483647. Arrays convert to a number
    // through their text, so an empty one becomes "" and then 0, and one holding 5 becomes "5" and
    // then 5. For booleans only the empty text is false, so "0" is true.
    const Case cases[] = {
        { Value(), NAN, 0, false, "undefined" },
        { Value(nullptr), 0, 0, false, "null" },
        { Value(true), 1, 1, true, "true" },
        { Value(0), 0, 0, false, "0" },
        { Value(-7), -7, -7, true, "-7" },
        { Value(0.1), 0.1, 0, true, "0.1" },
        { Value(NAN), NAN, 0, false, "NaN" },
        { Value(4294967297.0), 4294967297.0, 1, true, "4294967297" },
        { Value(-2147483649.0), -2147483649.0, 2147483647, true, "-2147483649" },
        { Value(""), 0, 0, false, "" },
        { Value("  12  "), 12, 12, true, "  12  " },
        { Value("0x1F"), 31, 31, true, "0x1F" },
        { Value("1e3"), 1000, 1000, true, "1e3" },
        { Value("abc"), NAN, 0, true, "abc" },
        { Value("0"), 0, 0, true, "0" },
        { Value::newArray(), 0, 0, true, "" },
        { Value::newArray({ Value(5) }), 5, 5, true, "5" },
        { Value::newObject(), NAN, 0, true, "[object Object]" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // NaN is not equal to itself, so EXPECT_EQ would fail even for a correct result.
        if (std::isnan(c.number))
            EXPECT_TRUE(std::isnan(c.v.toNumber()));
        else
            EXPECT_EQ(c.v.toNumber(), c.number);
        EXPECT_EQ(c.v.toInt32(), c.int32);
        EXPECT_EQ(c.v.toBoolean(), c.boolean);
        EXPECT_EQ(c.v.toString(), c.text);
    }
}

TEST(Value, NumberToTextMatchesTheScript)
{
    // Pairs such as 1e20 and 1e21, or 0.000001 and 1e-7, sit on both sides of the points where the
    // text changes to exponent form. Negative zero loses its sign, and the digits are the fewest
    // that read back as the same double.
    const std::pair<double, const char*> cases[] = {
        { 1e21, "1e+21" }, { 1e20, "100000000000000000000" }, { -0.0, "0" }, { 0.1, "0.1" },
        { 1e-7, "1e-7" }, { 0.000001, "0.000001" }, { 123.456, "123.456" }, { -1.5e-10, "-1.5e-10" },
        { 1.7976931348623157e308, "1.7976931348623157e+308" }, { INFINITY, "Infinity" }, { 5e-324, "5e-324" },
        { 0.1 + 0.2, "0.30000000000000004" }, { 100, "100" },
    };
    for (auto& [d, text] : cases)
        EXPECT_EQ(ecma::numberToString(d), text);
}

TEST(Value, LooseEquality)
{
    struct Case {
        Value a, b;
        bool equal;
    };
    // Kept in a variable so that one case can compare a container with itself. Arrays are equal by
    // identity, so two separate empty arrays differ, while an array against a text is compared by
    // its content.
    Value arr = Value::newArray();
    const Case cases[] = {
        { Value(), Value(nullptr), true }, { Value(nullptr), Value(0), false }, { Value(1), Value("1"), true },
        { Value(true), Value(1), true }, { Value("0"), Value(false), true }, { Value(NAN), Value(NAN), false },
        { Value(2), Value(2.0), true }, { arr, arr, true }, { arr, Value::newArray(), false },
        { Value::newArray({ Value(1) }), Value("1"), true }, { Value(""), Value(0), true },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.a.looseEquals(c.b), c.equal) << c.a.toString() << " == " << c.b.toString();
}

TEST(Value, ArraysAndObjectsAreSharedAndObjectsKeepKeyOrder)
{
    Value o = Value::newObject();
    Value alias = o;
    alias.set("z", 1);
    alias.set("a", 2);
    // Setting an existing key replaces the value in place, so "z" stays first and the length stays
    // 2.
    alias.set("z", 3);
    ASSERT_EQ(o.length(), 2u);
    EXPECT_EQ(o.asObject().entries()[0].first, "z");
    EXPECT_EQ(o["z"].toInt32(), 3);
    EXPECT_TRUE(o["missing"].isUndefined());
    EXPECT_TRUE(o[size_t(3)].isUndefined());
}

// The source of an assignment may live inside what the target holds, as its only holder.
TEST(Value, AssignmentFromInsideTheTargetsOwnContainer)
{
    Value holder = Value::newObject();
    holder.set("inner", Value::newArray({ Value("kept"), Value::newObject() }));
    // The object is held by holder alone, and the array by that object alone. The assignment has
    // to secure the array before it lets go of the object, or the source would be destroyed while
    // being read.
    holder = holder["inner"];
    ASSERT_TRUE(holder.isArray());
    EXPECT_EQ(holder[size_t(0)].asString(), "kept");
    holder = holder[1];
    EXPECT_TRUE(holder.isObject());

    Value list = Value::newArray({ Value(std::string(40, 'x')) });
    // The same hazard for a move: the source element lies in the array that the assignment
    // releases.
    list = std::move(list.asArray()[0]);
    EXPECT_EQ(list.asString(), std::string(40, 'x'));
}

// Texts are shared by copies: replacing one in a container changes what every copy of the
// container sees, never a text held elsewhere.
TEST(Value, TextsReplacedInASharedContainerLeaveTheirOtherHoldersAlone)
{
    Value list = Value::newArray({ Value("first"), Value(std::string(40, 'l')) });
    Value sameList = list;
    Value kept = list[size_t(0)];
    Value keptLong = list[1];
    list.asArray()[0] = Value("second");
    // Both elements now share the text "second", while keptLong still holds the long one that was
    // here before.
    sameList.asArray()[1] = sameList[size_t(0)];
    list = Value();
    EXPECT_EQ(sameList[size_t(0)].asString(), "second");
    EXPECT_EQ(sameList[1].asString(), "second");
    EXPECT_EQ(kept.asString(), "first");
    EXPECT_EQ(keptLong.asString(), std::string(40, 'l'));
    // A text assigned over itself, through its only other holder, stays.
    sameList.asArray()[1] = Value();
    // After this, element 0 and self are the two holders; clearing sameList leaves self as the
    // last one, so releasing the old text before taking the new one would destroy it.
    Value self = sameList[size_t(0)];
    sameList = Value();
    self = self;
    EXPECT_EQ(self.asString(), "second");
}

TEST(Value, AccessAsTheWrongTypeThrowsAndMovedFromHandlesOwnNothing)
{
    const Value number(5);
    // The as... accessors do not convert, unlike toString() and toInt32(): the stored type has to
    // match exactly.
    EXPECT_THROW(number.asString(), std::bad_variant_access);
    EXPECT_THROW(number.asArray(), std::bad_variant_access);
    EXPECT_THROW(Value("text").asObject(), std::bad_variant_access);
    EXPECT_THROW(Value::newArray().asBool(), std::bad_variant_access);
    EXPECT_THROW(Value().instance(), std::bad_variant_access);

    Value list = Value::newArray({ Value(1) });
    Value taken = std::move(list);
    list = Value(2);
    EXPECT_EQ(taken.length(), 1u);
    // The move passed the reference on without adding one, and giving the moved-from handle a new
    // value did not release the array. Either mistake would change this count.
    EXPECT_EQ(taken.shareCount(), 1u);
}

TEST(Value, ContainersOutgrowingTheirBlockStayOneForEveryCopy)
{
    ValueArray sized;
    sized.reserve(2);
    sized.push_back(Value(std::string(40, 'a')));
    Value held = Value::newArray(std::move(sized));
    Value other = held;
    // Past the first block, and each push reading a member that moves with the growth.
    for (int i = 0; i < 40; ++i)
        other.push(other[size_t(0)]);
    // One initial element and 40 pushes, all made through other but counted through held.
    ASSERT_EQ(held.length(), 41u);
    EXPECT_EQ(held[40].asString(), std::string(40, 'a'));
    EXPECT_EQ(held.asArray().data(), other.asArray().data());

    // Replacing the items through one copy is seen by all; a ValueArray taken out is its own.
    other.asArray() = ValueArray { Value(1), Value(2) };
    // Taking the array by value copies the items, so the push below makes it 3 long and leaves the
    // shared one at 2.
    ValueArray copied = held.asArray();
    copied.push_back(Value(3));
    EXPECT_EQ(held.length(), 2u);
    EXPECT_EQ(copied.size(), 3u);
    // Erasing the 1 and inserting a 0 in front turns [1,2] into [0,2]; the change is made through
    // held and read through other.
    held.asArray().erase(held.asArray().begin());
    held.asArray().insert(held.asArray().begin(), Value(0));
    EXPECT_EQ(JSON::stringify(other), "[0,2]");
}

// Blocks and texts cut from an arena outlive it, each chunk going with its last block, and a
// block outgrowing its place moves its members to the heap for every handle.
TEST(Value, ContainersCutFromAnArenaOutliveItAndGrowOutOfIt)
{
    std::vector<Value> kept;
    {
        runtime::detail::Arena arena;
        for (int i = 0; i < 400; ++i) {
            ValueArray items;
            // Room for exactly the two items pushed below, so the block stays in the arena until
            // something is added to it.
            items.reserveIn(arena, 2);
            items.push_back(Value(i));
            items.push_back(Value::textIn(arena, "item " + std::to_string(i)));
            kept.push_back(Value::newArray(std::move(items)));
        }
        // Over the largest block: from the heap.
        ValueArray large;
        // The limit is a size in bytes but is passed here as a number of items, so the block asked
        // for is far larger than the arena cuts.
        large.reserveIn(arena, runtime::detail::Arena::kLargestBlock);
        large.push_back(Value(1));
        kept.push_back(Value::newArray(std::move(large)));
    }
    Value shared = kept[7];
    // With two items already present, 30 pushes give 32, and index 31 holds the last value pushed,
    // 29. The block has no room for them, so it must move while shared still refers to it.
    for (int i = 0; i < 30; ++i)
        kept[7].push(Value(i));
    EXPECT_EQ(shared.length(), 32u);
    EXPECT_EQ(shared.asArray().data(), kept[7].asArray().data());
    // Every other block freed, in the order the rows of a table go.
    for (size_t i = 0; i < kept.size(); ++i)
        if (i != 7 && i != 399)
            kept[i] = Value();
    EXPECT_EQ(JSON::stringify(kept[399]), R"([399,"item 399"])");
    EXPECT_EQ(shared[1].asString(), "item 7");
    EXPECT_EQ(shared[31].toInt32(), 29);
    // A text kept alone, its array gone.
    Value text = kept[399][1];
    // Drops the last handle to the array, so the text must keep its own storage alive.
    kept[399] = Value();
    EXPECT_EQ(text.asString(), "item 399");
}

// An arena sized for a small decode still holds whole the largest block it cuts, and the
// blocks after it.
TEST(Value, AnArenaSizedForASmallDecodeHoldsEveryBlockWhole)
{
    std::vector<Value> kept;
    {
        runtime::detail::Arena arena;
        arena.expect(16);
        // The middle count fills the largest block as far as it goes after 32 bytes are set aside;
        // the small counts before and after it show that neighbouring blocks are not overwritten.
        for (size_t count : { size_t(1), (runtime::detail::Arena::kLargestBlock - 32) / sizeof(Value), size_t(3) }) {
            ValueArray items;
            items.reserveIn(arena, count);
            for (size_t i = 0; i < count; ++i)
                items.push_back(Value::textIn(arena, "text " + std::to_string(i)));
            // The capacity is exactly what was asked for, neither rounded up nor grown by the
            // pushes.
            EXPECT_EQ(items.capacity(), count);
            kept.push_back(Value::newArray(std::move(items)));
        }
    }
    EXPECT_EQ(kept[1].length(), (runtime::detail::Arena::kLargestBlock - 32) / sizeof(Value));
    EXPECT_EQ(kept[1][kept[1].length() - 1].asString(), "text " + std::to_string(kept[1].length() - 1));
    EXPECT_EQ(JSON::stringify(kept[2]), R"(["text 0","text 1","text 2"])");
    kept.clear();
}

TEST(Value, MembersRemovedAndSetAgainGoLastForEveryCopy)
{
    Value object = Value::newObject();
    for (const char* key : { "a", "b", "c", "d", "e" })
        object.set(key, Value(key));
    Value other = object;
    EXPECT_TRUE(other.asObject().remove("b"));
    // The second removal finds nothing and reports that by its result.
    EXPECT_FALSE(other.asObject().remove("b"));
    object.set("b", Value(2));
    object.set("a", Value(1));
    // "b" was removed and so is added at the end, whereas "a" was still present and keeps its
    // first place with the new value.
    EXPECT_EQ(JSON::stringify(other), R"({"a":1,"c":"c","d":"d","e":"e","b":2})");

    // Members copied over a shared object land in the one container.
    Value copy = Value::newObject();
    Value sameCopy = copy;
    copy.asObject().entries() = object.asObject().entries();
    // Added to the source after the copy; its absence below shows that the members were copied and
    // the two objects stay separate.
    other.set("z", Value(true));
    EXPECT_EQ(JSON::stringify(sameCopy), R"({"a":1,"c":"c","d":"d","e":"e","b":2})");
}

TEST(Ecma, RoundMinMaxAndParsing)
{
    EXPECT_EQ(ecma::mathRound(2.5), 3);
    // Halves round towards positive infinity, not away from zero, so -2.5 gives -2 and only -2.6
    // reaches -3.
    EXPECT_EQ(ecma::mathRound(-2.5), -2);
    EXPECT_EQ(ecma::mathRound(-2.6), -3);
    EXPECT_TRUE(std::isnan(ecma::mathMin(1, NAN)));
    EXPECT_TRUE(std::isnan(ecma::mathMax(NAN, 1)));
    // Parsing skips leading spaces and stops at the first character that does not fit, and gives
    // NaN only if no number was found before it.
    EXPECT_EQ(ecma::parseFloat("  3.5px"), 3.5);
    EXPECT_EQ(ecma::parseFloat("-1e2x"), -100);
    EXPECT_TRUE(std::isnan(ecma::parseFloat("px")));
    EXPECT_EQ(ecma::parseInt("42abc"), 42);
    EXPECT_EQ(ecma::parseInt("0x1f"), 31);
    EXPECT_EQ(ecma::parseInt("-12"), -12);
    EXPECT_TRUE(std::isnan(ecma::parseInt("z")));
    // -1 wraps modulo 2^32 to the largest uint32, whereas an infinity has no remainder and becomes
    // 0.
    EXPECT_EQ(ecma::toUint32(-1), 4294967295u);
    EXPECT_EQ(ecma::toInt32(INFINITY), 0);
}
