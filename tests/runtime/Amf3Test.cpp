#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "runtime/Date.h"
#include "runtime/Errors.h"
#include "runtime/JSON.h"
#include "runtime/utils/Amf3Reader.h"
#include "runtime/utils/Amf3Writer.h"
#include "runtime/utils/ByteArray.h"
#include "runtime/xml/XML.h"
#include "support/Values.h"

using runtime::Value;
using runtime::ValueObject;
using runtime::utils::Amf3Reader;
using runtime::utils::Amf3Writer;
using runtime::utils::ByteArray;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes encode(const Value& v)
{
    Amf3Writer w;
    w.writeValue(v);
    return w.take();
}

Value decode(const Bytes& bytes)
{
    Amf3Reader r(bytes.data(), bytes.size());
    Value v = r.readValue();
    EXPECT_EQ(r.position(), bytes.size());
    return v;
}

using testing_support::object;

}

TEST(Amf3Test, EncodesScalarsAndContainersExactly)
{
    struct Case {
        const char* name;
        Value value;
        Bytes bytes;
    };
    const Case cases[] = {
        { "undefined", Value(), { 0x00 } },
        { "null", Value(nullptr), { 0x01 } },
        { "false", Value(false), { 0x02 } },
        { "true", Value(true), { 0x03 } },
        { "zero", Value(0), { 0x04, 0x00 } },
        { "one byte", Value(127), { 0x04, 0x7F } },
        { "two bytes", Value(128), { 0x04, 0x81, 0x00 } },
        { "three bytes", Value(0x4000), { 0x04, 0x81, 0x80, 0x00 } },
        { "four bytes max", Value((1 << 28) - 1), { 0x04, 0xBF, 0xFF, 0xFF, 0xFF } },
        { "minus one", Value(-1), { 0x04, 0xFF, 0xFF, 0xFF, 0xFF } },
        { "29-bit min", Value(-(1 << 28)), { 0x04, 0xC0, 0x80, 0x80, 0x00 } },
        { "int over 29 bits", Value(1 << 28), { 0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0 } },
        { "whole number", Value(3.0), { 0x04, 0x03 } },
        { "fraction", Value(1.5), { 0x05, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0 } },
        { "negative zero", Value(-0.0), { 0x05, 0x80, 0, 0, 0, 0, 0, 0, 0 } },
        { "empty string", Value(""), { 0x06, 0x01 } },
        { "string", Value("hi"), { 0x06, 0x05, 'h', 'i' } },
        { "array with string reference", Value::newArray({ Value(1), Value("a"), Value("a") }),
            { 0x09, 0x07, 0x01, 0x04, 0x01, 0x06, 0x03, 'a', 0x06, 0x00 } },
        { "dynamic object", object({ { "a", Value(1) } }), { 0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x01 } },
        { "byte array", Value(runtime::make<ByteArray>(Bytes { 7, 8 })), { 0x0C, 0x05, 7, 8 } },
        { "date", Value(runtime::make<runtime::Date>(1.0)), { 0x08, 0x01, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0 } },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encode(c.value), c.bytes) << c.name;
        Value back = decode(c.bytes);
        if (c.value.isInstance())
            continue;
        EXPECT_EQ(encode(back), c.bytes) << c.name;
    }
    EXPECT_TRUE(std::signbit(decode({ 0x05, 0x80, 0, 0, 0, 0, 0, 0, 0 }).toNumber()));
    EXPECT_EQ(decode({ 0x04, 0xFF, 0xFF, 0xFF, 0xFF }).toInt32(), -1);
}

TEST(Amf3Test, ReferencesKeepSharing)
{
    Value shared = Value::newArray({ Value("x") });
    Value inner = object({ { "name", Value("card") }, { "list", shared } });
    Value root = object({ { "first", inner }, { "second", inner }, { "list", shared }, { "again", object({ { "name", Value("card") } }) } });
    auto bytes = runtime::make<ByteArray>(Bytes { 1, 2, 3 });
    auto date = runtime::make<runtime::Date>(1393981623250.0);
    root.set("bytes", Value(bytes));
    root.set("bytesAgain", Value(bytes));
    root.set("date", Value(date));
    root.set("dateAgain", Value(date));

    Bytes encoded = encode(root);
    Value back = decode(encoded);
    EXPECT_EQ(encode(back), encoded);

    EXPECT_EQ(back["first"].identity(), back["second"].identity());
    EXPECT_EQ(back["first"]["list"].identity(), back["list"].identity());
    EXPECT_EQ(back["again"]["name"].asString(), "card");
    auto decodedBytes = back["bytes"].as<ByteArray>();
    ASSERT_TRUE(decodedBytes);
    EXPECT_EQ(decodedBytes->bytes(), (Bytes { 1, 2, 3 }));
    EXPECT_EQ(back["bytesAgain"].as<ByteArray>(), decodedBytes);
    auto decodedDate = back["date"].as<runtime::Date>();
    ASSERT_TRUE(decodedDate);
    EXPECT_EQ(decodedDate->time(), 1393981623250.0);
    EXPECT_EQ(back["dateAgain"].as<runtime::Date>(), decodedDate);
    // Key order survives.
    std::vector<std::string> keys;
    for (const auto& [k, v] : back.asObject().entries())
        keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string> { "first", "second", "list", "again", "bytes", "bytesAgain", "date", "dateAgain" }));
}

