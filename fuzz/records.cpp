// JSON replies filled into records, as message handlers fill them: once from the parse result
// the reply still waits in, once from the same text built whole. Both must hold the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "../tests/lumo/net/data/RecordDump.h"
#include "lumo/net/data/fight/FightReport.h"
#include "lumo/net/data/player/EquipBagData.h"
#include "lumo/net/data/player/TeamRes.h"
#include "runtime/Errors.h"
#include "runtime/JSON.h"

namespace {

using lumo::net::data::RecordTable;
using runtime::Value;

void fillBoth(const RecordTable& table, const Value& parsed, const Value& built)
{
    auto fromParsed = table.create();
    auto fromBuilt = table.create();
    bool parsedWhole = fromParsed->fromObject(parsed);
    bool builtWhole = fromBuilt->fromObject(built);
    if (parsedWhole != builtWhole || records_test::dump(*fromParsed) != records_test::dump(*fromBuilt)) {
        std::fprintf(stderr, "%s fills differently from the parse result\n", fromParsed->className().c_str());
        std::abort();
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        // The root itself, or each message of a reply list by its "data".
        Value parsed = runtime::JSON::parse(text);
        Value built = runtime::JSON::parse(text);
        runtime::JSON::stringify(built);
        const RecordTable* tables[] = {
            &lumo::net::data::fight::FightReport::staticRecordTable(),
            &lumo::net::data::player::EquipBagData::staticRecordTable(),
            &lumo::net::data::player::TeamRes::staticRecordTable(),
        };
        for (const RecordTable* table : tables) {
            fillBoth(*table, parsed, built);
            for (size_t i = 0; i < parsed.length() && i < 8; ++i)
                fillBoth(*table, parsed[i]["data"], built[i]["data"]);
        }
    } catch (const runtime::Error&) {
        // A clear error is the expected answer to bad text.
    }
    return 0;
}
