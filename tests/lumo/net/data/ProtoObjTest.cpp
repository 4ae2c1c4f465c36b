/*
 * Checks how a record fills its fields from a reply's value, how those fields are read and written
 * by name, and how ArrayObj gathers list items. Small local record classes, each with a field
 * table, are the targets. A fill may draw on a parse result still waiting or on values already
 * built, so one helper fills a record from each and compares return values and dumps. Other tests
 * build sources with obj and arr and look at single fields. Several keep a Ref to a nested record
 * before the fill, to tell filling in place from replacing.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "lumo/net/data/ArrayObj.h"
#include "lumo/net/data/ProtoObj.h"
#include "runtime/Errors.h"
#include "runtime/JSON.h"

#include "RecordDump.h"
#include "ValueBuilders.h"

using namespace lumo::net::data;
using records_test::arr;
using records_test::obj;

namespace {

// The record that the others nest and list. Its defaults, 0 and no label, show when a fill has
// left it alone.
class Part : public ProtoObj {
public:
    int32_t x = 0;
    std::optional<std::string> label;

    LUMO_RECORD(Part, "test")
};

// Has a field of each kind the tests convert or nest. The defaults differ on purpose between
// similar fields: part starts with a record and later without one, any starts undefined and dyn as
// an object, so a test can tell which starting state leads to which result.
class Sample : public ProtoObj {
public:
    int32_t i = 0;
    uint32_t u = 0;
    // NaN rather than 0, because a null source converts to 0: an untouched field and one filled
    // from null stay distinguishable.
    double n = NaN;
    bool b = false;
    std::optional<std::string> s;
    Value any;
    Value dyn = Value::newObject();
    // A start value that is not zero, so a fill that reset missing keys to zero would show.
    int32_t seven = 7;
    Ref<Part> part = make<Part>();
    Ref<Part> later;
    RecordList<Part> parts;
    ValueList plain = newValueList();
    // Last in the table and, in several sources, after a null or misshapen part: a value here
    // proves that the fill went on past it.
    int32_t tail = 0;

    LUMO_RECORD(Sample, "test")
};

class Derived : public Sample {
public:
    int32_t extra = 0;

    LUMO_RECORD(Derived, "test")
};

// Declares a field of the base's name again: its own hides the base's, for fill and names.
class Shadowing : public Part {
public:
    // A string where the base has a number, so the stored type tells which x was filled: 12
    // becomes "12" here, while Part::x stays 0.
    std::optional<std::string> x;

    LUMO_RECORD(Shadowing, "test")
};

// More fields than a fill keeps track of in place.
class Wide : public ProtoObj {
public:
    // The numbered fields take table places 0 to 65, which puts part and parts at 66 and 67,
    // beyond what one 64-bit word can flag. Adding or removing fields here must keep those two
    // past place 63.
    int32_t w00 = 0;
    int32_t w01 = 0;
    int32_t w02 = 0;
    int32_t w03 = 0;
    int32_t w04 = 0;
    int32_t w05 = 0;
    int32_t w06 = 0;
    int32_t w07 = 0;
    int32_t w08 = 0;
    int32_t w09 = 0;
    int32_t w10 = 0;
    int32_t w11 = 0;
    int32_t w12 = 0;
    int32_t w13 = 0;
    int32_t w14 = 0;
    int32_t w15 = 0;
    int32_t w16 = 0;
    int32_t w17 = 0;
    int32_t w18 = 0;
    int32_t w19 = 0;
    int32_t w20 = 0;
    int32_t w21 = 0;
    int32_t w22 = 0;
    int32_t w23 = 0;
    int32_t w24 = 0;
    int32_t w25 = 0;
    int32_t w26 = 0;
    int32_t w27 = 0;
    int32_t w28 = 0;
    int32_t w29 = 0;
    int32_t w30 = 0;
    int32_t w31 = 0;
    int32_t w32 = 0;
    int32_t w33 = 0;
    int32_t w34 = 0;
    int32_t w35 = 0;
    int32_t w36 = 0;
    int32_t w37 = 0;
    int32_t w38 = 0;
    int32_t w39 = 0;
    int32_t w40 = 0;
    int32_t w41 = 0;
    int32_t w42 = 0;
    int32_t w43 = 0;
    int32_t w44 = 0;
    int32_t w45 = 0;
    int32_t w46 = 0;
    int32_t w47 = 0;
    int32_t w48 = 0;
    int32_t w49 = 0;
    int32_t w50 = 0;
    int32_t w51 = 0;
    int32_t w52 = 0;
    int32_t w53 = 0;
    int32_t w54 = 0;
    int32_t w55 = 0;
    int32_t w56 = 0;
    int32_t w57 = 0;
    int32_t w58 = 0;
    int32_t w59 = 0;
    int32_t w60 = 0;
    int32_t w61 = 0;
    int32_t w62 = 0;
    int32_t w63 = 0;
    int32_t w64 = 0;
    int32_t w65 = 0;
    // Past the 64th key: the fields that wait for the last of their keys.
    Ref<Part> part = make<Part>();
    RecordList<Part> parts;

    LUMO_RECORD(Wide, "test")
};

// Keys alike in length, first and last bytes, or first eight bytes.
class Alike : public ProtoObj {
public:
    // The pairs differ in one respect at a time: ab and ba hold the same letters, abcdefgh and
    // abcdefgi part at the eighth byte, abcdefghij and abcdefghik only after it, and the two
    // 17-letter keys only in their last byte.
    int32_t ab = 0;
    int32_t ba = 0;
    int32_t abc = 0;
    int32_t acb = 0;
    int32_t abcd = 0;
    int32_t abdc = 0;
    int32_t abcdefgh = 0;
    int32_t abcdefgi = 0;
    int32_t abcdefghij = 0;
    int32_t abcdefghik = 0;
    int32_t abcdefghijklmnopq = 0;
    int32_t abcdefghijklmnopr = 0;
    int32_t abcde = 0;
    int32_t abcdefghijkl = 0;
    int32_t abcdefghijklm = 0;

    LUMO_RECORD(Alike, "test")
};

// The second argument names the base whose fields are taken in as well. The order of names is the
// order in which allFields gives them, base fields first, so moving a name changes what the tests
// on order see.
LUMO_RECORD_TABLE(Part, ProtoObj, x, label)
LUMO_RECORD_TABLE(Alike, ProtoObj, ab, ba, abc, acb, abcd, abdc, abcdefgh, abcdefgi, abcdefghij, abcdefghik,
    abcdefghijklmnopq, abcdefghijklmnopr, abcde, abcdefghijkl, abcdefghijklm)
LUMO_RECORD_TABLE(Wide, ProtoObj, w00, w01, w02, w03, w04, w05, w06, w07, w08, w09, w10, w11, w12, w13, w14, w15, w16, w17, w18, w19, w20, w21, w22, w23, w24, w25, w26, w27, w28, w29, w30, w31, w32, w33, w34, w35, w36, w37, w38, w39, w40, w41, w42, w43, w44, w45, w46, w47, w48, w49,
    w50, w51, w52, w53, w54, w55, w56, w57, w58, w59, w60, w61, w62, w63, w64, w65, part, parts)
LUMO_RECORD_TABLE(Shadowing, Part, x)
LUMO_RECORD_TABLE(Sample, ProtoObj, i, u, n, b, s, any, dyn, seven, part, later, parts, plain, tail)
LUMO_RECORD_TABLE(Derived, Sample, extra)

}

// Fills a record from the parse result the reply still waits in, and another from the same
// reply built into values first; both must hold the same and answer the same.
template <class R>
void expectSameFromParseResult(const std::string& text, void (*prepare)(R&) = nullptr)
{
    // The text is parsed twice because writing a value out changes its state: with one shared
    // value, the first fill would no longer start from a waiting parse result.
    Value parsed = runtime::JSON::parse(text);
    // Writing it out builds every part of it.
    Value built = runtime::JSON::parse(text);
    runtime::JSON::stringify(built);
    R fromParsed, fromBuilt;
    // Run on both records before either fill, so that they start alike. A prepare that makes a
    // record makes a separate one for each call, and the two fills never write into the same
    // object.
    if (prepare) {
        prepare(fromParsed);
        prepare(fromBuilt);
    }
    bool parsedWhole = fromParsed.fromObject(parsed);
    bool builtWhole = fromBuilt.fromObject(built);
    // The return value is compared too, since a null part makes a fill return false even when the
    // fields that were filled agree.
    EXPECT_EQ(parsedWhole, builtWhole) << text;
    EXPECT_EQ(records_test::dump(fromParsed), records_test::dump(fromBuilt)) << text;
}

TEST(ProtoObj, FillsFromTheParseResultAsFromBuiltValues)
{
    const char* texts[] = {
        // Scalars of every kind into every scalar field.
        R"({"i":"12","u":-1,"n":"1.5","b":"0","s":12,"tail":4294967301})",
        R"({"i":3.9,"u":4294967301,"n":true,"b":0,"s":1.0,"tail":-3.9})",
        R"({"i":" 0x1F ","u":"abc","n":null,"b":"","s":true,"tail":-0})",
        R"({"i":1e21,"u":18446744073709551615,"n":-2147483649,"b":2.5,"s":1.5,"tail":-9223372036854775808})",
        R"({"i":[5],"u":{},"n":[],"b":[],"s":[1,"a",null],"tail":{"a":1}})",
        R"({"i":null,"u":false,"b":null,"s":null,"n":"x"})",
        R"({"s":"\u00e9\ud83d\ude00\n\"","i":"\u0031"})",
        // Nested records, lists, null parts and wrong shapes.
        R"({"part":{"x":4,"label":"p"},"parts":[{"x":1},null,{"x":3},5,[1]],"plain":[1,"2",true,null,{"k":[1]}],"later":{"x":6}})",
        R"({"part":5,"parts":"x","later":[1],"plain":7,"tail":2})",
        R"({"part":null,"i":1,"tail":9,"later":null})",
        R"({"parts":{"a":{"x":1},"b":{"x":2},"a":{"x":3}},"plain":{"a":1,"b":2,"a":3}})",
        R"({"any":{"k":[1,{"z":null}]},"dyn":[1,2],"unknown":{"deep":[1,2,3]}})",
        // A repeated key fills its field once, with its last value, at its first place.
        R"({"part":{"x":1},"i":1,"part":{"label":"b"},"i":"2"})",
        R"({"parts":[{"x":1}],"tail":1,"parts":[{"x":2},{"x":3}]})",
        R"({"part":null,"later":{"x":1},"part":{"x":2},"later":null})",
        R"({})", R"([{"i":1}])", R"(null)", R"(7)",
    };
    for (const char* text : texts) {
        // Every text also goes to Derived, where the same keys have to be found through the base's
        // table.
        expectSameFromParseResult<Sample>(text);
        expectSameFromParseResult<Derived>(text);
    }
    expectSameFromParseResult<Derived>(R"({"i":2,"extra":3,"extra":"4"})");
    expectSameFromParseResult<Shadowing>(R"({"x":12,"label":"l","x":13})");

    // An untyped field that holds a record fills it in place, a list record included.
    expectSameFromParseResult<Sample>(R"({"any":{"x":5,"label":"q"}})", [](Sample& r) { r.any = Value(make<Part>()); });
    expectSameFromParseResult<Sample>(R"({"any":[{"x":1},null,{"x":2}]})",
        [](Sample& r) { r.any = Value(ArrayObj::of<Part>()); });

    // More fields than a word of flags notes, some repeated, records among them.
    std::string wide = R"({"parts":[{"x":7}],"part":{"x":1},)";
    // Single digits are padded to match the field names, so 7 gives "w07":7. Each turn leaves a
    // trailing comma, which is why the closing piece starts straight with a key.
    for (int i = 0; i < 66; ++i)
        wide += "\"w" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "\":" + std::to_string(i) + ",";
    wide += R"("w01":"last","part":{"label":"b"},"w65":-1,"parts":[{"x":8},{"x":9}]})";
    expectSameFromParseResult<Wide>(wide);
    Wide r;
    Ref<Part> nested = r.part;
    r.fromObject(runtime::JSON::parse(wide));
    EXPECT_EQ(r.w48, 48);
    // The first w01 carried 1 and the repeated one "last", which is no number and converts to 0.
    // Seeing 0 rather than 1 shows that the later value won.
    EXPECT_EQ(r.w01, 0);
    EXPECT_EQ(r.w65, -1);
    EXPECT_EQ(r.part, nested);
    EXPECT_EQ(r.part->x, 0) << "a repeated record key fills the record once, from its last value";
    EXPECT_EQ(r.part->label, "b");
    ASSERT_EQ(r.parts.size(), 2u);
    EXPECT_EQ(r.parts[1]->x, 9);
}

TEST(ProtoObj, KeysAreFoundInAnyOrderAndAlikeKeysAreToldApart)
{
    const std::vector<std::string> declared { "ab", "ba", "abc", "acb", "abcd", "abdc", "abcdefgh", "abcdefgi",
        "abcdefghij", "abcdefghik", "abcdefghijklmnopq", "abcdefghijklmnopr", "abcde", "abcdefghijkl", "abcdefghijklm" };
    // Near misses of declared keys, none of which the record has.
    const std::vector<std::string> strangers { "a", "aa", "abb", "abce", "abcdefgj", "abcdefgh_", "abcdefghijklmnops",
        "abcdefghijklmnopqr", "", "abcdf", "abcdefghijkm", "abcdefghijklx", "abcdefghijklmn", "abc\\u0000" };
    // Called on the spot, so orders holds the finished list of key orders and not the lambda.
    auto orders = [&] {
        std::vector<std::vector<std::string>> out;
        out.push_back(declared);
        out.emplace_back(declared.rbegin(), declared.rend());
        // Every other key, then the rest, with strangers between them.
        std::vector<std::string> mixed;
        // Pass 0 takes places 0, 2, 4 and so on, pass 1 the odd ones, so no key is followed by its
        // declared successor.
        for (size_t pass = 0; pass < 2; ++pass)
            for (size_t i = pass; i < declared.size(); i += 2) {
                // There are 15 declared keys but 14 strangers, so the index has to wrap: place 14
                // takes stranger 0 again.
                mixed.push_back(strangers[i % strangers.size()]);
                mixed.push_back(declared[i]);
            }
        out.push_back(mixed);
        // Every stranger after every key, last to first: where the fill first tries the next
        // declared key, already read, which a stranger taken for it would overwrite.
        std::vector<std::string> crowded;
        for (auto key = declared.rbegin(); key != declared.rend(); ++key) {
            crowded.push_back(*key);
            crowded.insert(crowded.end(), strangers.begin(), strangers.end());
        }
        out.push_back(crowded);
        return out;
    }();
    for (const auto& order : orders) {
        std::string text = "{";
        for (const std::string& key : order) {
            auto at = std::find(declared.begin(), declared.end(), key);
            // A declared key carries its place plus one, so ab gets 1 and abcdefghijklm gets 15.
            // Strangers carry -1. An unfilled field reads 0, so a missed key, a mixed-up key and a
            // stranger taken for a key each give a different wrong number.
            int value = at == declared.end() ? -1 : static_cast<int>(at - declared.begin()) + 1;
            text += (text.size() > 1 ? "," : "") + ("\"" + key + "\":") + std::to_string(value);
        }
        text += "}";
        for (bool parsed : { true, false }) {
            Value reply = runtime::JSON::parse(text);
            if (!parsed)
                runtime::JSON::stringify(reply);
            Alike r;
            r.fromObject(reply);
            for (size_t i = 0; i < declared.size(); ++i)
                EXPECT_EQ(r.getProperty(declared[i]).toInt32(), static_cast<int>(i) + 1) << declared[i] << " in " << text;
        }
    }
    for (const std::string& key : declared)
        EXPECT_EQ(Alike::staticRecordTable().find(key)->name, key);
    // The last stranger is looked up here as its literal characters, backslash included. In the
    // JSON text above, the same characters are an escape and give a four-character key, abc and a
    // zero character. Neither form is declared.
    for (const std::string& key : strangers)
        EXPECT_EQ(Alike::staticRecordTable().find(key), nullptr) << key;
}

TEST(ProtoObj, APlainListIsMadeOnFirstUseAndSharedByEveryCopy)
{
    Sample r;
    EXPECT_FALSE(r.plain.made());
    r.fromObject(runtime::JSON::parse(R"({"i":1,"plain":[]})"));
    EXPECT_FALSE(r.plain.made()) << "an empty list waits for its first use";
    // Reaching through the arrow is a first use and makes the list, so made() has to be checked
    // before this line.
    EXPECT_TRUE(r.plain->empty());

    // A copy of a list not yet made shares the one it makes.
    Sample s;
    ValueList copy = s.plain;
    copy->push_back(Value(1));
    ASSERT_EQ(s.plain->size(), 1u);
    // The value read by name is the list itself, not a snapshot: pushing 2 through it brings copy,
    // which already held 1, to two elements.
    Value read = s.getProperty("plain");
    read.push(Value(2));
    EXPECT_EQ(copy->size(), 2u);

    // A list set to null is an empty list, never null.
    s.setProperty("plain", Value(nullptr));
    EXPECT_TRUE(s.getProperty("plain").isArray());
    EXPECT_EQ(s.getProperty("plain").length(), 0u);
    // Setting the field to null gave the record another list and did not empty the shared one, so
    // earlier holders keep their two elements.
    EXPECT_EQ(copy->size(), 2u);
}

TEST(ProtoObj, RepeatedKeysInAParsedReplyFillOnceWithTheLastValue)
{
    Sample r;
    Ref<Part> nested = r.part;
    // The result is true although part is null at first: a value overridden by a later one does
    // not count as a null part.
    EXPECT_TRUE(r.fromObject(runtime::JSON::parse(R"({"part":null,"part":{"label":"b"},"i":1,"i":"2"})")));
    EXPECT_EQ(r.part, nested);
    EXPECT_EQ(r.part->label, "b");
    EXPECT_EQ(r.i, 2);
}

TEST(ProtoObj, ARecordKeepsNothingOfTheParseResultItWasFilledFrom)
{
    // Large enough to wait in the parse result when read as a value.
    std::string big = "{";
    for (int i = 0; i < 80; ++i)
        big += std::string(i ? "," : "") + "\"k" + std::to_string(i) + "\":[" + std::to_string(i) + "]";
    big += "}";
    Sample r;
    // The same large object goes in twice, once for the untyped field and once as the only element
    // of the plain list, the two kinds of field that keep raw values.
    r.fromObject(runtime::JSON::parse(R"({"any":)" + big + R"(,"plain":[)" + big + "]}"));
    ASSERT_TRUE(r.any.isObject());
    // Checked before the stringify below, which builds what it writes and could hide a value that
    // was still waiting.
    EXPECT_EQ(r.any.asObject().waiting().source, nullptr);
    EXPECT_EQ((*r.plain)[0].asObject().waiting().source, nullptr);
    EXPECT_EQ(r.any["k79"][size_t(0)].toInt32(), 79);
    EXPECT_EQ(runtime::JSON::stringify(r.any), big);
}

TEST(ProtoObj, ConvertsScalarsByTheScriptRules)
{
    struct Case {
        const char* field;
        Value input;
        Value expected;
    };
    // Integers wrap modulo 2^32 after the fraction is dropped: 4294967301 is 2^32 + 5 and gives 5,
    // and -1 gives 4294967295 unsigned. A string is true unless it is empty, so "0" is true. Null
    // into a string field stays null and does not become the text "null".
    const Case cases[] = {
        { "i", Value("12"), Value(12) },
        { "i", Value(3.9), Value(3) },
        { "i", Value(-3.9), Value(-3) },
        { "i", Value(4294967301.0), Value(5) },
        { "i", Value(NAN), Value(0) },
        { "i", Value("abc"), Value(0) },
        { "i", Value(true), Value(1) },
        { "i", Value(nullptr), Value(0) },
        { "i", obj(), Value(0) },
        { "u", Value(-1), Value(4294967295.0) },
        { "n", Value("1.5"), Value(1.5) },
        { "n", Value(true), Value(1.0) },
        { "n", Value(nullptr), Value(0.0) },
        { "b", Value(0), Value(false) },
        { "b", Value(""), Value(false) },
        { "b", Value(NAN), Value(false) },
        { "b", Value(nullptr), Value(false) },
        { "b", Value("0"), Value(true) },
        { "b", Value(2), Value(true) },
        { "b", obj(), Value(true) },
        { "s", Value(12), Value("12") },
        { "s", Value(1.0), Value("1") },
        { "s", Value(1.5), Value("1.5") },
        { "s", Value(true), Value("true") },
        { "s", arr({ 1, "a" }), Value("1,a") },
        { "s", obj(), Value("[object Object]") },
        { "s", Value(nullptr), Value(nullptr) },
    };
    for (const Case& c : cases) {
        Sample r;
        EXPECT_TRUE(r.fromObject(obj({ { c.field, c.input } })));
        Value got = r.getProperty(c.field);
        // Numbers are compared by value, so an integer 12 and a floating 12 count as equal. For
        // the rest the type must match as well, because loose equality alone would accept the
        // number 12 where the string "12" is expected.
        bool same = c.expected.isNumber() ? got.isNumber() && got.toNumber() == c.expected.toNumber()
                                          : got.type() == c.expected.type() && got.looseEquals(c.expected);
        EXPECT_TRUE(same)
            << c.field << " from " << c.input.toString() << " gave " << got.toString();
    }
    // Kept out of the table because NaN is not equal to itself and the comparison there would
    // fail.
    Sample r;
    r.fromObject(obj({ { "n", "x" } }));
    EXPECT_TRUE(std::isnan(r.n));
}

TEST(ProtoObj, StartValuesComeFromTheDeclarationAndMissingKeysKeepThem)
{
    Sample r;
    // A key that the record does not declare is skipped and does not make the result false.
    EXPECT_TRUE(r.fromObject(obj({ { "tail", 3 }, { "unknown", 9 } })));
    EXPECT_EQ(r.tail, 3);
    EXPECT_EQ(r.i, 0);
    EXPECT_TRUE(std::isnan(r.n));
    EXPECT_FALSE(r.s.has_value());
    EXPECT_TRUE(r.any.isUndefined());
    EXPECT_TRUE(r.dyn.isObject());
    EXPECT_EQ(r.seven, 7);
    EXPECT_EQ(r.part->x, 0);
    EXPECT_EQ(r.later, nullptr);
    EXPECT_TRUE(r.parts.empty());
    EXPECT_TRUE(r.plain->empty());
    EXPECT_FALSE(r.hasProperty("unknown"));
}

TEST(ProtoObj, NullSourceReturnsFalseAndChangesNothing)
{
    Sample r;
    EXPECT_FALSE(r.fromObject(Value(nullptr)));
    // Value() is undefined, which counts as no source just as null does.
    EXPECT_FALSE(r.fromObject(Value()));
    EXPECT_EQ(r.seven, 7);
    // A scalar or a list has no keys the record declares.
    EXPECT_TRUE(r.fromObject(Value(5)));
    EXPECT_TRUE(r.fromObject(arr({ 1, 2 })));
    EXPECT_EQ(r.seven, 7);
}

TEST(ProtoObj, FillsNestedRecordsInPlaceAndListsInOrder)
{
    Sample r;
    Ref<Part> nested = r.part;
    EXPECT_TRUE(r.fromObject(obj({
        { "part", obj({ { "x", 4 }, { "label", "p" } }) },
        { "parts", arr({ obj({ { "x", 1 } }), obj({ { "x", 2 } }), obj({ { "x", 3 } }) }) },
        { "plain", arr({ 1, "2", true, nullptr, obj() }) },
    })));
    // The record is the same object as before the fill, so anyone already holding a Ref to it sees
    // the new values.
    EXPECT_EQ(r.part, nested);
    EXPECT_EQ(r.part->x, 4);
    EXPECT_EQ(r.part->label, "p");
    ASSERT_EQ(r.parts.size(), 3u);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(r.parts[k]->x, k + 1);
    // Plain values are kept exactly as they came, without conversion.
    ASSERT_EQ(r.plain->size(), 5u);
    EXPECT_TRUE((*r.plain)[1].isString());
    EXPECT_TRUE((*r.plain)[2].isBool());
    // A plain list keeps a null element in its place, whereas a list of records leaves it out.
    EXPECT_TRUE((*r.plain)[3].isNull());
    EXPECT_TRUE((*r.plain)[4].isObject());
}

TEST(ProtoObj, ListSourcesOfEveryShape)
{
    struct Case {
        Value source;
        size_t count;
    };
    // An object serves as a list of its values with the keys dropped, so one with a and b counts
    // 2. A number or a string adds nothing; "text" is not split into characters.
    const Case cases[] = {
        { arr(), 0 },
        { obj({ { "a", obj({ { "x", 1 } }) }, { "b", obj({ { "x", 2 } }) } }), 2 },
        { Value(3), 0 },
        { Value("text"), 0 },
    };
    for (const Case& c : cases) {
        Sample r;
        r.fromObject(obj({ { "parts", c.source }, { "plain", c.source } }));
        EXPECT_EQ(r.parts.size(), c.count) << c.source.toString();
        EXPECT_EQ(r.plain->size(), c.count) << c.source.toString();
    }
}

TEST(ProtoObj, NullPartsAreLeftAtTheirDefaultsAndTheRestIsFilled)
{
    struct Case {
        const char* what;
        Value source;
    };
    // Whatever the key order, a null part never stops the fill half-way.
    const Case cases[] = {
        { "null nested first", obj({ { "part", nullptr }, { "i", 1 }, { "parts", arr({ obj({ { "x", 1 } }), nullptr, obj({ { "x", 3 } }) }) }, { "tail", 9 } }) },
        { "null nested last", obj({ { "i", 1 }, { "parts", arr({ obj({ { "x", 1 } }), nullptr, obj({ { "x", 3 } }) }) }, { "tail", 9 }, { "part", nullptr } }) },
    };
    for (const Case& c : cases) {
        Sample r;
        Ref<Part> nested = r.part;
        // False here means that some part was null, not that nothing was filled: the checks below
        // find the other fields set. A null source also gives false but changes nothing.
        EXPECT_FALSE(r.fromObject(c.source)) << c.what;
        EXPECT_EQ(r.part, nested) << c.what;
        EXPECT_EQ(r.i, 1) << c.what;
        EXPECT_EQ(r.tail, 9) << c.what;
        // The null item is left out and leaves no gap: three items give two records, and the one
        // with x 3 moves up to index 1.
        ASSERT_EQ(r.parts.size(), 2u) << c.what;
        EXPECT_EQ(r.parts[0]->x, 1);
        EXPECT_EQ(r.parts[1]->x, 3);
    }
}

TEST(ProtoObj, WrongShapesForRecordsAndListsAddNothing)
{
    Sample r;
    // A wrong shape still gives true, unlike null. The nested record keeps its defaults, and an
    // array does not cause one to be made for later.
    EXPECT_TRUE(r.fromObject(obj({ { "part", 5 }, { "parts", "x" }, { "later", arr({ 1 }) }, { "tail", 2 } })));
    EXPECT_EQ(r.part->x, 0);
    EXPECT_TRUE(r.parts.empty());
    EXPECT_EQ(r.later, nullptr);
    EXPECT_EQ(r.tail, 2);
}

TEST(ProtoObj, ARecordFieldWithoutARecordTakesOneFromAnObject)
{
    Sample r;
    // Null for a field that holds no record gives true, while null for part, which does hold one,
    // gives false.
    EXPECT_TRUE(r.fromObject(obj({ { "later", nullptr } })));
    EXPECT_EQ(r.later, nullptr);
    EXPECT_TRUE(r.fromObject(obj({ { "later", obj({ { "x", 6 } }) } })));
    ASSERT_NE(r.later, nullptr);
    EXPECT_EQ(r.later->x, 6);
}

TEST(ProtoObj, UntypedFieldsHoldTheValueUnchanged)
{
    Value shared = obj({ { "k", 1 } });
    Sample r;
    // The field any holds no record here, so it takes the source value as it is; had it held one,
    // that record would be filled in place. The object that dyn started with is replaced by the
    // array, not merged with it.
    r.fromObject(obj({ { "any", shared }, { "dyn", arr({ 1 }) } }));
    EXPECT_TRUE(r.any.strictEquals(shared));
    EXPECT_TRUE(r.dyn.isArray());
}

TEST(ProtoObj, DerivedRecordsFillAndNameTheirBaseFields)
{
    Derived r;
    EXPECT_TRUE(r.fromObject(obj({ { "i", 2 }, { "extra", 3 } })));
    EXPECT_EQ(r.i, 2);
    EXPECT_EQ(r.extra, 3);
    EXPECT_EQ(r.getProperty("i").toInt32(), 2);
    EXPECT_EQ(r.className(), "test::Derived");
    std::vector<std::string_view> names;
    for (const Field* f : Derived::staticRecordTable().allFields())
        names.push_back(f->name);
    // Sample's 13 fields and the one added here. A field added to Sample changes this count.
    ASSERT_EQ(names.size(), 14u);
    EXPECT_EQ(names.front(), "i");
    EXPECT_EQ(names.back(), "extra");
}

TEST(ProtoObj, AFieldDeclaredAgainHidesTheBaseField)
{
    Shadowing r;
    EXPECT_TRUE(r.fromObject(obj({ { "x", 12 }, { "label", "l" } })));
    EXPECT_EQ(r.x, "12");
    // The base's member still exists under its qualified name, but the key x no longer reaches it.
    EXPECT_EQ(r.Part::x, 0);
    EXPECT_EQ(r.label, "l");
    EXPECT_TRUE(r.getProperty("x").isString());
}

TEST(ProtoObj, EachFillGivesAPlainListOfItsOwn)
{
    Sample r;
    r.fromObject(obj({ { "plain", arr({ 1, 2 }) } }));
    // Shares the record's present list, so it would show if the next fill cleared that list
    // instead of replacing it.
    Value taken = r.getProperty("plain");
    r.fromObject(obj({ { "plain", arr({ 3 }) } }));
    // The reader's list keeps what it had; the record has the new elements only.
    EXPECT_EQ(taken.length(), 2u);
    ASSERT_EQ(r.plain->size(), 1u);
    EXPECT_EQ((*r.plain)[0].toInt32(), 3);
    r.fromObject(obj({ { "plain", obj({ { "a", 4 } }) } }));
    ASSERT_EQ(r.plain->size(), 1u);
    EXPECT_EQ((*r.plain)[0].toInt32(), 4);
    // A list filled from itself keeps its elements.
    Value self(r.plain);
    // Source and target are the same list here: a fill that emptied its target before reading
    // would end with no elements.
    r.fromObject(obj({ { "plain", self } }));
    ASSERT_EQ(r.plain->size(), 1u);
    EXPECT_EQ((*r.plain)[0].toInt32(), 4);
}

TEST(ProtoObj, RecordsOutliveTheThreadThatMadeThem)
{
    // Records come from per-thread pools; one made on a thread that has ended, freed here,
    // and one made here, freed there, must both be sound (the sanitizers check).
    Ref<Sample> made;
    // Made on this thread and released on the other, the reverse of what happens to made.
    Ref<Part> handed = makeRecord<Part>();
    std::thread([&] {
        made = makeRecord<Sample>();
        made->fromObject(obj({ { "parts", arr({ obj({ { "x", 1 } }), obj({ { "x", 2 } }) }) } }));
        std::vector<Ref<Part>> churn;
        for (int i = 0; i < 1000; ++i)
            churn.push_back(makeRecord<Part>());
        // Released while churn still holds its 1000 parts; churn itself is destroyed when the
        // lambda ends, before the thread does.
        handed.reset();
    }).join();
    // Reading made is sound only after the join: until then the other thread may still be writing
    // it, and its pools have not yet come to their end.
    ASSERT_EQ(made->parts.size(), 2u);
    EXPECT_EQ(made->parts[1]->x, 2);
    made.reset();
    // A new record must start from its defaults even if it takes the storage of one just freed.
    EXPECT_EQ(makeRecord<Part>()->x, 0);
}

TEST(ProtoObj, NamedPropertiesReadAndWriteTheDeclaredFields)
{
    Sample r;
    // Writing by name converts as a fill does: "41" is stored as 41, and 3 in a string field as
    // "3".
    r.setProperty("i", Value("41"));
    r.setProperty("s", Value(3));
    r.setProperty("plain", arr({ 1 }));
    EXPECT_EQ(r.i, 41);
    EXPECT_EQ(r.s, "3");
    EXPECT_EQ(r.getProperty("plain").length(), 1u);
    EXPECT_TRUE(r.getProperty("s").isString());
    EXPECT_TRUE(r.getProperty("later").isNull());

    // A list read by name is shared with the record.
    r.getProperty("plain").push(Value(2));
    EXPECT_EQ(r.plain->size(), 2u);

    auto other = make<Part>();
    // Writing a record by name puts that very record in the field, where a fill would keep the
    // present one and copy values into it.
    r.setProperty("part", Value(other));
    EXPECT_EQ(r.part, other);
    EXPECT_EQ(r.getProperty("part").as<Part>(), other);
    // The 5 is not a Part and is dropped, so two items give a list of one.
    r.setProperty("parts", arr({ Value(other), Value(5) }));
    ASSERT_EQ(r.parts.size(), 1u);
    EXPECT_EQ(r.getProperty("parts").length(), 1u);

    // A plain object is refused here, although the same object under the key part would fill the
    // nested record through fromObject. Unknown names throw as well, whereas a fill skips them.
    EXPECT_THROW(r.setProperty("part", obj()), runtime::TypeError);
    EXPECT_THROW(r.getProperty("nothing"), runtime::ReferenceError);
    EXPECT_THROW(r.setProperty("nothing", Value(1)), runtime::ReferenceError);
}

TEST(ArrayObj, MakesRecordsOrKeepsPlainValues)
{
    auto records = ArrayObj::of<Part>();
    // The null item is left out and turns the result false, but the item after it is still taken
    // and lands at index 1.
    EXPECT_FALSE(records->fromObject(arr({ obj({ { "x", 1 } }), nullptr, obj({ { "x", 2 } }) })));
    ASSERT_EQ(records->value()->size(), 2u);
    EXPECT_EQ((*records->value())[1].as<Part>()->x, 2);

    auto numbers = ArrayObj::of<double>();
    // Without a record class, items are kept unconverted: "2" stays a string despite the element
    // type, null counts as an item, and the result is true.
    EXPECT_TRUE(numbers->fromObject(arr({ 1, "2", nullptr })));
    ASSERT_EQ(numbers->value()->size(), 3u);
    EXPECT_TRUE((*numbers->value())[1].isString());
    EXPECT_EQ(numbers->getProperty("value").length(), 3u);

    // Not cleared before a fill: items are appended.
    numbers->fromObject(arr({ 4 }));
    // The three items from before and the new one; a record's plain list would hold just the new
    // one.
    EXPECT_EQ(numbers->value()->size(), 4u);
}