// A text the payload repeats by reference is one text among its values: each holder keeps it
// after the decoded rows, the input and the other holders are gone.
TEST(Amf3Test, RepeatedTextsOutliveTheirInputAndTheOtherValuesSharingThem)
{
    Value rows = Value::newArray();
    for (int i = 0; i < 3; ++i)
        rows.push(object({ { "kind", Value("shared kind") }, { "id", Value(i) } }));
    Value back;
    {
        Bytes encoded = encode(rows);
        back = decode(encoded);
    }
    Value kept = back[size_t(2)]["kind"];
    Value keptRow = back[1];
    back[size_t(0)].set("kind", Value("changed"));
    EXPECT_EQ(back[1]["kind"].asString(), "shared kind");
    back = Value();
    EXPECT_EQ(kept.asString(), "shared kind");
    EXPECT_EQ(runtime::JSON::stringify(keptRow), R"({"kind":"shared kind","id":1})");
}

TEST(Amf3Test, ReferencesToVectorsAndDictionariesShareTheirContainer)
{
    // [ints, ints again, dictionary, dictionary again, objects, objects again]; the outer list
    // is reference 0.
    Bytes bytes = { 0x09, 0x0D, 0x01, //
        0x0D, 0x03, 0x00, 0, 0, 0, 7, 0x0D, 0x02, //
        0x11, 0x03, 0x00, 0x04, 0x01, 0x06, 0x05, 'o', 'n', 0x11, 0x04, //
        0x10, 0x03, 0x00, 0x01, 0x04, 0x05, 0x10, 0x06 };
    Value back = decode(bytes);
    ASSERT_EQ(back.length(), 6u);
    EXPECT_EQ(back[size_t(0)].identity(), back[size_t(1)].identity());
    EXPECT_EQ(back[size_t(0)][size_t(0)].toInt32(), 7);
    EXPECT_EQ(back[size_t(2)].identity(), back[size_t(3)].identity());
    EXPECT_EQ(back[size_t(2)]["1"].asString(), "on");
    EXPECT_EQ(back[size_t(4)].identity(), back[size_t(5)].identity());
    EXPECT_EQ(back[size_t(4)][size_t(0)].toInt32(), 5);
}

TEST(Amf3Test, CyclicDataIsRefusedBothWays)
{
    // Reference-counted values holding themselves would never be freed.
    Value root = Value::newObject();
    Value list = Value::newArray({ root });
    root.set("list", list);
    EXPECT_THROW(encode(root), runtime::TypeError);
    root.asObject().clear();

    ByteArray selfArray(Bytes { 0x09, 0x03, 0x01, 0x09, 0x00 });
    EXPECT_THROW(selfArray.readObject(), runtime::Error);
}

TEST(Amf3Test, KindsWithoutAValueFormDecodeToTheirNearestValue)
{
    Amf3Writer w;
    Value members = object({ { "id", Value(7) }, { "name", Value("sword") }, { "extra", Value(true) } });
    w.writeObjectVector("", { Value(1), Value("two") });
    const int32_t ints[] = { -1, 2 };
    const uint32_t uints[] = { 0xFFFFFFFFu };
    const double doubles[] = { 0.5 };
    w.writeIntVector(ints, true);
    w.writeUintVector(uints);
    w.writeDoubleVector(doubles);
    w.writeDictionary({ { Value(1), Value("one") }, { Value("k"), Value(2) } });
    w.writeTypedObject("lumo.Item", { "id", "name" }, members.asObject(), false);
    w.writeTypedObject("lumo.Item", { "id", "name" }, members.asObject(), true);
    w.writeXml("<a b=\"1\"/>");
    w.writeXmlDocument("<doc/>");
    w.writeByteArray(Bytes { 9 });
    w.writeDate(0);
    Bytes bytes = w.take();

    // One writer and one reader share their reference tables across values.
    Amf3Reader ba(bytes.data(), bytes.size());
    EXPECT_EQ(ba.readValue().asArray()[1].asString(), "two");
    Value v = ba.readValue();
    EXPECT_EQ(v.length(), 2u);
    EXPECT_EQ(v.asArray()[0].toInt32(), -1);
    EXPECT_EQ(ba.readValue().asArray()[0].toNumber(), 4294967295.0);
    EXPECT_EQ(ba.readValue().asArray()[0].toNumber(), 0.5);
    Value dict = ba.readValue();
    EXPECT_EQ(dict["1"].asString(), "one");
    EXPECT_EQ(dict["k"].toInt32(), 2);
    Value sealed = ba.readValue();
    EXPECT_EQ(sealed.asObject().size(), 2u);
    EXPECT_EQ(sealed["name"].asString(), "sword");
    Value dynamic = ba.readValue();
    EXPECT_EQ(dynamic.asObject().size(), 3u);
    EXPECT_TRUE(dynamic["extra"].toBoolean());
    EXPECT_EQ(ba.readValue().asString(), "<a b=\"1\"/>");
    EXPECT_EQ(ba.readValue().asString(), "<doc/>");
    EXPECT_EQ(ba.readValue().as<ByteArray>()->length(), 1u);
    EXPECT_EQ(ba.readValue().as<runtime::Date>()->time(), 0);
    EXPECT_EQ(ba.position(), bytes.size());
}

