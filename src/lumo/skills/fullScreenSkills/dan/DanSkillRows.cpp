/*
 * Keeps the settings of the full-screen single-target skills in one table and finds a row by its
 * clip key. The skill classes call danRow while constructing their base and hand it the row, so a
 * skill's look is changed here and not in its class. The table is built on the first lookup and
 * stays unchanged afterwards.
 */
#include "lumo/skills/fullScreenSkills/dan/DanSkillRows.h"

#include <string>

#include "runtime/Errors.h"

namespace lumo::skills::fullScreenSkills::dan {

namespace {

using base::DanRow;
using base::DanScale;

// Does not hide the namespace of the same name: lookup before :: ignores functions, so
// base::DanRow below still resolves.
DanScale base() { return { DanScale::Base }; }
DanScale mirror(const char* name) { return { DanScale::Mirror, name }; }
DanScale fitted(const char* name) { return { DanScale::Fitted, name }; }
// The flag tells whose body is added: true for the caster here, false for the target in the next
// helper.
DanRow::Added caster(const char* name) { return { name, true }; }
DanRow::Added target(const char* name) { return { name, false }; }

const std::vector<DanRow>& rows()
{
    // Trailing fields left out of a row keep their defaults; YJQY alone spells out the last one,
    // as false.
    static const std::vector<DanRow> kRows {
        { "FXNZS", 33, 40, 4, { mirror("rw01"), mirror("rw011") }, { caster("rw011") }, { "wen" } },
        { "SSD", 32, 49, 3, { fitted("dadi") }, {}, { "wen" } },
        { "XMZX", 20, 35, 5, { base() }, { target("rw022") }, { "wen", "wen01" } },
        { "WFLYZT", 25, 33, 4, { mirror("rw01"), mirror("rw011") }, { caster("rw011") }, { "wen" } },
        { "SS", 38, 43, 3, { base() }, {}, { "wen" } },
        { "XCFD", 24, 32, 3, { base() }, {}, { "wen" } },
        { "DZQ", 41, 48, 8, { base() }, {}, { "wen" } },
        { "GZ", 15, 24, 2, { mirror("rw01"), mirror("rw011") }, { caster("rw011") }, { "wen" } },
        { "LYDGQ", 39, 41, 3, { base() }, {}, { "wen" } },
        { "HQ", 26, 30, 2, { base() }, {}, { "wen" } },
        { "NL", 30, 36, 15,
            { base(), fitted("g01"), fitted("g02"), fitted("g03"), fitted("g04"), fitted("g05"), fitted("g06"), fitted("g07") },
            { target("rw022") }, { "nilin", "si", "si1" } },
        { "ZQHL", 25, 30, 10, { mirror("rw01"), mirror("rw011") }, { caster("rw011") }, { "zhiq", "zhiq01" } },
        { "LJKJ", 35, 40, 3, { mirror("rw01"), mirror("rw011") }, { caster("rw011") }, { "lan", "kai", "kai01" } },
        { "LJSLJ", 35, 40, 7, { mirror("rw01"), mirror("rw012") }, { caster("rw012") }, { "na0me", "na00me" } },
        { "ZZB", 40, 50, 8,
            { mirror("rw01"), mirror("rw012"), fitted("di"), fitted("land"), fitted("lie01"), fitted("lie02"), fitted("lie03"),
                fitted("lie04") },
            { caster("rw012") }, { "wen" } },
        { "LYBF", 25, 30, 3, { base() }, {}, { "wen" } },
        { "YJQY", 20, 25, 8, { mirror("rw01"), mirror("rw012"), fitted("di"), fitted("zha") }, { caster("rw012") }, { "wen" },
            false },
        { "SD", 40, 50, 8,
            { { DanScale::Offset, "rw01", -1, 123, 148 }, { DanScale::Offset, "rw012", -1, 123, 148 },
                { DanScale::Offset, "rw02", 0, 65, 55 } },
            { caster("rw012") }, { "wen" } },
        { "LZPHJ", 13, 14, 5 },
        { "THSQ", 25, 35, 5 },
        { "DTGGX", 11, 16, 5 },
    };
    return kRows;
}

}

// The reference points into the static table, so it stays valid after the call.
const base::DanRow& danRow(std::string_view resKey)
{
    // Compares whole keys, case included, and the first match wins: "SS" passes over "SSD" and
    // stops at its own row.
    for (const DanRow& row : rows())
        if (resKey == row.resKey)
            return row;
    // An unknown key throws, so a skill whose row is absent fails while it is being constructed.
    throw runtime::Error("No full-screen skill " + std::string(resKey));
}

}
