#pragma once

#include <map>
#include <set>
#include <string>

#include "runtime/Value.h"

// Whether the screen and the world agree on the player: the fixture world tells what it holds
// of a player at GET /fixture/state?open_id=ID on the game servers' origin; the scenario player
// compares it with what the client holds and shows.
namespace world_state {

// What the world answered: the HTTP status and body, or why nothing came (status 0).
struct Answer {
    long status = 0;
    std::string body;
    std::string error;
};

// Asks the world at `origin` (a loopback http origin) for the player of that open id.
Answer fetch(const std::string& origin, const std::string& openId);

// What the client holds and shows of the player now, in the world's form: gold, silver,
// stamina, level, exp, lineup [{pos, roleId, level}] and bag {itemId: count}; shown figures
// (the title bar's) under "shown". Undefined before the player record came.
runtime::Value client();

// The item counts of a bag object ({"id": count}).
std::map<std::string, double> counts(const runtime::Value& bag);

// The first difference between the world's state and the client's, "" when they agree. Fields
// named in `skipped` (gold, silver, stamina, level, exp, lineup, bag) are not compared; of the
// bag only the items in `items` are.
std::string firstDifference(const runtime::Value& world, const runtime::Value& client, const std::set<std::string>& skipped,
    const std::set<std::string>& items);

}
