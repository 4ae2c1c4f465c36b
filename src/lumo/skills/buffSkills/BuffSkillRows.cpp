/*
 * Keeps the fixed table of buff rows and finds one by key, comparing text from the top.
 */
#include "lumo/skills/buffSkills/BuffSkillRows.h"

#include "runtime/Errors.h"

namespace lumo::skills::buffSkills {

namespace {

const base::BuffRow kRows[] = {
    { "RYSX" }, { "KFHEM", { "rw001", nullptr }, true }, { "CMQLW" }, { "SMGH", { "rw0011", "rw00111" }, false },
    { "LMC" }, { "HXYJ" }, { "ZD" }, { "KZSB" }, { "FHRL" }, { "SDSL" }, { "XYZW" }, { "WLKH" }, { "ZSZL" },
    { "NPZH" }, { "YYSD" }, { "WY" }, { "DDYZ" }, { "GMJWQ" }, { "TTGF" }, { "JDPZ" }, { "MYQH" }, { "HLPF" },
};

}

// The reference points into a static table, so callers may keep it. An unknown key throws instead
// of returning a default row.
const base::BuffRow& buffRow(std::string_view key)
{
    for (const base::BuffRow& row : kRows)
        if (key == row.key)
            return row;
    throw runtime::Error("No buff " + std::string(key));
}

}
