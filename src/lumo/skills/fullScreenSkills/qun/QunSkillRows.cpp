/*
 * Keeps the settings of the full-screen group skills in one table, keyed by short class name. The
 * skill classes call qunRow while constructing their base, and the row gives the clip key, two
 * numbers and the kind of staging. Rows of kind OwnScales also carry a list of element entries,
 * made by the small functions here when the table is first built.
 */
#include "lumo/skills/fullScreenSkills/qun/QunSkillRows.h"

#include <string>
#include <utility>

#include "runtime/Errors.h"

namespace lumo::skills::fullScreenSkills::qun {

namespace {

using base::QunRow;
using base::QunScale;

// Entries that keep their element as the clip places it, then the caster's body and the
// placed elements of the skills with their own lists.
std::vector<QunScale> hq2Scales() { return { { "di" }, { "rw01", 0, 0, -0.5, -0.5 } }; }

// Eight entries: di as it is, the body rw01, and six gx elements that each have a position of
// their own.
std::vector<QunScale> hdzScales()
{
    return { { "di" }, { "rw01", 0, 0, -0.5, -0.5, 0, 0, 0.5, 0.5 }, { "gx01", 0, 0, 0, 0, 160, 242.5 },
        { "gx02", 0, 0, 0, 0, 160, 242.5 }, { "gx03", 0, 0, 0, 0, 157.5, 242 }, { "gx04", 0, 0, 0, 0, 160, 297.5 },
        { "gx05", 0, 0, 0, 0, 160, 243.5 }, { "gx06", 0, 0, 0, 0, 160, 240 } };
}

// Thirteen entries in the end: di, rw01 and one for each of the eleven lines.
std::vector<QunScale> wzbqScales()
{
    static const char* kLines[] = { "xl01", "xl02", "xl03", "xl04", "xl05", "xl06", "xl07", "xl08", "xl09", "xl10", "xl11" };
    std::vector<QunScale> list { { "di" }, { "rw01", 0, 0, -0.6, -0.6, 0, 0, 0.4, 0.4 } };
    // The lines share one set of numbers, so a change here moves or scales all eleven alike.
    for (const char* line : kLines)
        list.push_back({ line, 0, 0, 0, 0, 22, 21, 1.4, 1.4 });
    return list;
}

// Pairs a row with the class that plays it, since class and clip key can differ: SkillBHSD plays
// BHSJ, SkillHQ2 plays HQ and SkillZZB2 plays ZZB.
struct Named {
    const char* cls;
    QunRow row;
};

// Built once, on the first call, which is also the only time the list functions run.
const std::vector<Named>& rows()
{
    static const std::vector<Named> kRows {
        { "SkillFGSZ", { "FGSZ", 29, 24, QunRow::Plain } },
        { "SkillQSLH", { "QSLH", 23, 24, QunRow::Plain } },
        { "SkillBHSD", { "BHSJ", 24, 24, QunRow::Plain } },
        { "SkillXJDFC", { "XJDFC", 20, 24, QunRow::MirroredCycle } },
        { "SkillWL", { "WL", 21, 24, QunRow::Plain } },
        { "SkillQFSLY", { "QFSLY", 24, 24, QunRow::Plain } },
        { "SkillDYHTC", { "DYHTC", 26, 24, QunRow::Plain } },
        { "SkillBCQQY", { "BCQQY", 23, 24, QunRow::TwoBodies } },
        { "SkillHADD", { "HADD", 28, 24, QunRow::TwoBodies } },
        { "SkillWLHK", { "WLHK", 32, 24, QunRow::CentredBody } },
        { "SkillEMFJ", { "EMFJ", 23, 24, QunRow::Plain } },
        { "SkillAXL", { "AXL", 20, 24, QunRow::CentredBody } },
        { "SkillHQ2", { "HQ", 20, 24, QunRow::OwnScales, hq2Scales() } },
        { "SkillHDZ", { "HDZ", 34, 24, QunRow::OwnScales, hdzScales() } },
        { "SkillWZBQ", { "WZBQ", 19, 24, QunRow::OwnScales, wzbqScales() } },
        { "SkillYSDJ", { "YSDJ", 51, 24, QunRow::CentredBody } },
        { "SkillHYLW", { "HYLW", 13, 3, QunRow::EffectLeaves } },
        { "SkillWFLJ", { "WFLJ", 14, 5, QunRow::EffectLeaves } },
        { "SkillDYWQ", { "DYWQ", 16, 5, QunRow::EffectLeaves } },
        { "SkillSZS", { "SZS", 15, 5, QunRow::EffectLeaves } },
        { "SkillWOJT", { "WOJT", 14, 5, QunRow::EffectLeaves } },
        { "SkillWTS", { "WTS", 10, 2, QunRow::EffectLeaves } },
        { "SkillNNLX", { "NNLX", 9, 5, QunRow::EffectLeaves } },
        { "SkillSWXX", { "SWXX", 14, 5, QunRow::EffectLeaves } },
        { "SkillMJTEH", { "MJTEH", 22, 8, QunRow::EffectLeaves } },
        { "SkillBSJW", { "BSJW", 17, 24, QunRow::EffectLeaves } },
        { "SkillMJYZ", { "MJYZ", 20, 24, QunRow::EffectLeaves } },
        { "SkillLST", { "LST", 22, 8, QunRow::EffectLeaves } },
        { "SkillLSYB", { "LSYB", 22, 8, QunRow::EffectLeaves } },
        { "SkillGQJDL", { "GQJDL", 22, 8, QunRow::EffectLeaves } },
        { "SkillTZC", { "TZC", 18, 24, QunRow::Plain } },
        { "SkillXFS", { "XFS", 5, 24, QunRow::Plain } },
        { "SkillZZB2", { "ZZB", 51, 24, QunRow::TwoBodies } },
        // A group skill of the single-target package.
        { "SkillGPSSD", { "GPSSD", 22, 8, QunRow::EffectLeaves } },
    };
    return kRows;
}

}

// Takes the class name without its package, and returns a reference into the static table that
// stays valid after the call.
const base::QunRow& qunRow(std::string_view className)
{
    // Compares text, not pointers; if a name were listed twice, the earlier row would be used.
    for (const Named& named : rows())
        if (className == named.cls)
            return named.row;
    // Reached when no name matches, for example when a clip key such as "FGSZ" is passed instead
    // of "SkillFGSZ".
    throw runtime::Error("No group skill " + std::string(className));
}

}
