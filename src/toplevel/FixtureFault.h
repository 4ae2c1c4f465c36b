#pragma once

#include <string>

// Sets a fault rule on the standalone fixture server the game plays against, through its
// control route, so a replay's fault step holds outside the tests' in-process world too.
// Only a plain http origin on this machine is told: a control request never leaves it.
// Returns empty when the server took the rule, else why it was not set.
std::string setFixtureFault(const std::string& origin, const std::string& rule);
