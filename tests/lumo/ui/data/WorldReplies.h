#pragma once

// The fixture world's reply files in manager tests, whose in-process server has no world.

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "runtime/JSON.h"
#include "runtime/Value.h"
#include "support/GameServerFixture.h"
#include "support/ManualLoop.h"

namespace manager_test {

// Scripts the next game request's answer as the world answers module `mod` action `act`: the
// file's data, and its "_with" messages after it. `file` names the answer within the module's
// folder where an action answers by its request (the shop's purchases, "3/11.json").
inline void scriptWorldReply(testing_support::GameServerFixture& server, int mod, int act, const std::string& file = {})
{
    std::ifstream in(testing_support::sourcePath("fixtures/server/world/" + std::to_string(mod) + "/"
        + (file.empty() ? std::to_string(act) + ".json" : file)));
    std::stringstream text;
    text << in.rdbuf();
    runtime::Value data = runtime::JSON::parse(text.str());
    ASSERT_TRUE(data.isObject()) << mod << "/" << act;
    runtime::Value list = runtime::Value::newArray();
    runtime::Value first = runtime::Value::newObject();
    first.set("mod", mod);
    first.set("act", act);
    first.set("data", data);
    list.push(first);
    if (data.has("_with")) {
        for (const auto& message : data["_with"].asArray())
            list.push(message);
        data.asObject().remove("_with");
    }
    server.replyJson(runtime::JSON::stringify(list), "/cmd.php");
}

}
