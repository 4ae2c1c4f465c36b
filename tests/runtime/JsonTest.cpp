/*
 * Checks the JSON writer and parser against exact texts and values, mostly through tables of cases
 * run in one loop. The writer's tests fix number forms, escapes, indentation, cycles and the
 * length cap. The parser's tests cover key order, number kinds, malformed input and reading no
 * further than the end of the text. Several tests are about lifetime: parsed parts can wait unread
 * and share storage, so they keep a part, drop the root and the other values, and then read the
 * part.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/Date.h"
#include "runtime/Errors.h"
#include "runtime/JSON.h"
#include "runtime/Strings.h"
#include "runtime/utils/ByteArray.h"
#include "support/Values.h"

using runtime::JSON;
using runtime::Value;

namespace {

using testing_support::object;

// Lists the keys in the order the object stores them, which is what the order checks rely on; v
// has to be an object.
std::vector<std::string> keysOf(const Value& v)
{
    std::vector<std::string> keys;
    for (const auto& [k, m] : v.asObject().entries())
        keys.push_back(k);
    return keys;
}

}

TEST(JsonTest, WritesTheScriptsTextExactly)
{
    struct Case {
        const char* name;
        Value value;
        const char* compact;
        const char* indented;
    };
    // An undefined value is left out as an object member but written as null inside an array,
    // where dropping it would move the later elements to other indexes. Numbers turn to exponent
    // form at 1e21, so 1e20 is still written with all its digits, and negative zero loses its
    // sign.
    const Case cases[] = {
        { "key order", object({ { "z", Value(1) }, { "a", Value(2) }, { "m", Value(3) } }), R"({"z":1,"a":2,"m":3})",
            "{\n  \"z\": 1,\n  \"a\": 2,\n  \"m\": 3\n}" },
        { "1e21", Value(1e21), "1e+21", "1e+21" },
        { "just below 1e21", Value(1e20), "100000000000000000000", "100000000000000000000" },
        { "negative zero", Value(-0.0), "0", "0" },
        { "0.1", Value(0.1), "0.1", "0.1" },
        { "small", Value(1.5e-7), "1.5e-7", "1.5e-7" },
        { "int", Value(-42), "-42", "-42" },
        { "not finite", Value::newArray({ Value(NAN), Value(INFINITY), Value(-INFINITY) }), "[null,null,null]",
            "[\n  null,\n  null,\n  null\n]" },
        { "escapes", Value("q\" b\\ \b\f\n\r\t \x01\x1f /"), R"("q\" b\\ \b\f\n\r\t \u0001\u001f /")",
            R"("q\" b\\ \b\f\n\r\t \u0001\u001f /")" },
        { "non-ASCII kept", Value("充值 é 😀"), "\"充值 é 😀\"", "\"充值 é 😀\"" },
        { "empty object", Value::newObject(), "{}", "{}" },
        { "empty array", Value::newArray(), "[]", "[]" },
        { "undefined member skipped", object({ { "a", Value() }, { "b", Value(nullptr) } }), R"({"b":null})", "{\n  \"b\": null\n}" },
        { "only undefined members", object({ { "a", Value() } }), "{}", "{}" },
        { "undefined in array", Value::newArray({ Value(), Value(true) }), "[null,true]", "[\n  null,\n  true\n]" },
        { "undefined alone", Value(), "null", "null" },
        { "nested", object({ { "list", Value::newArray({ Value(1), object({ { "k", Value("v") } }), Value::newArray() }) }, { "o", Value::newObject() } }),
            R"({"list":[1,{"k":"v"},[]],"o":{}})",
            "{\n  \"list\": [\n    1,\n    {\n      \"k\": \"v\"\n    },\n    []\n  ],\n  \"o\": {}\n}" },
        { "plain instance", Value(runtime::make<runtime::utils::ByteArray>()), "{}", "{}" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JSON::stringify(c.value), c.compact) << c.name;
        EXPECT_EQ(JSON::stringify(c.value, 2), c.indented) << c.name;
    }
    EXPECT_EQ(JSON::stringify(Value::newArray({ Value(1) }), "\t"), "[\n\t1\n]");
    // A numeric indent is capped: asking for 20 gives ten spaces. The line above shows that a
    // string serves as the indent unchanged.
    EXPECT_EQ(JSON::stringify(Value::newArray({ Value(1) }), 20), "[\n          1\n]");
}

TEST(JsonTest, InstancesWithAToJSONHookWriteItsValue)
{
    // The text the hook returns for a date names the time zone, so the zone is fixed and tzset
    // makes the C library take it up before the date is written.
    setenv("TZ", "UTC0", 1);
    tzset();
    Value v = object({ { "when", Value(runtime::make<runtime::Date>(0.0)) } });
    EXPECT_EQ(JSON::stringify(v), R"({"when":"Thu Jan 1 00:00:00 GMT+0000 1970"})");
}

TEST(JsonTest, CyclesRaiseTypeError)
{
    // The object holds the list and the list holds the object, so a writer that did not track its
    // open containers would never finish.
    Value o = Value::newObject();
    Value list = Value::newArray({ o });
    o.set("list", list);
    try {
        JSON::stringify(o);
        FAIL();
    } catch (const runtime::TypeError& e) {
        EXPECT_EQ(e.errorID(), 1129);
    }
    // The same object twice, not nested, is no cycle.
    Value shared = Value::newObject();
    EXPECT_EQ(JSON::stringify(Value::newArray({ shared, shared })), "[{},{}]");
    // Empties the object so that it and the list no longer hold each other once the test ends.
    o.asObject().clear();
}

TEST(JsonTest, ParsesIntoValuesKeepingOrderAndNumberKinds)
{
    Value v = JSON::parse(R"( {"z":1,"a":[true,false,null],"n":-2147483648,"big":2147483648,"f":1.5,"e":1e21,
        "whole":2.0,"neg0":-0,"u":18446744073709551615,"s":"\u00e9\ud83d\ude00\n","z":"last"} )");
    EXPECT_EQ(keysOf(v), (std::vector<std::string> { "z", "a", "n", "big", "f", "e", "whole", "neg0", "u", "s" }));
    EXPECT_EQ(v["z"].asString(), "last");
    EXPECT_TRUE(v["a"][size_t(0)].asBool());
    EXPECT_TRUE(v["a"][size_t(2)].isNull());
    EXPECT_TRUE(v["n"].isInt());
    EXPECT_EQ(v["n"].toInt32(), INT32_MIN);
    EXPECT_TRUE(v["big"].isDouble());
    EXPECT_EQ(v["big"].toNumber(), 2147483648.0);
    EXPECT_EQ(v["f"].toNumber(), 1.5);
    EXPECT_EQ(v["e"].toNumber(), 1e21);
    EXPECT_TRUE(v["whole"].isInt());
    EXPECT_EQ(v["u"].toNumber(), 18446744073709551615.0);
    EXPECT_EQ(v["s"].asString(), "é😀\n");

    EXPECT_EQ(JSON::parse("7").toInt32(), 7);
    EXPECT_EQ(JSON::parse("\"x\"").asString(), "x");
    EXPECT_TRUE(JSON::parse(" null ").isNull());
}

TEST(JsonTest, RepeatedKeysKeepTheirFirstPlaceAndTheLastValue)
{
    // Few and many members, and keys alike in length and first and last characters.
    std::string many = "{", manyLast = "{";
    for (int i = 0; i < 40; ++i)
        many += "\"k" + std::to_string(i % 20) + "x\":" + std::to_string(i) + ",";
    for (int i = 20; i < 40; ++i)
        manyLast += "\"k" + std::to_string(i % 20) + "x\":" + std::to_string(i) + ",";
    many += "\"\":1,\"\":2}";
    manyLast += "\"\":2}";
    // Thousands: repeats at the start, in the middle twice over and at the end, then a new key.
    std::string thousands = "{", thousandsLast = "{";
    for (int i = 0; i < 3000; ++i) {
        thousands += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
        thousandsLast += "\"k" + std::to_string(i) + "\":" + (i == 0 ? "-1" : i == 1500 ? "-4" : i == 2999 ? "-3" : std::to_string(i)) + ",";
    }
    thousands += R"("k0":-1,"k1500":-2,"k2999":-3,"k1500":-4,"end":0})";
    thousandsLast += R"("end":0})";
    struct Case {
        std::string text;
        std::string expected;
    } cases[] = {
        { R"({"ab":1,"aab":2,"ab":3,"b":4,"aab":5})", R"({"ab":3,"aab":5,"b":4})" },
        { R"({"k1x":1,"k2x":2,"k1y":3,"k2x":4})", R"({"k1x":1,"k2x":4,"k1y":3})" },
        { many, manyLast },
        { thousands, thousandsLast },
    };
    // Comparing the written text checks places and values in one step, since the writer keeps the
    // stored order.
    for (const Case& c : cases)
        EXPECT_EQ(JSON::stringify(JSON::parse(c.text)), c.expected) << c.text;
}

TEST(JsonTest, LargeParsedContainersAreOneContainerForEveryCopyAndOutliveTheirRoot)
{
    std::string text = R"({"rows":[)";
    for (int i = 0; i < 100; ++i)
        text += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + R"(,"name":"row )" + std::to_string(i) + "\"}";
    text += R"(],"tail":{)";
    for (int i = 0; i < 40; ++i)
        text += (i ? "," : "") + std::string("\"k") + std::to_string(i) + "\":" + std::to_string(i);
    text += "}}";

    Value root = JSON::parse(text);
    // The copies are taken before either container has been read, so building its members on first
    // use has to happen once for all of them and not separately in each copy.
    Value rows = root["rows"];
    Value sameRows = rows;
    Value tail = root["tail"];
    Value sameTail = root["tail"];
    EXPECT_TRUE(rows.strictEquals(sameRows));
    EXPECT_TRUE(tail.strictEquals(sameTail));
    // A change through one copy, made before any other copy was read, is seen by all.
    sameRows.push(Value(7));
    sameTail.set("k0", Value("changed"));
    sameTail.set("added", Value(true));
    // 100 parsed rows and the one pushed through the other copy.
    EXPECT_EQ(rows.length(), 101u);
    // Equal data pointers show one shared storage; two equal but separate arrays would fail here.
    EXPECT_EQ(rows.asArray().data(), root["rows"].asArray().data());
    EXPECT_EQ(tail["k0"].asString(), "changed");
    // Setting a key that exists changes its value in place, so k0 is still the first entry.
    EXPECT_EQ(tail.asObject().entries().front().first, "k0");
    EXPECT_TRUE(root["tail"]["added"].asBool());

    // Parts kept after their root is gone stay intact while other texts are parsed.
    Value lateRows = root["rows"];
    Value untouched = JSON::parse(text)["rows"];
    // With the root gone, the parses that follow may take over any memory it released. A part that
    // still pointed into that memory would then read the wrong rows.
    root = Value();
    for (int i = 0; i < 5; ++i)
        JSON::parse(R"({"other":[9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9]})");
    EXPECT_EQ(lateRows[size_t(99)]["name"].asString(), "row 99");
    EXPECT_EQ(untouched.length(), 100u);
    EXPECT_EQ(untouched[size_t(42)]["id"].toInt32(), 42);
    EXPECT_EQ(JSON::stringify(untouched[size_t(3)]), R"({"id":3,"name":"row 3"})");

    // One row outlives every other value of its parse, then grows past the block it was built in.
    Value row = untouched[size_t(5)];
    // The row's own array goes first, then every value left from the other parse, so the row has
    // to own or keep alive whatever it still needs.
    untouched = Value();
    lateRows = Value();
    rows = sameRows = Value();
    for (int i = 0; i < 10; ++i)
        row.set("k" + std::to_string(i), Value(i));
    EXPECT_EQ(JSON::stringify(row), R"({"id":5,"name":"row 5","k0":0,"k1":1,"k2":2,"k3":3,"k4":4,"k5":5,"k6":6,"k7":7,"k8":8,"k9":9})");
}

// A parse shares each text among the values repeating it; each stays whole after the others
// and the parse are gone.
TEST(JsonTest, RepeatedTextsOutliveTheirParseAndTheOtherValuesSharingThem)
{
    std::string text = "[";
    for (int i = 0; i < 80; ++i)
        text += (i ? "," : "") + std::string(R"({"kind":"same text for every row","id":)") + std::to_string(i) + "}";
    text += "]";
    Value rows = JSON::parse(text);
    Value first = rows[size_t(0)]["kind"];
    Value last = rows[size_t(79)]["kind"];
    Value lastRow = rows[size_t(79)];
    // Changes one row through the array; the other rows and the values taken earlier share the old
    // text and must not see the new one.
    rows.asArray()[0].set("kind", Value("changed"));
    rows = Value();
    first = Value();
    EXPECT_EQ(last.asString(), "same text for every row");
    EXPECT_EQ(JSON::stringify(lastRow), R"({"kind":"same text for every row","id":79})");
}

TEST(JsonTest, TheRootWaitsAndAHugeTextIsBuiltWhole)
{
    // However small, the root's members wait until first read, for a reader that takes them
    // from the parse result.
    Value small = JSON::parse(R"({"a":[1]})");
    // A non-null source means that the members have not been built yet. The read of "a" below
    // builds them, after which the source has to be null.
    EXPECT_NE(small.asObject().waiting().source, nullptr);
    EXPECT_EQ(small["a"][size_t(0)].toInt32(), 1);
    EXPECT_EQ(small.asObject().waiting().source, nullptr);

    // Past a megabyte nothing waits: a part kept unread would keep ten times the text alive.
    std::string huge = R"({"rows":[)";
    // Grows past 2^20 bytes by at least 1000, so the text is clearly over the limit whatever the
    // length of the last row.
    while (huge.size() < (1u << 20) + 1000)
        huge += R"({"id":12345,"name":"a row of the table","list":[1,2,3,4,5,6,7,8]},)";
    // Each row ends in a comma, so a final 0 is needed to make the array valid.
    huge += R"(0],"tail":{"k":1}})";
    Value whole = JSON::parse(huge);
    EXPECT_EQ(whole.asObject().waiting().source, nullptr);
    EXPECT_EQ(whole["rows"][size_t(7)]["list"][size_t(7)].toInt32(), 8);
    EXPECT_EQ(whole["tail"]["k"].toInt32(), 1);
}

TEST(JsonTest, WrittenTextParsesBackToTheSameText)
{
    // Already in the writer's own form, with no spaces and with 1e+21 and 0.000001 spelled as it
    // spells them; another spelling such as 1e21 would not come back the same.
    const char* text = R"({"account":"玩家","pwd":"a\"b\\c","list":[1,2.5,-3,1e+21,0.000001,true,null],"nested":{"k":{}}})";
    EXPECT_EQ(JSON::stringify(JSON::parse(text)), text);
}

// Numbers of any size are valid text: past 64 bits or the largest double they read as the
// nearest double or an infinity, and the rest of the reply around them is kept.
TEST(JsonTest, NumbersPastTheirRangeReadAsTheNearestDoubleOrAnInfinity)
{
    const double inf = std::numeric_limits<double>::infinity();
    // The first case is 2^64, one past the unsigned 64-bit range, and the second is one below the
    // signed range and rounds to -2^63. 0.0001e312 looks too large by its exponent but equals
    // 1e308, so the range has to be judged on the whole value. 1e-400 is too small and becomes
    // zero.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        { "[18446744073709551616]", 18446744073709551616.0 },
        { "[-9223372036854775809]", -9223372036854775808.0 },
        { "[123456789012345678901234567890]", 1.2345678901234568e29 },
        { "[1e309]", inf },
        { "[-1.5E+400]", -inf },
        { "[0.0001e312]", 1e308 },
        { "[1e-400]", 0.0 },
        { "1e400", inf },
        { "[-9223372036854775808]", -9223372036854775808.0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Value v = JSON::parse(c.text);
        // A case is either a one-element array or a bare number at the root; both forms have to
        // read alike.
        const Value& n = v.isArray() ? v[size_t(0)] : v;
        EXPECT_EQ(n.toNumber(), c.value);
    }
    // One wide number among others, in strings and keys that look like numbers, a big
    // object and a lazily read part: every value keeps its place.
    std::string many = R"({"1e999":"1e999","a":[1,-2,1e999,3.5,99999999999999999999,"-1e999"],"b":{"c":-1e999,"d":7}})";
    Value v = JSON::parse(many);
    EXPECT_EQ(v["1e999"].asString(), "1e999");
    // The infinity is written as null, so this line checks only its place in the list; the next
    // one checks the value itself.
    EXPECT_EQ(JSON::stringify(v["a"]), R"([1,-2,null,3.5,100000000000000000000,"-1e999"])");
    EXPECT_EQ(v["a"][size_t(2)].toNumber(), inf);
    EXPECT_EQ(v["b"]["c"].toNumber(), -inf);
    EXPECT_EQ(v["b"]["d"].toInt32(), 7);
    // The wide numbers stand in row 150 and at the very end; row 151 shows that the values after
    // the first one have not shifted.
    std::string large = "[";
    for (int i = 0; i < 200; ++i)
        large += "{\"id\":" + std::to_string(i) + ",\"n\":" + (i == 150 ? "1e999" : "1") + "},";
    large += "18446744073709551616]";
    Value rows = JSON::parse(large);
    EXPECT_EQ(rows[size_t(150)]["n"].toNumber(), inf);
    EXPECT_EQ(rows[size_t(151)]["id"].toInt32(), 151);
    EXPECT_EQ(rows[size_t(200)].toNumber(), 18446744073709551616.0);
    // Malformed numbers and text broken elsewhere still fail.
    for (const char* text : { "[1e999,]", "[01e999]", "[1e]", "[-]", "[1e999 2]", "[\"1e999]" })
        EXPECT_THROW(JSON::parse(text), runtime::Error) << text;
}

TEST(JsonTest, MalformedTextRaisesAParseError)
{
    // Among these are text cut short, a comma with nothing after it, single quotes, a second value
    // after the first, a leading zero and a byte that is not valid UTF-8.
    const char* cases[] = { "", "{", "{\"a\":}", "[1,]", "{'a':1}", "tru", "[1] 2", "\"\xff\"", "{\"a\" 1}", "01", "NaN" };
    for (const char* text : cases) {
        try {
            JSON::parse(text);
            // Records the failure without leaving the test, so the cases after it still run.
            ADD_FAILURE() << "no error for " << text;
        } catch (const runtime::Error& e) {
            EXPECT_EQ(e.errorID(), 1132) << text;
            EXPECT_TRUE(std::string(e.what()).starts_with("JSON Parse error: ")) << e.what();
        }
    }
    // Text with no buffer behind it (an empty body or file) is refused the same way.
    EXPECT_THROW(JSON::parse(std::string_view()), runtime::Error);
}

TEST(JsonTest, TextInAStringWithRoomPastItsEndReadsTheSameAsACopy)
{
    // What lies past the end, in the string's spare room: text that would change the reading
    // if the parser took it for part of the value.
    const std::string leftover = std::string(",\"\\\"9e99]}tru") + '\0' + std::string(200, '"');
    const char* valid[] = { R"({"a":"x\"y","b":[1,-2.5e3,true]})", "[1,2]", R"("tail")", "123", "-0.5", "true", "null", "[]",
        R"({"k":"\u00e9"})" };
    const char* malformed[] = { R"("open)", "[1,", "12e", "tr", R"({"a":"x\)", R"({"a":1)" };
    auto inRoom = [&](const char* text) {
        std::string held = std::string(text) + leftover;
        // Shrinking keeps the buffer: the terminator replaces the first leftover character and the
        // others stay behind it. Returning the local string does not copy it, so the caller
        // receives the same spare room.
        held.resize(std::string_view(text).size());
        EXPECT_GE(held.capacity() - held.size(), 64u);
        return held;
    };
    for (const char* text : valid)
        EXPECT_EQ(JSON::stringify(JSON::parse(inRoom(text))), JSON::stringify(JSON::parse(std::string_view(text)))) << text;
    // The open string is the telling case: the leftover holds 200 quotes, and any one of them
    // would close it if the parser read on.
    for (const char* text : malformed)
        EXPECT_THROW(JSON::parse(inRoom(text)), runtime::Error) << text;
}

TEST(JsonTest, CappedTextStopsAtTheLimitOnACharacterBoundary)
{
    Value small = JSON::parse(R"({"a":[1,2]})");
    // The third argument limits the length; a text below it comes back whole, without the
    // ellipsis.
    EXPECT_EQ(JSON::stringify(small, 0, 100), R"({"a":[1,2]})");

    // Each element takes 9 bytes with its quotes and comma, so the full text would be about
    // 900,000 bytes, far past the limit of 100.
    Value big = Value::newArray();
    for (int i = 0; i < 100000; ++i)
        big.asArray().push_back(Value("玩家"));
    std::string text = JSON::stringify(big, 0, 100);
    // The ellipsis is added on top of the limit, so its bytes are allowed for here.
    EXPECT_LE(text.size(), 100u + std::string("…").size());
    EXPECT_TRUE(text.ends_with("…"));
    EXPECT_TRUE(text.starts_with("[\"玩家\",\"玩"));
    // Cut between characters: what is left decodes without replacement characters.
    EXPECT_EQ(runtime::str::fromUtf16(runtime::str::toUtf16(text)), text);
}
