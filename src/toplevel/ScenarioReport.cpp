#include "toplevel/ScenarioReport.h"

namespace {

struct Log {
    bool on = false;
    std::vector<ScenarioReport::Entry> entries;
};

Log& log()
{
    static Log instance;
    return instance;
}

void add(ScenarioReport::Entry entry)
{
    if (log().on)
        log().entries.push_back(std::move(entry));
}

}

void ScenarioReport::round(int32_t n) { add({ Kind::Round, {}, n }); }

void ScenarioReport::skill(const std::string& className) { add({ Kind::Skill, className }); }

void ScenarioReport::effect(const std::string& key) { add({ Kind::Effect, key }); }

bool ScenarioReport::listening() { return log().on; }

void ScenarioReport::listen(bool on)
{
    log().on = on;
    log().entries.clear();
}

const std::vector<ScenarioReport::Entry>& ScenarioReport::entries() { return log().entries; }
