/*
 * Checks the classes that allRecords lists against a text description of the wire format.
 * readFixture turns the description into ExpectedRecord entries; the first test pairs them with
 * classes by qualified name and compares base, field order, types and start values, the last read
 * from a record that nothing has filled. The second test needs no description: it compares each
 * table's find with a plain walk up the base tables. Both gather mismatches as text and assert at
 * the end, so one run shows the whole list.
 */
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lumo/net/data/ProtoObj.h"
#include "support/ManualLoop.h"

#include "AllRecords.h"

using namespace lumo::net::data;

namespace {

// The record declarations as the wire describes them, read from tests/lumo/data/record_fields.txt.
struct ExpectedField {
    std::string key;
    std::string type;
    std::string start;
    int line = 0;
};

struct ExpectedRecord {
    std::string qualifiedName;
    std::string base;
    std::vector<ExpectedField> fields;
    int line = 0;
};

// Strips spaces and no other character. "  id " gives a = 2 and b = 3, hence substr(2, 2), which
// is "id"; a string of spaces alone gives an empty one.
std::string trim(const std::string& s)
{
    size_t a = s.find_first_not_of(' ');
    size_t b = s.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// getline yields no part after a final bar, so "key | type |" has two parts and readFixture
// rejects it, while a space after that bar makes a third, empty part.
std::vector<std::string> splitBars(const std::string& line)
{
    std::vector<std::string> parts;
    std::stringstream in(line);
    for (std::string part; std::getline(in, part, '|');)
        parts.push_back(trim(part));
    return parts;
}

// A malformed line is noted in problems and skipped, so the rest is still read. A file that cannot
// be opened yields no lines and is reported like an empty one.
std::vector<ExpectedRecord> readFixture(std::vector<std::string>& problems)
{
    std::ifstream in(testing_support::sourcePath("tests/lumo/data/record_fields.txt"));
    std::vector<ExpectedRecord> records;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before comments and blank lines are skipped, so that messages give the line's
        // true place in the fixture.
        ++number;
        if (line.empty() || line[0] == '#')
            continue;
        if (line.rfind("= ", 0) == 0) {
            size_t colon = line.find(" : ");
            if (colon == std::string::npos) {
                problems.push_back("line " + std::to_string(number) + ": a record line needs \" : Base\"");
                continue;
            }
            // The spaces in " : " keep the search from matching the :: of a namespace. "= a::B :
            // C" has it at 6, so substr(2, 4) is "a::B" and substr(9) is "C".
            records.push_back({ trim(line.substr(2, colon - 2)), trim(line.substr(colon + 3)), {}, number });
            continue;
        }
        std::vector<std::string> parts = splitBars(line);
        if (parts.size() != 3 || records.empty()) {
            problems.push_back("line " + std::to_string(number) + ": expected \"key | type | start\"");
            continue;
        }
        records.back().fields.push_back({ parts[0], parts[1], parts[2], number });
    }
    if (records.empty())
        problems.push_back("the fixture is missing or empty");
    return records;
}

std::string simpleName(const std::string& qualified)
{
    size_t at = qualified.rfind("::");
    return at == std::string::npos ? qualified : qualified.substr(at + 2);
}

std::string classOf(const RecordTable& table)
{
    // The class name is read from a throwaway record; a table that creates nothing is taken as
    // ProtoObj.
    Ref<ProtoObj> record = table.create();
    return record ? simpleName(record->className()) : "ProtoObj";
}

std::string kindName(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Int:
        return "int";
    case FieldKind::Uint:
        return "uint";
    case FieldKind::Number:
        return "Number";
    case FieldKind::Boolean:
        return "Boolean";
    case FieldKind::String:
        return "String";
    case FieldKind::Any:
        return "*";
    case FieldKind::Record:
        return "Record";
    case FieldKind::RecordList:
        return "List";
    case FieldKind::ValueList:
        return "List";
    }
    return "?";
}

// The field's declared type in the fixture's words: Record<Item>, List<Item>, List or a scalar.
std::string typeOf(const Field& f)
{
    // Only the record kinds get an item name, so a RecordList reads List<Item> and a ValueList
    // plain List, although kindName gives both the same word.
    if (f.kind == FieldKind::Record || f.kind == FieldKind::RecordList)
        return kindName(f.kind) + "<" + (f.itemTable ? classOf(f.itemTable()) : "?") + ">";
    return kindName(f.kind);
}

