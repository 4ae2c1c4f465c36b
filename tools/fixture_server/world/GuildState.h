#pragma once

#include <string>

#include "runtime/Value.h"

namespace fixture::world {

class Turn;

// The player's post in the own guild (0 without a guild: no post) and name in it, as the guild
// module keeps them, for the guild's other actions.
int guildPost(Turn& turn);
std::string guildMemberName(Turn& turn);
// The member of the own guild with that player id (undefined when none).
runtime::Value guildMember(Turn& turn, const runtime::Value& playerId);
// What a refused guild action answers: the hint message 10/0 with its reason.
runtime::Value guildHint(const std::string& why);
// The reply data, marked as the answer of action `act`.
runtime::Value guildReply(int act, runtime::Value data);

}
