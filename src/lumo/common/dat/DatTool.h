#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Value.h"

namespace lumo::common::dat {

// The read-only data tables, "dat/" + table + ".dat" under the resources: one AMF3 object
// whose members, keyed by record id, are records or zlib-compressed AMF3 records. A table
// is read on first use and kept; a record is unpacked at most once and then served from the
// record cache (and removed from the table object).
//
// Failures raise runtime::Error naming the file or record and cache nothing: a missing or
// damaged table, a damaged compressed record (its raw entry stays in the table).
class DatTool {
public:
    DatTool() = delete;

    // The record, or null when the table has no such record. `id` is used by its text.
    static runtime::Value getDatObj(std::string_view type, const runtime::Value& id);
    // The table object (records not yet served).
    static runtime::Value getDatFileObj(std::string_view type);
    // The item's record in the table that its id range names.
    static runtime::Value getItemObj(int32_t itemId);
    static std::vector<int32_t> getAllRoleId(bool sorted = true);
    static std::vector<int32_t> getAllEquipId(bool sorted = true);
    static std::vector<int32_t> getAllSkillId(bool sorted = true);
    // The entry of the crew record "Role" of table "Role", or null.
    static runtime::Value getRoleObj(int32_t id);
    // The refining materials found by probing, each with its `itemid`.
    static std::vector<runtime::Value> getAllJingLianId();

    // Forgets every table and record (tests; the game never reloads).
    static void clearCaches();

    // What is wrong with the table file at `path` ("" when it is sound): it must be one
    // table object that ends where the file does, each compressed record inflating to a
    // record. Reads the whole file and keeps nothing; for a check before the game starts.
    static std::string damageOf(const std::string& path);

private:
    // Adds the table's record of the id, marked with it, when there is one.
    static void probeRecord(std::vector<runtime::Value>& records, std::string_view type, int32_t id, const char* idField);
    static std::vector<int32_t> probeSorted(std::vector<runtime::Value>& records, bool sorted);
};

}
