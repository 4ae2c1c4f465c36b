#pragma once

#include <span>

#include "lumo/net/data/ProtoObj.h"

namespace records_test {

// One record class: its qualified name and its field table.
struct RecordClass {
    const char* qualifiedName;
    const lumo::net::data::RecordTable& (*table)();
};

// Every wire record class of the client, so that tests over all of them need not include them all.
std::span<const RecordClass> allRecords();

}
