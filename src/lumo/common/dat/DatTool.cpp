#include "lumo/common/dat/DatTool.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "engine/utils/StrictMode.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/enum/ItemType.h"
#include "runtime/Ecma.h"
#include "runtime/Errors.h"
#include "runtime/filesystem/File.h"
#include "runtime/filesystem/FileStream.h"
#include "runtime/utils/ByteArray.h"

namespace lumo::common::dat {

using runtime::Value;
using runtime::utils::ByteArray;

namespace {

// A loaded table. Records served are taken out of the object lazily (the object is
// compacted before it is handed out), so serving a record costs a hash look-up rather
// than a search and a shift of a long member list.
struct Table {
    Value obj;
    std::unordered_map<std::string, size_t> index;
    std::vector<char> served;
    size_t servedCount = 0;

    void rebuildIndex()
    {
        auto& entries = obj.asObject().entries();
        index.clear();
        index.reserve(entries.size());
        for (size_t i = 0; i < entries.size(); ++i)
            index.emplace(entries[i].first, i);
        served.assign(entries.size(), 0);
        servedCount = 0;
    }

    void compact()
    {
        if (servedCount == 0)
            return;
        auto& entries = obj.asObject().entries();
        size_t out = 0;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (i < served.size() && served[i])
                continue;
            if (out != i)
                entries[out] = std::move(entries[i]);
            ++out;
        }
        entries.resize(out);
        rebuildIndex();
    }

    // Position of an unserved member, or -1.
    ptrdiff_t find(const std::string& id)
    {
        auto& entries = obj.asObject().entries();
        if (entries.size() != served.size()) {
            // Someone changed the object itself; start over from what it holds now.
            rebuildIndex();
        }
        auto it = index.find(id);
        if (it == index.end() || served[it->second])
            return -1;
        if (entries[it->second].first != id) {
            rebuildIndex();
            return find(id);
        }
        return static_cast<ptrdiff_t>(it->second);
    }
};

std::unordered_map<std::string, Table>& tables()
{
    static std::unordered_map<std::string, Table> t;
    return t;
}

std::unordered_map<std::string, Value>& records()
{
    static std::unordered_map<std::string, Value> r;
    return r;
}

std::string fileName(std::string_view type) { return "dat/" + std::string(type) + ".dat"; }

Table& loadTable(std::string_view type)
{
    auto& all = tables();
    auto it = all.find(std::string(type));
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
    Table& table = all[std::string(type)];
    table.obj = obj;
    table.rebuildIndex();
    return table;
}

Value unpack(const ByteArray& packed, const std::string& key, std::string_view type)
{
    // Inflated in a copy, so a record that fails keeps its raw entry unchanged.
    ByteArray bytes(packed.data(), packed.length());
    try {
        bytes.uncompress("zlib");
        Value record = bytes.readObject();
        if (!record.isObject() && !record.isArray())
            throw runtime::Error("not a record");
        return record;
    } catch (const runtime::Error& e) {
        throw runtime::Error("DatTool: record " + key + " of " + fileName(type) + " is damaged: " + e.what());
    }
}

}

Value DatTool::getDatObj(std::string_view type, const Value& id)
{
    const std::string idText = id.toString();
    std::string key;
    key.reserve(type.size() + 1 + idText.size());
    key.append(type).append("_").append(idText);
    auto& cache = records();
    if (auto hit = cache.find(key); hit != cache.end() && hit->second.toBoolean())
        return hit->second;

    Table& table = loadTable(type);
    ptrdiff_t pos = table.find(idText);
    if (pos < 0)
        return Value::null();
    const Value& raw = table.obj.asObject().entries()[static_cast<size_t>(pos)].second;
    Value record;
    if (auto packed = raw.as<ByteArray>())
        record = unpack(*packed, key, type);
    else
        record = raw;
    cache[key] = record;
    table.served[static_cast<size_t>(pos)] = 1;
    ++table.servedCount;
    return record;
}

Value DatTool::getDatFileObj(std::string_view type)
{
    Table& table = loadTable(type);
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
    Value entry = VQUtil::getFromObject(roles, Value::newArray({ Value(runtime::ecma::numberToString(id)) }));
    return entry.isUndefined() ? Value::null() : entry;
}

std::vector<int32_t> DatTool::getAllRoleId(bool sorted)
{
    std::vector<int32_t> ids;
    Value roles = getDatObj("Role", Value("Role"));
    if (roles.isObject()) {
        for (const auto& [name, value] : roles.asObject().entries())
            ids.push_back(runtime::ecma::toInt32(runtime::ecma::toNumber(name)));
    }
    if (sorted)
        std::sort(ids.begin(), ids.end());
    return ids;
}

std::vector<int32_t> DatTool::probeSorted(std::vector<Value>& list, bool sorted)
{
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
        for (int j = 0; j < 50; ++j) {
            int32_t id = 21010001 + i * 10000 + j;
            Value record = getDatObj("Skill", Value(id));
            if (record.isNullish())
                continue;
            record.set("id", Value(id));
            list.push_back(record);
        }
    }
    return probeSorted(list, sorted);
}

std::vector<int32_t> DatTool::getAllEquipId(bool sorted)
{
    std::vector<Value> list;
    auto probe = [&list](int32_t id) {
        Value record = getDatObj("ZhuangBei", Value(id));
        if (record.isNullish())
            return;
        record.set("id", Value(id));
        list.push_back(record);
    };
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j <= 50; ++j)
            probe(22010001 + i * 10000 + j);
        for (int j = 9000; j < 9050; ++j)
            probe(22010001 + i * 10000 + j);
    }
    return probeSorted(list, sorted);
}

std::vector<Value> DatTool::getAllJingLianId()
{
    std::vector<Value> list;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 20; ++j) {
            int32_t id = 25080001 + i * 100 + j;
            Value record = getDatObj("TeShu", Value(id));
            if (record.isNullish())
                continue;
            record.set("itemid", Value(id));
            list.push_back(record);
        }
    }
    return list;
}

void DatTool::clearCaches()
{
    tables().clear();
    records().clear();
}

}
