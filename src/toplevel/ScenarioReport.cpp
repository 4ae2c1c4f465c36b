/*
 * Three report functions feed one process-wide log through a single gate, which drops entries
 * unless listening is on.
 */
#include "toplevel/ScenarioReport.h"

namespace {

struct ReportLog {
    bool on = false;
    std::vector<ScenarioReport::Entry> entries;
};

ReportLog& reportLog()
{
    static ReportLog instance;
    return instance;
}

void addReport(ScenarioReport::Entry entry)
{
    if (reportLog().on)
        reportLog().entries.push_back(std::move(entry));
}

}

void ScenarioReport::round(int32_t n) { addReport({ Kind::Round, {}, n }); }

void ScenarioReport::skill(const std::string& className) { addReport({ Kind::Skill, className }); }

void ScenarioReport::effect(const std::string& key) { addReport({ Kind::Effect, key }); }

bool ScenarioReport::listening() { return reportLog().on; }

// Clearing happens even when listening was already on, so a position kept into the old entries
// must restart at 0.
void ScenarioReport::listen(bool on)
{
    reportLog().on = on;
    reportLog().entries.clear();
}

// This is the live log: a later report may reallocate it, so keep an index across reports, not an
// iterator.
const std::vector<ScenarioReport::Entry>& ScenarioReport::entries() { return reportLog().entries; }
