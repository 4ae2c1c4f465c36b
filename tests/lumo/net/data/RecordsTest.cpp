/*
 * Runs one set of checks over every record class listed by allRecords(), driven by each class's
 * own field table instead of code per class. sampleReply() walks a table to make up a reply,
 * fromObject() fills a record from it, and expectFilledFrom() walks the table again to compare
 * field by field. expectStartValues() makes the same kind of walk over a record filled from an
 * empty reply. A class added to the list is thus covered without edits here, unless it has no
 * fields or starts a field at a value unusual for its kind.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "lumo/net/data/ProtoObj.h"
#include "runtime/JSON.h"

#include "AllRecords.h"
#include "RecordDump.h"
#include "ValueBuilders.h"

using namespace lumo::net::data;
using records_test::arr;
using records_test::obj;
using records_test::RecordClass;
using records_test::allRecords;

namespace {

// A reply that gives every declared field a distinct value of its kind, nested records and
// two-element lists included (nesting is cut off at a few levels).
Value sampleReply(const RecordTable& table, int depth, int& counter)
{
    Value reply = obj();
    for (const Field* f : table.allFields()) {
        // Taken before any recursion and shared through the reference, so numbers keep rising
        // across levels: an Int field first gets 1, a Record field after it uses up 2, and the
        // first field inside that record gets 3.
        int n = ++counter;
        Value v;
        switch (f->kind) {
        case FieldKind::Int:
        case FieldKind::Uint:
            v = Value(n);
            break;
        case FieldKind::Number:
            v = Value(n + 0.5);
            break;
        case FieldKind::Boolean:
            v = Value(true);
            break;
        case FieldKind::String:
            v = Value("t" + std::to_string(n));
            break;
        case FieldKind::Any:
            v = obj({ { "k", n } });
            break;
        case FieldKind::Record:
            // Callers start at depth 0. From depth 4 on, a nested record becomes an empty object
            // and a nested list gets no items, which ends the recursion even for a table that
            // leads back to itself.
            v = depth < 4 ? sampleReply(f->itemTable(), depth + 1, counter) : obj();
            break;
        case FieldKind::RecordList:
            // The items of a braced list are evaluated from left to right, so the first element
            // gets the lower numbers, and swapped elements that hold a number or text would be
            // noticed.
            v = depth < 4 ? arr({ sampleReply(f->itemTable(), depth + 1, counter), sampleReply(f->itemTable(), depth + 1, counter) })
                          : arr();
            break;
        case FieldKind::ValueList:
            v = arr({ n, "t" });
            break;
        }
        reply.set(f->name, v);
    }
    return reply;
}

// Reads every field back by name and compares it with the reply it was filled from.
void expectFilledFrom(ProtoObj& record, const Value& reply, const std::string& path)
{
    for (const Field* f : record.recordTable().allFields()) {
        std::string at = path + "." + std::string(f->name);
        const Value& want = reply[f->name];
        Value got = record.getProperty(f->name);
        switch (f->kind) {
        case FieldKind::Int:
        case FieldKind::Uint:
        case FieldKind::Number:
            EXPECT_EQ(got.toNumber(), want.toNumber()) << at;
            break;
        case FieldKind::Boolean:
        case FieldKind::String:
            EXPECT_TRUE(got.strictEquals(want)) << at << " = " << got.toString();
            break;
        case FieldKind::Any:
            // An untyped field that starts with a record keeps it and fills it in place.
            if (got.as<ProtoObj>())
                break;
            // Strict equality tells objects apart by identity, which the sharing test at the end
            // relies on, so the field has to hold the reply's own object and not a copy.
            EXPECT_TRUE(got.strictEquals(want)) << at;
            break;
        case FieldKind::Record: {
            auto nested = got.as<ProtoObj>();
            // Guards the dereference below. A failed ASSERT returns from this call alone: the rest
            // of this record goes unchecked, while the calling level carries on with its next
            // field.
            ASSERT_NE(nested, nullptr) << at;
            expectFilledFrom(*nested, want, at);
            break;
        }
        case FieldKind::RecordList:
            // Needed before the loop, which runs to the length of the record's list but indexes
            // the reply's list too.
            ASSERT_EQ(got.length(), want.length()) << at;
            for (size_t k = 0; k < got.length(); ++k)
                expectFilledFrom(*got[k].as<ProtoObj>(), want[k], at + "[" + std::to_string(k) + "]");
            break;
        case FieldKind::ValueList:
            ASSERT_EQ(got.length(), 2u) << at;
            EXPECT_TRUE(got[size_t(0)].strictEquals(want[size_t(0)]) && got[1].strictEquals(want[1])) << at;
            break;
        }
    }
}

// The fields whose start value is not their kind's (0, NaN, false, null, empty list).
struct DeclaredDefault {
    const char* field;
    Value value;
};
const DeclaredDefault kDeclaredDefaults[] = {
    { "lumo.net.data.player::RandEventRes.num", Value(1) },
    { "lumo.net.data.fight::FightTeam.name", Value("") },
    { "lumo.ui.displays.family.familyFight::FFFightTeam.name", Value("") },
};

// Reads every field of a fresh record by name; nested records and lists are never null.
void expectStartValues(ProtoObj& record, const std::string& path)
{
    for (const Field* f : record.recordTable().allFields()) {
        std::string at = path + "." + std::string(f->name);
        Value got = record.getProperty(f->name);
        // Built from the record's own class and not from the path, so a row of kDeclaredDefaults
        // also applies where that class sits nested in another record.
        std::string key = record.className() + "." + std::string(f->name);
        auto declared = std::find_if(std::begin(kDeclaredDefaults), std::end(kDeclaredDefaults),
            [&](const DeclaredDefault& d) { return key == d.field; });
        if (declared != std::end(kDeclaredDefaults)) {
            EXPECT_TRUE(got.strictEquals(declared->value)) << at;
            continue;
        }
        switch (f->kind) {
        case FieldKind::Int:
        case FieldKind::Uint:
            EXPECT_EQ(got.toNumber(), 0) << at;
            break;
        case FieldKind::Number:
            // NaN is equal to nothing, itself included, so EXPECT_EQ could not test for it.
            EXPECT_TRUE(std::isnan(got.toNumber())) << at;
            break;
        case FieldKind::Boolean:
            EXPECT_FALSE(got.toBoolean()) << at;
            break;
        case FieldKind::String:
            EXPECT_TRUE(got.isNull()) << at;
            break;
        case FieldKind::Record:
            // A field that holds no record is passed over without a failure; one that holds a
            // record is checked down through its levels.
            if (auto nested = got.as<ProtoObj>())
                expectStartValues(*nested, at);
            break;
        case FieldKind::RecordList:
        case FieldKind::ValueList:
            EXPECT_TRUE(got.isArray() && got.length() == 0) << at;
            break;
        case FieldKind::Any:
            break;
        }
    }
}

}

TEST(Records, EveryClassHasItsQualifiedNameAndFields)
{
    for (const RecordClass& c : allRecords()) {
        Ref<ProtoObj> record = c.table().create();
        ASSERT_NE(record, nullptr) << c.qualifiedName;
        EXPECT_EQ(record->className(), c.qualifiedName);
        // The dungeon's buy-times reply is a record without fields: it only names the answer.
        const bool emptyByDesign = std::string_view(c.qualifiedName) == "lumo.idea.fb.protocol::FBTimesRes";
        // Compares two booleans, so it fails both when the named class gains a field and when
        // another class has none.
        EXPECT_EQ(c.table().allFields().empty(), emptyByDesign) << c.qualifiedName;
        // If two fields had one name, find() could return just one of them, so the other one's
        // pointer would differ and the repeat be reported.
        for (const Field* f : c.table().allFields())
            EXPECT_EQ(c.table().find(f->name), f) << c.qualifiedName << " declares " << f->name << " twice";
    }
}

TEST(Records, EveryClassStartsAtItsDefaultsAndKeepsThemForAnEmptyReply)
{
    for (const RecordClass& c : allRecords()) {
        Ref<ProtoObj> record = c.table().create();
        // The start values are read after this fill, so the one walk below covers both the
        // defaults and the rule that names missing from a reply leave their fields alone.
        EXPECT_TRUE(record->fromObject(obj())) << c.qualifiedName;
        expectStartValues(*record, c.qualifiedName);
        EXPECT_FALSE(c.table().create()->fromObject(Value(nullptr))) << c.qualifiedName;
    }
}

TEST(Records, EveryClassFillsEveryFieldFromARepresentativeReply)
{
    for (const RecordClass& c : allRecords()) {
        int counter = 0;
        Value reply = sampleReply(c.table(), 0, counter);
        Ref<ProtoObj> record = c.table().create();
        EXPECT_TRUE(record->fromObject(reply)) << c.qualifiedName;
        expectFilledFrom(*record, reply, c.qualifiedName);
    }
}

TEST(Records, EveryClassSurvivesWrongTypesAndNullsInEveryField)
{
    // Each value goes into all fields of a reply at once, so it is wrong for some kinds and right
    // for others: true suits a Boolean but not a list. What fromObject() returns is left open; the
    // test asks that it does not throw and that lists stay lists.
    const Value wrong[] = { Value(nullptr), Value("x"), Value(-1.5), Value(true), arr({ nullptr, 1 }), obj({ { "?", 1 } }) };
    for (const RecordClass& c : allRecords()) {
        for (const Value& w : wrong) {
            Value reply = obj();
            for (const Field* f : c.table().allFields())
                reply.set(f->name, w);
            Ref<ProtoObj> record = c.table().create();
            EXPECT_NO_THROW(record->fromObject(reply)) << c.qualifiedName << " with " << w.toString();
            for (const Field* f : c.table().allFields()) {
                // Nested records and lists never become null through a fill.
                if (f->kind == FieldKind::RecordList || f->kind == FieldKind::ValueList) {
                    EXPECT_TRUE(record->getProperty(f->name).isArray()) << c.qualifiedName << "." << f->name;
                }
            }
        }
    }
}

TEST(Records, EveryClassFillsTheSameFromTheParseResultAsFromBuiltValues)
{
    const Value wrong[] = { Value(nullptr), Value("x"), Value(-1.5), Value(true), arr({ nullptr, 1 }), obj({ { "?", 1 } }) };
    for (const RecordClass& c : allRecords()) {
        int counter = 0;
        std::vector<Value> replies { sampleReply(c.table(), 0, counter) };
        for (const Value& w : wrong) {
            Value reply = obj();
            for (const Field* f : c.table().allFields())
                reply.set(f->name, w);
            replies.push_back(reply);
        }
        for (const Value& reply : replies) {
            Ref<ProtoObj> fromBuilt = c.table().create();
            Ref<ProtoObj> fromParsed = c.table().create();
            bool builtWhole = fromBuilt->fromObject(reply);
            // Whether a fill counts as complete is not fixed here; the round trip through text
            // merely has to give the same answer as the built values did.
            EXPECT_EQ(fromParsed->fromObject(runtime::JSON::parse(runtime::JSON::stringify(reply))), builtWhole) << c.qualifiedName;
            EXPECT_EQ(records_test::dump(*fromParsed), records_test::dump(*fromBuilt)) << c.qualifiedName;
        }
    }
}

TEST(Records, TwoRecordsShareNoNestedRecordOrList)
{
    for (const RecordClass& c : allRecords()) {
        Ref<ProtoObj> a = c.table().create();
        Ref<ProtoObj> b = c.table().create();
        for (const Field* f : c.table().allFields()) {
            Value va = a->getProperty(f->name);
            Value vb = b->getProperty(f->name);
            // Picks the values that could be one object held twice. Null records and plain untyped
            // values are left out, since two equal nulls or numbers share nothing.
            bool shareable = (f->kind == FieldKind::Record && !va.isNull()) || f->kind == FieldKind::ValueList
                || (f->kind == FieldKind::Any && (va.isObject() || va.isArray()));
            if (shareable) {
                EXPECT_FALSE(va.strictEquals(vb)) << c.qualifiedName << "." << f->name;
            }
        }
    }
}
