#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "lumo/net/data/fight/FightReport.h"
#include "runtime/JSON.h"
#include "support/ManualLoop.h"

namespace skills_test {

// Fight report `name` (world/fights/<name>.json) of the fixture world, read as the game reads a reply.
inline runtime::Ref<lumo::net::data::fight::FightReport> fixtureFight(const std::string& name)
{
    std::ifstream in(testing_support::sourcePath("fixtures/server/world/fights/" + name + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    auto report = runtime::make<lumo::net::data::fight::FightReport>();
    report->fromObject(runtime::JSON::parse(text.str()));
    return report;
}

inline runtime::Ref<lumo::net::data::fight::FightReport> fixtureFight(int n) { return fixtureFight(std::to_string(n)); }

}
