#include <cmath>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "lumo/net/data/ArrayObj.h"
#include "lumo/net/data/ProtoObj.h"
#include "runtime/Errors.h"

#include "ValueBuilders.h"

using namespace lumo::net::data;
using records_test::arr;
using records_test::obj;

namespace {

class Part : public ProtoObj {
public:
    int32_t x = 0;
    std::optional<std::string> label;

    LUMO_RECORD(Part, "test")
};

class Sample : public ProtoObj {
public:
    int32_t i = 0;
    uint32_t u = 0;
    double n = NaN;
    bool b = false;
    std::optional<std::string> s;
    Value any;
    Value dyn = Value::newObject();
    int32_t seven = 7;
    Ref<Part> part = make<Part>();
    Ref<Part> later;
    RecordList<Part> parts;
    ValueList plain = newValueList();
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
    std::optional<std::string> x;

    LUMO_RECORD(Shadowing, "test")
};

LUMO_RECORD_TABLE(Part, ProtoObj, x, label)
LUMO_RECORD_TABLE(Shadowing, Part, x)
LUMO_RECORD_TABLE(Sample, ProtoObj, i, u, n, b, s, any, dyn, seven, part, later, parts, plain, tail)
LUMO_RECORD_TABLE(Derived, Sample, extra)

}

TEST(ProtoObj, ConvertsScalarsByTheScriptRules)
{
    struct Case {
        const char* field;
        Value input;
        Value expected;
    };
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
        bool same = c.expected.isNumber() ? got.isNumber() && got.toNumber() == c.expected.toNumber()
                                          : got.type() == c.expected.type() && got.looseEquals(c.expected);
        EXPECT_TRUE(same)
            << c.field << " from " << c.input.toString() << " gave " << got.toString();
    }
    Sample r;
    r.fromObject(obj({ { "n", "x" } }));
    EXPECT_TRUE(std::isnan(r.n));
}

TEST(ProtoObj, StartValuesComeFromTheDeclarationAndMissingKeysKeepThem)
{
    Sample r;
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
    EXPECT_TRUE((*r.plain)[3].isNull());
    EXPECT_TRUE((*r.plain)[4].isObject());
}

TEST(ProtoObj, ListSourcesOfEveryShape)
{
    struct Case {
        Value source;
        size_t count;
    };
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
        EXPECT_FALSE(r.fromObject(c.source)) << c.what;
        EXPECT_EQ(r.part, nested) << c.what;
        EXPECT_EQ(r.i, 1) << c.what;
        EXPECT_EQ(r.tail, 9) << c.what;
        ASSERT_EQ(r.parts.size(), 2u) << c.what;
        EXPECT_EQ(r.parts[0]->x, 1);
        EXPECT_EQ(r.parts[1]->x, 3);
    }
}

TEST(ProtoObj, WrongShapesForRecordsAndListsAddNothing)
{
    Sample r;
    EXPECT_TRUE(r.fromObject(obj({ { "part", 5 }, { "parts", "x" }, { "later", arr({ 1 }) }, { "tail", 2 } })));
    EXPECT_EQ(r.part->x, 0);
    EXPECT_TRUE(r.parts.empty());
    EXPECT_EQ(r.later, nullptr);
    EXPECT_EQ(r.tail, 2);
}

TEST(ProtoObj, ARecordFieldWithoutARecordTakesOneFromAnObject)
{
    Sample r;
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
    ASSERT_EQ(names.size(), 14u);
    EXPECT_EQ(names.front(), "i");
    EXPECT_EQ(names.back(), "extra");
}

TEST(ProtoObj, AFieldDeclaredAgainHidesTheBaseField)
{
    Shadowing r;
    EXPECT_TRUE(r.fromObject(obj({ { "x", 12 }, { "label", "l" } })));
    EXPECT_EQ(r.x, "12");
    EXPECT_EQ(r.Part::x, 0);
    EXPECT_EQ(r.label, "l");
    EXPECT_TRUE(r.getProperty("x").isString());
}

TEST(ProtoObj, EachFillGivesAPlainListOfItsOwn)
{
    Sample r;
    r.fromObject(obj({ { "plain", arr({ 1, 2 }) } }));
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
    r.fromObject(obj({ { "plain", self } }));
    ASSERT_EQ(r.plain->size(), 1u);
    EXPECT_EQ((*r.plain)[0].toInt32(), 4);
}

TEST(ProtoObj, RecordsOutliveTheThreadThatMadeThem)
{
    // Records come from per-thread pools; one made on a thread that has ended, freed here,
    // and one made here, freed there, must both be sound (the sanitizers check).
    Ref<Sample> made;
    Ref<Part> handed = makeRecord<Part>();
    std::thread([&] {
        made = makeRecord<Sample>();
        made->fromObject(obj({ { "parts", arr({ obj({ { "x", 1 } }), obj({ { "x", 2 } }) }) } }));
        std::vector<Ref<Part>> churn;
        for (int i = 0; i < 1000; ++i)
            churn.push_back(makeRecord<Part>());
        handed.reset();
    }).join();
    ASSERT_EQ(made->parts.size(), 2u);
    EXPECT_EQ(made->parts[1]->x, 2);
    made.reset();
    EXPECT_EQ(makeRecord<Part>()->x, 0);
}

TEST(ProtoObj, NamedPropertiesReadAndWriteTheDeclaredFields)
{
    Sample r;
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
    r.setProperty("part", Value(other));
    EXPECT_EQ(r.part, other);
    EXPECT_EQ(r.getProperty("part").as<Part>(), other);
    r.setProperty("parts", arr({ Value(other), Value(5) }));
    ASSERT_EQ(r.parts.size(), 1u);
    EXPECT_EQ(r.getProperty("parts").length(), 1u);

    EXPECT_THROW(r.setProperty("part", obj()), runtime::TypeError);
    EXPECT_THROW(r.getProperty("nothing"), runtime::ReferenceError);
    EXPECT_THROW(r.setProperty("nothing", Value(1)), runtime::ReferenceError);
}

TEST(ArrayObj, MakesRecordsOrKeepsPlainValues)
{
    auto records = ArrayObj::of<Part>();
    EXPECT_FALSE(records->fromObject(arr({ obj({ { "x", 1 } }), nullptr, obj({ { "x", 2 } }) })));
    ASSERT_EQ(records->value()->size(), 2u);
    EXPECT_EQ((*records->value())[1].as<Part>()->x, 2);

    auto numbers = ArrayObj::of<double>();
    EXPECT_TRUE(numbers->fromObject(arr({ 1, "2", nullptr })));
    ASSERT_EQ(numbers->value()->size(), 3u);
    EXPECT_TRUE((*numbers->value())[1].isString());
    EXPECT_EQ(numbers->getProperty("value").length(), 3u);

    // Not cleared before a fill: items are appended.
    numbers->fromObject(arr({ 4 }));
    EXPECT_EQ(numbers->value()->size(), 4u);
}
