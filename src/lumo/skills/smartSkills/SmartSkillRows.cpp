/*
 * Holds the settings of the single-target attacks in one constant table and finds a row by its
 * key. Skill classes pass the row to their base constructor, so a new attack needs a row here
 * before its class can be built.
 */
#include "lumo/skills/smartSkills/SmartSkillRows.h"

#include <iterator>

#include "runtime/Errors.h"

namespace lumo::skills::smartSkills {

namespace {

// Shared by the attack rows; the banner row uses 0 instead, so a change here does not move it.
constexpr double kDeltaX = 3;
constexpr double kDeltaY = 313;

// The plain attack and the attacks with a name banner; deltas shift the clips' pivots.
const base::SmartRow kRows[] = {
    { "CommonAttack", 9, true, 0xFFFF0000, kDeltaX, kDeltaY },
    { "FTJZT", 6, false, 0xFFFFFFFF, kDeltaX, kDeltaY },
    { "LDYWQ", 10, false, 0xFFFFFFFF, kDeltaX, kDeltaY },
    { "BFSTP", 15, false, 0xFFFFFFFF, kDeltaX, kDeltaY },
    { "LBPJ", 8, false, 0xFFFFFFFF, kDeltaX, kDeltaY },
    { "JFZJ", 17, false, 0xFFFFFFFF, kDeltaX, kDeltaY },
    { "HQ", 16, false, 0xFFFFFFFF, kDeltaX, kDeltaY },
    { "JCSZ", 15, false, 0xFFFFFFFF, kDeltaX, kDeltaY },
    { "FLP", 16, false, 0xFFFFFFFF, kDeltaX, kDeltaY },
    { "ZWZ", 15, false, 0xFFFFFFFF, kDeltaX, kDeltaY },
    { "ZF", 10, false, 0xFFFFFFFF, kDeltaX, kDeltaY },
    { "QD", 11, false, 0xFFFFFFFF, kDeltaX, kDeltaY },
    { "DRJ", 7, false, 0xFFFFFFFF, kDeltaX, kDeltaY },
    { "HYX", 10, false, 0xFFFFFFFF, kDeltaX, kDeltaY },
    { "FLHY", 11, false, 0xFFFFFFFF, kDeltaX, kDeltaY },
    { "QLQJ", 9, false, 0xFFFFFFFF, kDeltaX, kDeltaY },
    { "JZSJ", 15, false, 0xFFFFFFFF, kDeltaX, kDeltaY },
    { "HLTT", 9, false, 0xFFFFFFFF, kDeltaX, kDeltaY },
    { "PLZJ", 10, false, 0xFFFFFFFF, kDeltaX, kDeltaY },
    { "JCJS", 7, false, 0xFFFFFFFF, kDeltaX, kDeltaY },
    // The banner: a common clip, no number, an unshifted pivot.
    { "smartcommon", 10, false, 0xFFFFFFFF, 0, 0 },
};

}

// The reference points into the static table, so callers may keep it. The match is exact,
// including case: "QD" finds its row, "qd" throws.
const base::SmartRow& smartRow(std::string_view reskey)
{
    for (const base::SmartRow& row : kRows)
        if (reskey == row.reskey)
            return row;
    // An unknown key throws instead of returning a default, so a mistyped key shows up when the
    // skill is constructed.
    throw runtime::Error("No single-target attack " + std::string(reskey));
}

}