TEST(Amf3Test, ArrayWithNamedMembersBecomesAnObject)
{
    // [10, 20] plus a: true
    Bytes bytes = { 0x09, 0x05, 0x03, 'a', 0x03, 0x01, 0x04, 10, 0x04, 20 };
    Value v = decode(bytes);
    ASSERT_TRUE(v.isObject());
    std::vector<std::string> keys;
    for (const auto& [k, m] : v.asObject().entries())
        keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string> { "a", "0", "1" }));
    EXPECT_EQ(v["1"].toInt32(), 20);
}

TEST(Amf3Test, RepeatedNamesKeepTheirFirstPlaceAndTheLastValue)
{
    // Dynamic typed object: sealed a, b, a (by reference) = 1, 2, 3; dynamic b (by reference) = 4, c = 5.
    Bytes bytes = { 0x0A, 0x3B, 0x01, 0x03, 'a', 0x03, 'b', 0x00, 0x04, 1, 0x04, 2, 0x04, 3, 0x02, 0x04, 4, 0x03, 'c', 0x04, 5,
        0x01 };
    Value v = decode(bytes);
    std::vector<std::pair<std::string, int>> members;
    for (const auto& [k, m] : v.asObject().entries())
        members.emplace_back(k, m.toInt32());
    EXPECT_EQ(members, (std::vector<std::pair<std::string, int>> { { "a", 3 }, { "b", 4 }, { "c", 5 } }));
}

