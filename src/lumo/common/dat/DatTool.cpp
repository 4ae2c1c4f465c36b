/*
 * Loads data tables on demand and hands out their records, unpacking compressed ones as they are
 * asked for. A lookup turns the id into a RecordKey, tries the table's cache of served records,
 * then its index into the member list, and finally unpacks the entry, caches it and marks it
 * served. Marked entries stay in the object until getDatFileObj compacts it. The id-listing
 * methods run on the same lookup, and the tables live in one static map until clearCaches. No
 * locking is done here.
 */
#include "lumo/common/dat/DatTool.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/utils/StrictMode.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/enum/ItemType.h"
#include "runtime/Ecma.h"
#include "runtime/Errors.h"
#include "runtime/filesystem/AtomicWrite.h"
#include "runtime/filesystem/File.h"
#include "runtime/filesystem/FileStream.h"
#include "runtime/utils/ByteArray.h"

namespace lumo::common::dat {

using runtime::Value;
using runtime::utils::ByteArray;

namespace {

// A member name that is an integer as a number prints it ("22010001", "-5", "0"; not "007",
// "-0" or "+1"), as nearly every record id is: such names are indexed and looked up by number,
// without text. At most 15 digits, so every one is exactly a double.
std::optional<int64_t> canonicalInteger(std::string_view text)
{
    // The digit limit also keeps the sum below within int64_t. A leading zero is refused unless
    // the text is exactly "0", and "-0" is refused because a number never prints that way.
    const bool negative = !text.empty() && text[0] == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    if (digits.empty() || digits.size() > 15 || (digits[0] == '0' && (digits.size() > 1 || negative)))
        return std::nullopt;
    int64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

// A record id: by number when its text would be a canonical integer, else by that text.
struct RecordKey {
    std::optional<int64_t> number;
    std::string name;

    // Gives a number and its text the same key: 22010001 and "22010001" both become the number,
    // while "007" and 1.5 stay names. Without this, one record could be cached under two keys.
    static RecordKey of(const Value& id)
    {
        if (id.isNumber()) {
            const double d = id.toNumber();
            // Integral and within 15 digits: its text is the plain digits (and -0 prints "0").
            if (d == std::trunc(d) && std::fabs(d) < 1e15)
                return { static_cast<int64_t>(d), {} };
        }
        std::string text = id.toString();
        if (auto number = canonicalInteger(text))
            return { number, {} };
        return { std::nullopt, std::move(text) };
    }

    std::string text() const { return number ? std::to_string(*number) : name; }
};

// Whether a member's name is the key's text, without making the key's text.
bool nameIs(const std::string& memberName, const RecordKey& key)
{
    if (!key.number)
        return memberName == key.name;
    // An int64_t needs at most 20 characters with its sign, so to_chars has room; it adds no
    // terminator, hence the explicit length.
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, *key.number).ptr;
    return memberName == std::string_view(buffer, static_cast<size_t>(end - buffer));
}

// A loaded table. Records served are taken out of the object lazily (the object is
// compacted before it is handed out), so serving a record costs a look-up rather than a
// search and a shift of a long member list. The index points into the member list, whose
// names it does not copy: numbers in a sorted list, other names (rare) in a map.
struct Table {
    Value obj;
    std::vector<std::pair<int64_t, uint32_t>> byNumber;
    std::unordered_map<std::string, uint32_t> byName;
    std::vector<char> served;
    size_t servedCount = 0;
    // Records served, kept across compaction.
    std::unordered_map<int64_t, Value> servedByNumber;
    // Both maps are checked before the index, so a record already handed out is still found after
    // compaction has removed its entry.
    std::unordered_map<std::string, Value> servedByName;