// Empty when the value is the start value the fixture names, else what it is instead.
std::string startMismatch(const Value& v, const std::string& start)
{
    // Each word has its own test: {} refuses a record, and NaN goes through isnan because NaN
    // equals nothing. Text that starts with a digit or a minus sign is compared as a number, so
    // "-1" matches -1.0.
    bool ok = false;
    if (start == "NaN")
        ok = v.isNumber() && std::isnan(v.toNumber());
    else if (start == "true" || start == "false")
        ok = v.isBool() && v.toBoolean() == (start == "true");
    else if (start == "null")
        ok = v.isNull();
    else if (start == "undefined")
        ok = v.isUndefined();
    else if (start == "\"\"")
        ok = v.isString() && v.toString().empty();
    else if (start == "{}")
        ok = v.isObject() && !v.as<ProtoObj>() && v.asObject().entries().empty();
    else if (start == "new")
        ok = v.as<ProtoObj>() != nullptr;
    else if (start == "empty")
        ok = v.isArray() && v.length() == 0;
    else if (!start.empty() && (std::isdigit(static_cast<unsigned char>(start[0])) || start[0] == '-'))
        ok = v.isNumber() && v.toNumber() == std::stod(start);
    else
        return "an unknown start value in the fixture";
    if (ok)
        return {};
    if (v.as<ProtoObj>())
        return "a record";
    return v.isString() ? "\"" + v.toString() + "\"" : v.toString();
}

}

// Every record class declares exactly the wire keys, types and start values that the wire
// description gives, in its order; a misspelt key or a changed type fails here.
TEST(RecordFields, EveryRecordMatchesTheWireDescription)
{
    std::vector<std::string> problems;
    std::vector<ExpectedRecord> expected = readFixture(problems);
    // Points into expected, which must not grow once the map is filled.
    std::map<std::string, const ExpectedRecord*> byName;
    for (const ExpectedRecord& r : expected) {
        if (!byName.emplace(r.qualifiedName, &r).second)
            problems.push_back(r.qualifiedName + ": listed twice in the fixture");
    }

    std::set<std::string> seen;
    for (const records_test::RecordClass& c : records_test::allRecords()) {
        const RecordTable& table = c.table();
        Ref<ProtoObj> record = table.create();
        std::string name = record->className();
        auto found = byName.find(name);
        if (found == byName.end()) {
            problems.push_back(name + ": not in the wire description");
            continue;
        }
        seen.insert(name);
        const ExpectedRecord& want = *found->second;
        std::string at = name + " (fixture line " + std::to_string(want.line) + ")";
        std::string base = table.base() ? classOf(*table.base()) : "none";
        if (base != want.base)
            problems.push_back(at + ": extends " + base + ", expected " + want.base);

        std::span<const Field> own = table.ownFields();
        // Runs to the longer of the two lists: with 3 own fields against 5 described ones, fields
        // 4 and 5 are reported as lacking. Both bounds are tested before the lists are indexed.
        for (size_t i = 0; i < std::max(own.size(), want.fields.size()); ++i) {
            if (i >= own.size()) {
                problems.push_back(at + ": lacks " + want.fields[i].key + " (field " + std::to_string(i + 1) + ")");
                continue;
            }
            const Field& f = own[i];
            std::string key(f.name);
            if (i >= want.fields.size()) {
                problems.push_back(at + ": declares " + key + " beyond the described fields");
                continue;
            }
            const ExpectedField& w = want.fields[i];
            std::string fat = name + "." + key + " (fixture line " + std::to_string(w.line) + ")";
            if (key != w.key) {
                problems.push_back(fat + ": field " + std::to_string(i + 1) + " is " + key + ", expected " + w.key);
                // The type and start of a different field would say nothing, so only the name is
                // reported. Fields are paired by position, so one inserted key makes the later
                // ones differ too.
                continue;
            }
            std::string type = typeOf(f);
            if (type != w.type)
                problems.push_back(fat + ": is " + type + ", expected " + w.type);
            std::string start = startMismatch(record->getProperty(key), w.start);
            if (!start.empty())
                problems.push_back(fat + ": starts as " + start + ", expected " + w.start);
        }
    }
    for (const ExpectedRecord& r : expected) {
        if (!seen.count(r.qualifiedName))
            problems.push_back(r.qualifiedName + " (fixture line " + std::to_string(r.line) + "): no such record class");
    }

    std::string report;
    for (const std::string& p : problems)
        report += p + "\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " differences:\n" << report;
}

// Filling looks keys up in a table built once per class: every key of every record, its
// own or its base's, must find the field the class itself would name first.
TEST(RecordFields, EveryKeyFindsTheFieldTheClassNames)
{
    std::vector<std::string> problems;
    for (const records_test::RecordClass& c : records_test::allRecords()) {
        const RecordTable& table = c.table();
        for (const Field* f : table.allFields()) {
            // The expected answer, found the slow way: the class's own fields first, then each
            // base in turn, stopping at the first match, so a field redeclared in a class hides
            // the base's one.
            const Field* nearest = nullptr;
            for (const RecordTable* t = &table; t && !nearest; t = t->base())
                for (const Field& own : t->ownFields())
                    if (!nearest && own.name == f->name)
                        nearest = &own;
            // Compares addresses, so find must return the very Field in the table and not an equal
            // copy.
            if (table.find(f->name) != nearest)
                problems.push_back(std::string(c.qualifiedName) + "." + std::string(f->name));
        }
        // An unknown key must not land on some other field; comparing the name lets a class that
        // really declares x pass.
        for (std::string_view absent : { "", "no such key", "x" })
            if (const Field* f = table.find(absent); f && f->name != absent)
                problems.push_back(std::string(c.qualifiedName) + " finds " + std::string(f->name) + " for \"" + std::string(absent) + "\"");
    }
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}