// Rows of one dynamic traits naming the keys of the row before skip the repeated-key check;
// a row that repeats a key, by reference or by a second copy of its text, or names them in
// another order must still decode as it says, and so must a row after one whose member, a
// row of the same traits, named other keys.
TEST(Amf3Test, RowsSharingTraitsEachKeepTheirOwnKeys)
{
    const Bytes bytes = { 0x09, 0x0F, 0x01,
        0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 1, 0x03, 'b', 0x04, 2, 0x01, // {a: 1, b: 2}
        0x0A, 0x01, 0x00, 0x04, 3, 0x00, 0x04, 4, 0x01, // a twice by reference
        0x0A, 0x01, 0x02, 0x04, 5, 0x00, 0x04, 6, 0x01, // b, a
        0x0A, 0x01, 0x00, 0x04, 7, 0x03, 'a', 0x04, 8, 0x01, // a, then a new copy of "a"
        0x0A, 0x01, 0x00, 0x04, 9, 0x02, 0x04, 10, 0x01, // a, b as the first row
        0x0A, 0x01, 0x00, 0x0A, 0x01, 0x02, 0x04, 11, 0x01, 0x02, 0x04, 12, 0x01, // {a: {b: 11}, b: 12}
        0x0A, 0x01, 0x02, 0x04, 13, 0x02, 0x04, 14, 0x01 }; // b twice
    using Members = std::vector<std::pair<std::string, int>>;
    const std::vector<Members> expected = { { { "a", 1 }, { "b", 2 } }, { { "a", 4 } }, { { "b", 5 }, { "a", 6 } }, { { "a", 8 } },
        { { "a", 9 }, { "b", 10 } }, { { "a", 0 }, { "b", 12 } }, { { "b", 14 } } };
    Value rows = decode(bytes);
    ASSERT_EQ(rows.length(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        Members members;
        for (const auto& [k, m] : rows[i].asObject().entries())
            members.emplace_back(k, m.toInt32());
        EXPECT_EQ(members, expected[i]) << "row " << i;
    }
}

// A container the decoded tree lets go of while it is read (the earlier value of a repeated key,
// a dictionary's key) may still be named by a later reference, which must find it whole.
TEST(Amf3Test, ContainersTheTreeLetsGoStayReachableByReference)
{
    const std::vector<std::pair<Bytes, std::string>> cases = {
        // {a: [1], a: 2, b: <the array>}
        { { 0x0A, 0x0B, 0x01, 0x03, 'a', 0x09, 0x03, 0x01, 0x04, 1, 0x00, 0x04, 2, 0x03, 'b', 0x09, 0x02, 0x01 },
            R"({"a":2,"b":[1]})" },
        // a dictionary keyed by [7] and "k", the second value being the first key
        { { 0x11, 0x05, 0x00, 0x09, 0x03, 0x01, 0x04, 7, 0x04, 1, 0x06, 0x03, 'k', 0x09, 0x02 }, R"({"7":1,"k":[7]})" },
    };
    for (const auto& [bytes, json] : cases) {
        EXPECT_EQ(runtime::JSON::stringify(decode(bytes)), json);
        size_t position = 0;
        EXPECT_EQ(runtime::JSON::stringify(Amf3Reader::decode(bytes.data(), bytes.size(), position)), json);
    }
}

// Each member below brings new traits, so the table the outer object's names are in grows
// while those names are read; each member keeps its own name.
TEST(Amf3Test, SealedNamesSurviveTheTraitsTableGrowing)
{
    const Bytes bytes = { 0x0A, 0x33, 0x01, 0x03, 'a', 0x03, 'b', 0x03, 'e', // sealed a, b, e
        0x0A, 0x13, 0x01, 0x03, 'c', 0x04, 1, // a: {c: 1}
        0x0A, 0x13, 0x01, 0x03, 'd', 0x04, 2, // b: {d: 2}
        0x0A, 0x13, 0x01, 0x03, 'f', 0x06, 0x00 }; // e: {f: "a"}, the text by reference
    Value v = decode(bytes);
    EXPECT_EQ(runtime::JSON::stringify(v), R"({"a":{"c":1},"b":{"d":2},"e":{"f":"a"}})");
}

TEST(Amf3Test, WriteAndReadObjectThroughByteArray)
{
    ByteArray ba;
    ba.writeObject(object({ { "hp", Value(100) } }));
    ba.writeObject(Value("second"));
    ba.setPosition(0);
    EXPECT_EQ(ba.readObject()["hp"].toInt32(), 100);
    EXPECT_EQ(ba.readObject().asString(), "second");
    EXPECT_THROW(ba.readObject(), runtime::EOFError);
    ba.setPosition(ba.length() + 100);
    EXPECT_THROW(ba.readObject(), runtime::EOFError);
    EXPECT_THROW(ba.writeObject(Value(std::make_shared<runtime::Object>())), runtime::TypeError);
    ByteArray xml;
    xml.writeObject(Value(runtime::xml::XML::parse("<a k=\"v\"/>")));
    EXPECT_EQ(xml.bytes(), (Bytes { 0x0B, 0x15, '<', 'a', ' ', 'k', '=', '"', 'v', '"', '/', '>' }));
}

TEST(Amf3Test, MalformedInputRaisesACleanError)
{
    Bytes deep;
    for (int i = 0; i < 300; ++i)
        deep.insert(deep.end(), { 0x09, 0x03, 0x01 });
    deep.push_back(0x01);

    struct Case {
        const char* name;
        Bytes bytes;
    };
    const Case cases[] = {
        { "empty input", {} },
        { "unknown marker", { 0x12 } },
        { "truncated integer", { 0x04, 0xFF, 0xFF } },
        { "truncated double", { 0x05, 0x3F, 0xF0 } },
        { "string longer than the data", { 0x06, 0x09, 'a' } },
        { "bad string reference", { 0x06, 0x02 } },
        { "bad object reference", { 0x09, 0x02 } },
        { "bad traits reference", { 0x0A, 0x05 } },
        { "externalizable object", { 0x0A, 0x07, 0x07, 'f', 'o', 'o' } },
        { "huge dense count", { 0x09, 0xFF, 0xFF, 0xFF, 0xFF, 0x01 } },
        { "huge sealed count", { 0x0A, 0xFF, 0xFF, 0xFF, 0xF3, 0x01 } },
        { "byte array longer than the data", { 0x0C, 0x0B, 0x01, 0x02 } },
        { "int vector longer than the data", { 0x0D, 0x09, 0x00, 0, 0, 0, 1 } },
        { "double vector longer than the data", { 0x0F, 0x05, 0x00, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { "dictionary count over the data", { 0x11, 0x09, 0x00, 0x04, 0x01 } },
        { "date cut short", { 0x08, 0x01, 0x3F } },
        { "unterminated dynamic object", { 0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01 } },
        { "reference to an object being read as a string key", { 0x0A, 0x0B, 0x01, 0x04 } },
        { "array containing itself", { 0x09, 0x03, 0x01, 0x09, 0x00 } },
        { "object containing itself", { 0x0A, 0x0B, 0x01, 0x03, 'a', 0x0A, 0x00, 0x01 } },
        { "nesting deeper than the limit", deep },
    };
    for (const Case& c : cases) {
        ByteArray ba(c.bytes);
        try {
            ba.readObject();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const runtime::Error& e) {
            EXPECT_FALSE(std::string(e.what()).empty()) << c.name;
        }
        EXPECT_EQ(ba.position(), 0u) << c.name;
    }
}

TEST(Amf3Test, ReferencesCannotExpandTextBeyondTheCap)
{
    ByteArray::setMaxInflatedSize(4096);
    // A 3000-byte string, then an array repeating it by reference.
    Bytes bytes = { 0x09, 0x07, 0x01, 0x06 };
    std::string big(3000, 'z');
    Bytes header = { 0x80 | ((3000 * 2 + 1) >> 7), (3000 * 2 + 1) & 0x7F };
    bytes.insert(bytes.end(), header.begin(), header.end());
    bytes.insert(bytes.end(), big.begin(), big.end());
    bytes.insert(bytes.end(), { 0x06, 0x00, 0x06, 0x00 });
    ByteArray ba(bytes);
    EXPECT_THROW(ba.readObject(), runtime::Error);

    ByteArray::setMaxInflatedSize(64u << 20);
    ByteArray ok(bytes);
    EXPECT_EQ(ok.readObject().asArray()[2].asString().size(), 3000u);
}

// An array [L0, L1, ..., Ln] where L0 = ["x"] and each Lk = [L(k-1), L(k-1)] by reference:
// a few bytes a level, but 2^n leaves once walked as a tree. With asKey, a dictionary
// keyed by Ln follows, whose key text the decoder itself would build.
static Bytes referenceChain(int levels, bool asKey)
{
    Bytes b = { 0x09, uint8_t(((levels + 1 + (asKey ? 1 : 0)) << 1) | 1), 0x01 };
    b.insert(b.end(), { 0x09, 0x03, 0x01, 0x06, 0x03, 'x' });
    for (int k = 1; k <= levels; ++k)
        b.insert(b.end(), { 0x09, 0x05, 0x01, 0x09, uint8_t(k << 1), 0x09, uint8_t(k << 1) });
    if (asKey)
        b.insert(b.end(), { 0x11, 0x03, 0x00, 0x09, uint8_t((levels + 1) << 1), 0x04, 0x01 });
    return b;
}

TEST(Amf3Test, SharedReferencesCountAsEverythingTheyStandFor)
{
    // Moderate sharing decodes and stays shared.
    Value ok = decode(referenceChain(10, false));
    ASSERT_EQ(ok.asArray().size(), 11u);
    EXPECT_EQ(ok.asArray()[10].toString().size(), 2047u); // 1024 "x" joined by commas

    // Exponential expansion is refused while decoding, before anything walks it, also where
    // the decoder would turn it into a dictionary key's text.
    for (bool asKey : { false, true }) {
        Bytes bomb = referenceChain(40, asKey);
        ASSERT_LT(bomb.size(), 300u);
        ByteArray ba(bomb);
        try {
            ba.readObject();
            ADD_FAILURE() << "decoded a reference bomb (asKey " << asKey << ")";
        } catch (const runtime::Error& e) {
            EXPECT_NE(std::string(e.what()).find("size limit"), std::string::npos) << e.what();
        }
    }
}

TEST(Amf3Test, ManyMembersDecodeInLinearTime)
{
    Value o = Value::newObject();
    for (int i = 0; i < 200000; ++i)
        o.asObject().entries().emplace_back("k" + std::to_string(i), Value(i));
    Bytes bytes = encode(o);
    Value back = decode(bytes);
    EXPECT_EQ(back.asObject().size(), 200000u);
    EXPECT_EQ(back["k199999"].toInt32(), 199999);
}

TEST(Amf3Test, EveryTruncationAndByteChangeIsDecodedOrRefusedCleanly)
{
    Amf3Writer w;
    Value row = object({ { "id", Value(7) }, { "name", Value("名字") }, { "rate", Value(0.5) } });
    Value root = object({ { "rows", Value::newArray({ row, row, object({ { "id", Value(8) }, { "name", Value("名字") } }) }) },
        { "bytes", Value(runtime::make<ByteArray>(Bytes { 1, 2 })) }, { "when", Value(runtime::make<runtime::Date>(5.0)) } });
    w.writeValue(root);
    const int32_t ints[] = { 1, -2 };
    w.writeIntVector(ints);
    w.writeDictionary({ { Value("k"), row } });
    w.writeTypedObject("T", { "id" }, row.asObject(), true);
    const Bytes good = w.take();

    auto decodeAll = [](const Bytes& bytes) {
        Amf3Reader r(bytes.data(), bytes.size());
        for (int i = 0; i < 4; ++i)
            r.readValue();
    };
    decodeAll(good);
    for (size_t cut = 0; cut < good.size(); ++cut) {
        Bytes prefix(good.begin(), good.begin() + static_cast<ptrdiff_t>(cut));
        EXPECT_THROW(decodeAll(prefix), runtime::Error) << "cut at " << cut;
    }
    for (size_t i = 0; i < good.size(); ++i) {
        for (uint8_t b : { uint8_t(0x00), uint8_t(0x7F), uint8_t(0xFF), static_cast<uint8_t>(good[i] ^ 0x01) }) {
            Bytes changed = good;
            changed[i] = b;
            try {
                decodeAll(changed);
            } catch (const runtime::Error&) {
            }
        }
    }
}

namespace {

// A payload of many rows sharing one object, a date and a byte array by reference, typed and
// dynamic objects, an array with named members, vectors and texts by reference, with the
// shared parts defined deep inside the containers that hold them.
Bytes largePayload()
{
    Value shared = object({ { "kind", Value("shared") }, { "list", Value::newArray({ Value(1), Value("x") }) } });
    auto date = runtime::make<runtime::Date>(42.0);
    auto bytes = runtime::make<ByteArray>(Bytes { 5, 6, 7 });
    Value first = Value::newArray();
    Value second = Value::newArray();
    for (int i = 0; i < 40; ++i) {
        first.push(object({ { "id", Value(i) }, { "name", Value("row" + std::to_string(i % 7)) }, { "rate", Value(i + 0.25) },
            { "shared", shared }, { "when", Value(date) } }));
        second.push(object({ { "id", Value(-i) }, { "shared", shared }, { "bytes", Value(bytes) } }));
    }
    Value root = object({ { "first", first }, { "second", second }, { "again", shared } });
    return encode(root);
}

std::string failure(const std::function<void()>& run)
{
    try {
        run();
    } catch (const runtime::Error& e) {
        return e.what();
    }
    return {};
}

}

TEST(Amf3Test, LargeContainersShareAndOutliveTheirInput)
{
    Bytes bytes = largePayload();
    ASSERT_GT(bytes.size(), 1024u);
    auto ba = runtime::make<ByteArray>(bytes);
    Value root = ba->readObject();
    EXPECT_EQ(ba->position(), bytes.size());
    // The input may change or go once decoded.
    ba->clear();
    ba.reset();

    // Reached through the second list first, changed, then seen through the first.
    Value viaSecond = root["second"][3]["shared"];
    viaSecond.set("kind", Value("changed"));
    EXPECT_EQ(root["first"][39]["shared"]["kind"].asString(), "changed");
    EXPECT_EQ(root["again"].identity(), viaSecond.identity());
    EXPECT_EQ(root["first"][size_t(0)]["shared"]["list"].identity(), root["again"]["list"].identity());
    EXPECT_EQ(root["first"][5]["when"].as<runtime::Date>(), root["first"][6]["when"].as<runtime::Date>());
    EXPECT_EQ(root["second"][size_t(0)]["bytes"].as<ByteArray>(), root["second"][39]["bytes"].as<ByteArray>());

    // A part kept alive alone still reads.
    Value part = root["first"];
    root = Value();
    EXPECT_EQ(part[20]["name"].asString(), "row6");
    EXPECT_EQ(part[20]["rate"].toNumber(), 20.25);
}

// A decode's containers share chunks of memory: rows kept after the table, and changed past
// their block while another handle shares them, must stay whole.
TEST(Amf3Test, RowsKeptAfterTheirTableGoStayWhole)
{
    Value table = Value::newArray();
    for (int i = 0; i < 2000; ++i)
        table.push(object({ { "id", Value(i) }, { "name", Value("row" + std::to_string(i % 9)) },
            { "tags", Value::newArray({ Value(i), Value("t") }) } }));
    Value rows = decode(encode(table));
    Value first = rows[size_t(0)];
    Value last = rows[1999];
    Value tags = rows[1000]["tags"];
    Value sameTags = tags;
    rows = Value();

    for (int i = 0; i < 100; ++i)
        sameTags.push(Value(i));
    last.set("added", Value("late"));
    EXPECT_EQ(tags.length(), 102u);
    EXPECT_EQ(tags[101].toInt32(), 99);
    EXPECT_EQ(runtime::JSON::stringify(first), R"({"id":0,"name":"row0","tags":[0,"t"]})");
    EXPECT_EQ(runtime::JSON::stringify(last), R"({"id":1999,"name":"row1","tags":[1999,"t"],"added":"late"})");
    first = Value();
    EXPECT_EQ(last["tags"][1].asString(), "t");
}

// ByteArray.readObject and the stream reader must agree on every change to a large payload:
// the same error, or a value written back to the same bytes.
TEST(Amf3Test, ByteArrayAndStreamReaderAgreeOnEveryChange)
{
    Amf3Writer w;
    Value row = object({ { "id", Value(7) }, { "name", Value("名字") }, { "rate", Value(0.5) } });
    Value rows = Value::newArray();
    for (int i = 0; i < 30; ++i)
        rows.push(i % 3 ? row : object({ { "id", Value(i) }, { "tags", Value::newArray({ Value("a"), Value(i) }) } }));
    Value members = object({ { "id", Value(1) }, { "name", Value("sword") }, { "extra", Value(true) } });
    // Written after "n" and an empty array, so the writer's texts and objects are numbered as
    // the reader numbers them behind the hand-written head: [rows, typed, typed, ints, xml,
    // date] with the named member n: false.
    w.writeValue(Value("n"));
    w.writeValue(Value::newArray());
    w.writeValue(rows);
    w.writeTypedObject("lumo.Item", { "id", "name" }, members.asObject(), true);
    w.writeTypedObject("lumo.Item", { "id", "name" }, members.asObject(), false);
    const int32_t ints[] = { 1, -2 };
    w.writeIntVector(ints);
    w.writeXml("<a/>");
    w.writeDate(3);
    Bytes body = w.take();
    ASSERT_EQ(Bytes(body.begin(), body.begin() + 6), (Bytes { 0x06, 0x03, 'n', 0x09, 0x01, 0x01 }));
    Bytes good = { 0x09, 0x0D, 0x03, 'n', 0x02, 0x01 };
    good.insert(good.end(), body.begin() + 6, body.end());

    auto compare = [](const Bytes& bytes) {
        Value stream, whole;
        size_t streamEnd = 0;
        std::string streamError = failure([&] {
            Amf3Reader r(bytes.data(), bytes.size());
            stream = r.readValue();
            streamEnd = r.position();
        });
        ByteArray ba(bytes);
        std::string byteArrayError = failure([&] { whole = ba.readObject(); });
        EXPECT_EQ(byteArrayError, streamError);
        if (!streamError.empty() || !byteArrayError.empty())
            return;
        EXPECT_EQ(ba.position(), streamEnd);
        EXPECT_EQ(encode(whole), encode(stream));
    };
    {
        ByteArray whole(good);
        Value v = whole.readObject();
        ASSERT_GT(good.size(), 256u);
        EXPECT_EQ(v["0"].length(), 30u);
        EXPECT_EQ(v["1"]["extra"].toBoolean(), true);
        EXPECT_EQ(v["4"].asString(), "<a/>");
    }
    compare(good);
    compare(largePayload());
    for (size_t cut = 0; cut < good.size(); ++cut)
        compare(Bytes(good.begin(), good.begin() + static_cast<ptrdiff_t>(cut)));
    for (size_t i = 0; i < good.size(); ++i) {
        for (uint8_t b : { uint8_t(0x00), uint8_t(0x7F), uint8_t(0xFF), static_cast<uint8_t>(good[i] ^ 0x01) }) {
            Bytes changed = good;
            changed[i] = b;
            compare(changed);
        }
    }
}

namespace {

using Members = std::vector<std::pair<std::string, std::string>>;

Members membersOf(const Value& v)
{
    Members out;
    for (const auto& [key, member] : v.asObject().entries())
        out.emplace_back(key, member.toString());
    return out;
}

}

// Integer keys over a narrow range, over a wide one, mixed with texts, and many text keys
// each take their own road to the same rule: a repeated key keeps its first place and takes
// the last value, and an integer key and its text are one key.
TEST(Amf3LargeMaps, RepeatedKeysKeepTheirFirstPlaceOnEveryRoad)
{
    struct Case {
        const char* name;
        std::vector<std::pair<Value, Value>> entries;
        Members members;
    };
    std::vector<std::pair<Value, Value>> many;
    Members manyMembers;
    for (int i = 0; i < 40; ++i) {
        many.emplace_back(Value("k" + std::to_string(i)), Value(i));
        manyMembers.emplace_back("k" + std::to_string(i), std::to_string(i));
    }
    many.emplace_back(Value("k3"), Value("again"));
    manyMembers[3].second = "again";
    const Case cases[] = {
        { "narrow integers", { { Value(3), Value("a") }, { Value(1), Value("b") }, { Value(3), Value("c") }, { Value(-2), Value("d") } },
            { { "3", "c" }, { "1", "b" }, { "-2", "d" } } },
        { "wide integers", { { Value(0), Value("a") }, { Value(100000), Value("b") }, { Value(0), Value("c") } },
            { { "0", "c" }, { "100000", "b" } } },
        { "the integer range's ends", { { Value(-(1 << 28)), Value("lo") }, { Value((1 << 28) - 1), Value("hi") } },
            { { "-268435456", "lo" }, { "268435455", "hi" } } },
        { "an integer and its text", { { Value(5), Value("a") }, { Value("5"), Value("b") }, { Value(6), Value("c") } },
            { { "5", "b" }, { "6", "c" } } },
        { "many texts", many, manyMembers },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Amf3Writer w;
        w.writeDictionary(c.entries);
        Bytes bytes = w.take();
        EXPECT_EQ(membersOf(decode(bytes)), c.members);
        ByteArray ba(bytes);
        EXPECT_EQ(membersOf(ba.readObject()), c.members);
    }
}

// Past the first few members, repeats are settled once the container's members are all read:
// among thousands of keys, a key repeated at the start, in the middle (twice over) and at the
// end keeps its first place and its last value on every road, texts repeated inline or by
// reference, and a key after the repeats takes the next place.
TEST(Amf3LargeMaps, RepeatsAmongThousandsOfKeysAreSettledOnEveryRoad)
{
    constexpr int count = 5000;
    std::vector<std::pair<int, int>> sent;
    for (int i = 0; i < count; ++i)
        sent.emplace_back(i, i);
    for (auto [key, value] : { std::pair { 0, 9001 }, { 2500, 9002 }, { 4999, 9003 }, { 2500, 9004 }, { 6000, 7 } })
        sent.emplace_back(key, value);
    Members expected;
    for (int i = 0; i < count; ++i)
        expected.emplace_back(std::to_string(i), std::to_string(i));
    expected[0].second = "9001";
    expected[2500].second = "9004";
    expected[4999].second = "9003";
    expected.emplace_back("6000", "7");

    auto u29 = [](Bytes& out, uint32_t v) {
        if (v >= 0x4000)
            out.push_back(static_cast<uint8_t>((v >> 14) | 0x80));
        if (v >= 0x80)
            out.push_back(static_cast<uint8_t>(((v >> 7) & 0x7F) | 0x80));
        out.push_back(static_cast<uint8_t>(v & 0x7F));
    };
    // Every key a new copy of its text, each value an integer.
    auto inlineMembers = [&](Bytes out) {
        for (auto [key, value] : sent) {
            std::string text = std::to_string(key);
            u29(out, (static_cast<uint32_t>(text.size()) << 1) | 1);
            out.insert(out.end(), text.begin(), text.end());
            out.push_back(0x04);
            u29(out, static_cast<uint32_t>(value));
        }
        out.push_back(0x01);
        return out;
    };
    Value object = Value::newObject();
    std::vector<std::pair<Value, Value>> textKeys, integerKeys;
    for (auto [key, value] : sent) {
        object.asObject().entries().emplace_back(std::to_string(key), Value(value));
        textKeys.emplace_back(Value(std::to_string(key)), Value(value));
        integerKeys.emplace_back(Value(key), Value(value));
    }
    Amf3Writer texts, integers;
    texts.writeDictionary(textKeys);
    integers.writeDictionary(integerKeys);
    const std::pair<const char*, Bytes> roads[] = {
        { "object, texts repeated inline", inlineMembers({ 0x0A, 0x0B, 0x01 }) },
        { "named array, texts repeated inline", inlineMembers({ 0x09, 0x01 }) },
        { "object, texts repeated by reference", encode(object) },
        { "dictionary of texts", texts.take() },
        { "dictionary of integers", integers.take() },
    };
    for (const auto& [road, bytes] : roads) {
        SCOPED_TRACE(road);
        EXPECT_EQ(membersOf(decode(bytes)), expected);
    }
}

// Keys counting up have their texts carried from the key before: across every change in the
// number of digits, from negative keys to positive ones, and after a jump.
TEST(Amf3LargeMaps, IntegerKeysCountingUpKeepTheirTexts)
{
    std::vector<int> keys;
    for (int from : { -12, 7, 97, 997, 99997, 268435450 })
        for (int k = from; k < from + 8; ++k)
            keys.push_back(k);
    std::vector<std::pair<Value, Value>> entries;
    Members expected;
    for (int k : keys) {
        entries.emplace_back(Value(k), Value(k % 3));
        expected.emplace_back(std::to_string(k), std::to_string(k % 3));
    }
    Amf3Writer w;
    w.writeDictionary(entries);
    EXPECT_EQ(membersOf(decode(w.take())), expected);
}

TEST(Amf3LargeMaps, AMillionIntegerKeysDecodeWhole)
{
    constexpr int keys = 1'000'000;
    std::vector<std::pair<Value, Value>> entries;
    entries.reserve(keys + 1);
    for (int i = 0; i < keys; ++i)
        entries.emplace_back(Value(keys - 1 - i), Value(i % 2 == 0));
    entries.emplace_back(Value(0), Value("last"));
    Amf3Writer w;
    w.writeDictionary(entries);
    ByteArray ba(w.take());
    Value v = ba.readObject();
    EXPECT_EQ(ba.bytesAvailable(), 0u);
    const auto& members = v.asObject().entries();
    ASSERT_EQ(members.size(), size_t(keys));
    EXPECT_EQ(members.front().first, "999999");
    EXPECT_EQ(members.back().first, "0");
    EXPECT_EQ(members.back().second.toString(), "last");
    EXPECT_EQ(v["500000"].toString(), "false");
}

TEST(Amf3LargeMaps, AKeyThatIsNotAnIntegerAfterTheCheckIsRefused)
{
    // Keys 1 and 2 (integers), then a truncated value: refused by the check, nothing built.
    Bytes bytes = { 0x11, 0x05, 0x00, 0x04, 0x01, 0x03, 0x04, 0x02 };
    ByteArray ba(bytes);
    EXPECT_THROW(ba.readObject(), runtime::EOFError);
    EXPECT_EQ(ba.position(), 0u);
}