    // Must run after a change to the member positions, because the index stores positions. It also
    // clears the served marks, which are positional too; the records already served stay in their
    // own maps.
    void rebuildIndex()
    {
        auto& entries = obj.asObject().entries();
        byNumber.clear();
        byName.clear();
        byNumber.reserve(entries.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            if (auto number = canonicalInteger(entries[i].first))
                byNumber.emplace_back(*number, static_cast<uint32_t>(i));
            else
                byName.emplace(entries[i].first, static_cast<uint32_t>(i));
        }
        // Stable, so that of two members of one name the first is found, as a map kept it.
        std::stable_sort(byNumber.begin(), byNumber.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
        served.assign(entries.size(), 0);
        servedCount = 0;
    }

    // Closes the gaps left by served entries in one pass, keeping the order of the rest: with
    // entries A, B, C and B served, C moves to position 1 and the list shrinks to 2. The index is
    // rebuilt because the positions have shifted.
    void compact()
    {
        if (servedCount == 0)
            return;
        auto& entries = obj.asObject().entries();
        size_t out = 0;
        for (size_t i = 0; i < entries.size(); ++i) {
            // An entry added after the last indexing lies beyond the marks and is kept.
            if (i < served.size() && served[i])
                continue;
            // Skips moving an entry onto itself, which could empty it.
            if (out != i)
                entries[out] = std::move(entries[i]);
            ++out;
        }
        entries.resize(out);
        rebuildIndex();
    }

    std::optional<size_t> indexed(const RecordKey& key) const
    {
        if (key.number) {
            // lower_bound stops at the first entry not below the number, which may be a larger
            // one, so equality is tested afterwards.
            auto it = std::lower_bound(byNumber.begin(), byNumber.end(), *key.number,
                [](const auto& entry, int64_t number) { return entry.first < number; });
            if (it == byNumber.end() || it->first != *key.number)
                return std::nullopt;
            return it->second;
        }
        auto it = byName.find(key.name);
        if (it == byName.end())
            return std::nullopt;
        return it->second;
    }

    // Position of an unserved member, or -1.
    ptrdiff_t find(const RecordKey& key)
    {
        auto& entries = obj.asObject().entries();
        if (entries.size() != served.size()) {
            // Someone changed the object itself; start over from what it holds now.
            rebuildIndex();
        }
        auto pos = indexed(key);
        if (!pos || served[*pos])
            return -1;
        // A change that leaves the member count the same passes the size test above, so the name
        // at the position is compared as well. On a mismatch the index is rebuilt and the lookup
        // tried once more.
        if (!nameIs(entries[*pos].first, key)) {
            rebuildIndex();
            pos = indexed(key);
            if (!pos || served[*pos])
                return -1;
        }
        return static_cast<ptrdiff_t>(*pos);
    }

    const Value* servedRecord(const RecordKey& key) const
    {
        if (key.number) {
            auto it = servedByNumber.find(*key.number);
            return it == servedByNumber.end() ? nullptr : &it->second;
        }
        auto it = servedByName.find(key.name);
        return it == servedByName.end() ? nullptr : &it->second;
    }

    void keepServed(const RecordKey& key, const Value& record)
    {
        if (key.number)
            servedByNumber[*key.number] = record;
        else
            servedByName[key.name] = record;
    }
};

struct NameHash {
    using is_transparent = void;
    // Together with equal_to<> this lets a table be found by string_view without building a
    // std::string.
    size_t operator()(std::string_view text) const { return std::hash<std::string_view> {}(text); }
};

std::unordered_map<std::string, Table, NameHash, std::equal_to<>>& tables()
{
    static std::unordered_map<std::string, Table, NameHash, std::equal_to<>> t;
    return t;
}

std::string fileName(std::string_view type) { return "dat/" + std::string(type) + ".dat"; }

// Returns a reference into the static map; it stays valid while other tables are added, but not
// past clearCaches.
Table& loadTable(std::string_view type)
{
    auto& all = tables();
    auto it = all.find(type);
    if (it != all.end())
        return it->second;
    const std::string name = fileName(type);
    auto file = Constants::getSafeFile(name);
    if (!file) {
        engine::utils::StrictMode::reportMissing("table", name);
        throw runtime::Error("DatTool: data table " + name + " not found");
    }
    Value obj;
    try {
        runtime::filesystem::FileStream stream;
        stream.open(file, "read");
        obj = stream.readObject();
        stream.close();
    } catch (const runtime::Error& e) {
        throw runtime::Error("DatTool: data table " + name + " is damaged: " + e.what());
    }
    if (!obj.isObject())
        throw runtime::Error("DatTool: data table " + name + " holds no table object");
    // The table is entered in the map after the file has been read and its type checked, so a
    // failed load leaves no half-made entry and the next call tries the file again.
    Table& table = all.try_emplace(std::string(type)).first->second;
    table.obj = obj;
    table.rebuildIndex();
    return table;
}

Value unpack(const ByteArray& packed, const RecordKey& id, std::string_view type)
{
    // Inflated in a copy, so a record that fails keeps its raw entry unchanged.
    ByteArray bytes(packed.data(), packed.length());
    try {
        bytes.uncompress("zlib");
        Value record = bytes.readObject();
        // Thrown inside the try on purpose of the handler below, which adds the record and file:
        // for Skill 21010001 the message names Skill_21010001 and dat/Skill.dat.
        if (!record.isObject() && !record.isArray())
            throw runtime::Error("not a record");
        return record;
    } catch (const runtime::Error& e) {
        throw runtime::Error(
            "DatTool: record " + std::string(type) + "_" + id.text() + " of " + fileName(type) + " is damaged: " + e.what());
    }
}

}

Value DatTool::getDatObj(std::string_view type, const Value& id)
{
    const RecordKey key = RecordKey::of(id);
    Table& table = loadTable(type);
    if (const Value* hit = table.servedRecord(key); hit && hit->toBoolean())
        return *hit;

    ptrdiff_t pos = table.find(key);
    if (pos < 0)
        return Value::null();
    const Value& raw = table.obj.asObject().entries()[static_cast<size_t>(pos)].second;
    Value record;
    // Compressed entries arrive as byte arrays and are unpacked; other values are already records
    // and are used as they are.
    if (auto packed = raw.as<ByteArray>())
        record = unpack(*packed, key, type);
    else
        record = raw;
    // Reached after unpacking has succeeded, so a damaged record is neither cached nor marked and
    // fails again on the next request. The mark and the count change together, because compact
    // relies on the count to tell whether there is work.
    table.keepServed(key, record);
    table.served[static_cast<size_t>(pos)] = 1;
    ++table.servedCount;
    return record;
}

std::string DatTool::damageOf(const std::string& path)
{
    try {
        auto bytes = ByteArray::fromString(runtime::filesystem::readWholeFile(path));
        Value table = bytes->readObject();
        if (!table.isObject())
            return "it holds no table object";
        // The table must use up the whole file, so leftover bytes are reported as damage.
        if (bytes->bytesAvailable())
            return std::to_string(bytes->bytesAvailable()) + " bytes follow its table";
        for (const auto& [name, raw] : table.asObject().entries()) {
            // Runs the same unpacking as the game and drops the result. The table name is taken
            // from the file name, so dat/Skill.dat reports its records as Skill_ plus the id.
            // Entries that are not compressed are not examined further.
            if (auto packed = raw.as<ByteArray>())
                unpack(*packed, RecordKey::of(Value(name)), std::filesystem::path(path).stem().string());
        }
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

Value DatTool::getDatFileObj(std::string_view type)
{
    Table& table = loadTable(type);
    // Takes the served records out first, so what the caller receives depends on which records
    // were requested before.
    table.compact();
    return table.obj;
}

Value DatTool::getItemObj(int32_t itemId)
{
    // An id of no kind names no table: no record, rather than a search for a "null" table.
    const char* type = enum_::ItemType::getDatTypeByItemid(itemId);
    return type ? getDatObj(type, Value(itemId)) : Value::null();
}

Value DatTool::getRoleObj(int32_t id)
{
    Value roles = getDatObj("Role", Value("Role"));
    // The id is passed as a one-name list, so it is looked up as a single member name.
    Value entry = VQUtil::getFromObject(roles, Value::newArray({ Value(runtime::ecma::numberToString(id)) }));
    return entry.isUndefined() ? Value::null() : entry;
}

std::vector<int32_t> DatTool::getAllRoleId(bool sorted)
{
    std::vector<int32_t> ids;
    Value roles = getDatObj("Role", Value("Role"));
    if (roles.isObject()) {
        // The member names of the crew record are the ids. If the record is missing, the list
        // comes back empty.
        for (const auto& [name, value] : roles.asObject().entries())
            ids.push_back(runtime::ecma::toInt32(runtime::ecma::toNumber(name)));
    }
    if (sorted)
        std::sort(ids.begin(), ids.end());
    return ids;
}

void DatTool::probeRecord(std::vector<Value>& records, std::string_view type, int32_t id, const char* idField)
{
    // Ids without a record are skipped, so callers can run through whole ranges that have gaps.
    Value record = getDatObj(type, Value(id));
    if (record.isNullish())
        return;
    record.set(idField, Value(id));
    records.push_back(record);
}

std::vector<int32_t> DatTool::probeSorted(std::vector<Value>& list, bool sorted)
{
    // Orders by aptitude and then by id: aptitudes 3, 1, 1 on ids 21010001, 21010002, 21020001
    // give 21010002, 21020001, 21010001. Unsorted lists keep the probing order. The ids are read
    // from "id", so records must have been probed with that field name.
    if (sorted) {
        std::stable_sort(list.begin(), list.end(), [](const Value& a, const Value& b) {
            double aa = a["aptitude"].toNumber(), ba = b["aptitude"].toNumber();
            if (aa != ba)
                return aa < ba;
            return a["id"].toNumber() < b["id"].toNumber();
        });
    }
    std::vector<int32_t> ids;
    ids.reserve(list.size());
    for (const Value& record : list)
        ids.push_back(record["id"].toInt32());
    return ids;
}

std::vector<int32_t> DatTool::getAllSkillId(bool sorted)
{
    std::vector<Value> list;
    for (int i = 0; i < 3; ++i) {
        // Tries 50 ids in each of three blocks: 21010001 to 21010050, then the same span starting
        // at 21020001 and at 21030001.
        for (int j = 0; j < 50; ++j)
            probeRecord(list, "Skill", 21010001 + i * 10000 + j, "id");
    }
    return probeSorted(list, sorted);
}

std::vector<int32_t> DatTool::getAllEquipId(bool sorted)
{
    std::vector<Value> list;
    for (int i = 0; i < 3; ++i) {
        // Each block has two spans; for the first they are 22010001 to 22010051 and 22019001 to
        // 22019050.
        for (int j = 0; j <= 50; ++j)
            probeRecord(list, "ZhuangBei", 22010001 + i * 10000 + j, "id");
        for (int j = 9000; j < 9050; ++j)
            probeRecord(list, "ZhuangBei", 22010001 + i * 10000 + j, "id");
    }
    return probeSorted(list, sorted);
}

std::vector<Value> DatTool::getAllJingLianId()
{
    std::vector<Value> list;
    for (int i = 0; i < 3; ++i) {
        // Blocks are 100 apart here: 25080001 to 25080020, then from 25080101 and from 25080201.
        // The records themselves are returned, in probing order, marked with "itemid" instead of
        // "id".
        for (int j = 0; j < 20; ++j)
            probeRecord(list, "TeShu", 25080001 + i * 100 + j, "itemid");
    }
    return list;
}

void DatTool::clearCaches()
{
    // Destroys the tables with their indexes and served records, so the next request reads the
    // file again.
    tables().clear();
}

}
